#pragma once

#include "shell/window/ShellUi.h"

#include <QStringList>

namespace lexo::shell::window::test {

// Records what the frame's logic asks of the screen; message boxes answer with `answer`.
class FakeUi : public ShellUi {
public:
    struct Message {
        QString text;
        MsgButtons buttons;
        MsgIcon icon;
        QString title;
    };
    std::vector<Message> messages;
    std::vector<int> errors;
    QStringList statusCaptions;
    std::vector<Arrangement> arrangements;
    int frameChanges = 0;
    int unloads = 0;
    bool busy = false;
    std::int32_t answer = 6;

    std::int32_t message(const QString& text, MsgButtons buttons, MsgIcon icon,
                         const QString& title) override {
        messages.push_back({text, buttons, icon, title});
        return answer;
    }
    void logError(int number, const QString&, const QString&) override { errors.push_back(number); }
    void showStatus(const QString& caption) override { statusCaptions << caption; }
    void setBusy(bool b) override { busy = b; }
    void frameChanged() override { ++frameChanges; }
    void arrangeChildren(Arrangement a) override { arrangements.push_back(a); }
    void unloadChildWindows() override { ++unloads; }
    void clearOpenPaths() override {}
    void setWindowCaption(const QString&) override {}
    void beginLongWork(const QString& activity) override { longWork << activity; }
    void longWorkTick() override {}
    void endLongWork() override { longWork << QString(); }
    QStringList longWork; // each begun activity, then an empty text for its end
};

} // namespace lexo::shell::window::test

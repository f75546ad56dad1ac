#pragma once

// The real program objects (the controller, the main window, the installed resource database)
// for a new user with a temporary home, and a script that answers the modal windows a user
// meets on the way.
#include "AppSupport.h"
#include "Wait.h"
#include "WidgetSupport.h"

#include "app/AppController.h"
#include "shell/ProgramFolders.h"
#include "shell/Shared.h"
#include "shell/SoundOutputProbe.h"
#include "shell/StartupSequence.h"
#include "shell/window/MainWindow.h"

#include <QApplication>
#include <QMdiArea>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <ostream>
#include <utility>

// Readable texts in test failures.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& texts, std::ostream* os) {
    *os << '[' << texts.join(QStringLiteral(" | ")).toStdString() << ']';
}

namespace lexo::browser {
class WordBrowserWindow;
}

namespace lexo::app::test {

// The word browser among the main window's child windows, or nullptr.
browser::WordBrowserWindow* activeBrowser(shell::window::MainWindow& main);

class NoSound : public shell::SoundOutputProbe {
public:
    bool hasOutputDevice() const override { return false; }
};

// Acts on the modal windows as they come up, in order: each step names the window it expects
// (its object name, or its class for the file dialog). A message box that no step expects is
// answered Yes (or OK) and kept, so a test can say there was none.
class ModalScript {
public:
    using Action = std::function<void(QWidget&)>;

    ModalScript() {
        QObject::connect(&timer_, &QTimer::timeout, [this] { step(); });
        timer_.start(30);
    }
    void expect(const QString& window, Action act) { steps_.push_back({window, std::move(act)}); }
    bool done() const { return steps_.empty(); }
    // Every step taken and no modal window left open: what a test waits for after the command.
    bool finished() const { return steps_.empty() && !QApplication::activeModalWidget(); }
    const QStringList& unexpectedMessages() const { return messages_; }

private:
    struct Step {
        QString window;
        Action act;
    };
    static bool matches(const QWidget& w, const QString& name) {
        return w.objectName() == name || QString::fromLatin1(w.metaObject()->className()) == name;
    }
    void step() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == handled_)
            return;
        // An action may open a further modal window: it runs outside the poll, so that the poll
        // goes on in the nested event loop.
        handled_ = modal;
        if (!steps_.empty() && matches(*modal, steps_.front().window)) {
            auto act = std::make_shared<Action>(std::move(steps_.front().act));
            steps_.pop_front();
            QTimer::singleShot(0, modal, [act, modal] { (*act)(*modal); });
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            messages_ << box->text();
            QTimer::singleShot(0, box, [box] {
                QAbstractButton* yes = box->button(QMessageBox::Yes);
                QAbstractButton* ok = box->button(QMessageBox::Ok);
                (yes ? yes : ok ? ok : box->buttons().constFirst())->click();
            });
        }
    }

    std::deque<Step> steps_;
    QStringList messages_;
    QPointer<QWidget> handled_; // the modal window acted on last
    QTimer timer_;
};

// Watches, from a timer that fires whenever the event loop runs, whether a run shows its
// progress window above every other window: a run that does not yield never lets it fire.
// duringRun, when given, runs once while the progress window shows.
class RunWatch {
public:
    explicit RunWatch(std::function<void()> duringRun = {}) : duringRun_(std::move(duringRun)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->inherits("lexo::shell::window::ProgressWindow") || !modal->isVisible() ||
                modal->windowModality() != Qt::ApplicationModal)
                return;
            sawProgress_ = true;
            if (duringRun_)
                std::exchange(duringRun_, {})();
        });
        timer_.start(0);
    }
    bool sawModalProgress() const { return sawProgress_; }

private:
    QTimer timer_;
    bool sawProgress_ = false;
    std::function<void()> duringRun_;
};

// The visible top-level window of that object name, or nullptr.
inline QWidget* shownTopLevel(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}
// The same once it is shown; nullptr when it never comes.
inline QWidget* waitForTopLevel(const QString& name) {
    QWidget* found = nullptr;
    (void)testsupport::waitFor([&] { return (found = shownTopLevel(name)) != nullptr; });
    return found;
}

// The step that answers a file dialog with the path, as a user types it.
ModalScript::Action chooseFile(const QString& path);

// The terms the browser's list holds, in its order.
QStringList listedTerms(browser::WordBrowserWindow& w);
// A click on a line of the browser's word list, as the user makes it.
void clickLine(browser::WordBrowserWindow& browser, int row);

// The whole file, empty when it cannot be read.
QByteArray fileBytes(const QString& path);

// The entry editor on the current entry: its picture tab loads the file, then it saves; true
// when the editor closed and showed the picture it loaded.
bool loadPictureInEditor(shell::window::MainWindow& main, const QString& file);

class MainRoad : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    shell::window::MainWindow& main() { return controller_->mainWindow(); }
    // File/New: a dictionary through the kind and settings dialogs, and its first entry with
    // two meanings and a remark, saved.
    enum class Kind { Dictionary, LinkCollection };
    void createDictionary() { createCollection(Kind::Dictionary); }
    // The same road for a link collection: its first entry gets no meanings.
    void createCollection(Kind kind);
    QString collectionPath() const { return home_.path() + QStringLiteral("/Woerter.LXD"); }
    // File/Close, and the frame left without a collection and its windows.
    void closeCollection() {
        main().runItem(QStringLiteral("mnuClose"));
        EXPECT_TRUE(testsupport::waitFor(
            [&] { return !shell::shared().gDB && main().mdiArea()->subWindowList().isEmpty(); }));
    }
    // A publishing command of the menu run into the path as the user chooses it in the file
    // dialog; false when the print window or the dialog did not come.
    bool publishTo(const QString& menuItem, const QString& path);

    QTemporaryDir home_;
    NoSound sound_;
    std::unique_ptr<shell::StartupSequence> startup_;
    std::unique_ptr<AppController> controller_;
};

} // namespace lexo::app::test

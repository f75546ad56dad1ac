#pragma once

#include "RebuildProgress.h"

#include <QPointer>
#include <QString>

#include "shell/window/ProgressWindow.h"

class QWidget;

namespace lexo::services {

// A walk's progress on the modeless progress window with the driven bar: shown by begin with
// the activity text, the bar at done / total x 100, closed by end. The bar moves and the event
// loop runs when the whole per cent changes or 40 ms have passed, not at every one of a large
// collection's rows.
class RebuildProgressWindow final : public RebuildProgress {
public:
    RebuildProgressWindow(QString activity, QWidget* parent)
        : activity_(std::move(activity)), parent_(parent) {}
    ~RebuildProgressWindow() override;
    RebuildProgressWindow(const RebuildProgressWindow&) = delete;
    RebuildProgressWindow& operator=(const RebuildProgressWindow&) = delete;

    void begin(qint64 total) override;
    void step(qint64 done, qint64 total) override;
    void end() override;

private:
    QString activity_;
    QWidget* parent_;
    QPointer<shell::window::ProgressWindow> window_;
    shell::window::ProgressPace pace_;
};

} // namespace lexo::services

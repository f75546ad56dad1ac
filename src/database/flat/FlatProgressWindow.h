#pragma once

#include "FlatProgressSink.h"

#include "shell/window/ProgressWindow.h"

#include <QPointer>
#include <QString>

class QWidget;

namespace lexo::shell {
struct Shared;
}

namespace lexo::database {

// The activity text of a flat-table build: the table's interface text followed by " ...".
QString flatBuildActivity(const shell::Shared& g, FlatTable table);

// The flat-table builds' progress on the modeless progress window with the driven bar.
class FlatProgressWindow final : public FlatProgressSink {
public:
    FlatProgressWindow(const shell::Shared& g, QWidget* parent) : g_(g), parent_(parent) {}
    ~FlatProgressWindow() override;
    FlatProgressWindow(const FlatProgressWindow&) = delete;
    FlatProgressWindow& operator=(const FlatProgressWindow&) = delete;

    void begin(FlatTable table, qint64 total) override;
    void step(qint64 done, qint64 total) override;
    void end() override;

    // The window while a build runs; null before begin and after end.
    shell::window::ProgressWindow* window() const { return window_; }

private:
    const shell::Shared& g_;
    QWidget* parent_;
    QPointer<shell::window::ProgressWindow> window_;
    shell::window::ProgressPace pace_;
};

} // namespace lexo::database

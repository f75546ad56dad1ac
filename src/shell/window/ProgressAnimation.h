#pragma once

#include <QColor>
#include <QString>

namespace lexo::shell::window {

// The self-moving bar of the progress windows: one step per 50 ms tick, back to the start after
// it has shown the full bar.
class ProgressAnimation {
public:
    static constexpr int IntervalMs = 50;

    // The next value of the bar.
    int tick();
    int position() const { return position_; }
    void restart() { position_ = 0; }

private:
    int position_ = 0;
};

// The percentage text of the driven bar: a sign position, the whole number, " %".
QString progressPercentText(double percent);

// The colour of every progress bar.
inline const QColor ProgressBarColor{114, 196, 121};

} // namespace lexo::shell::window

#include "ProgressAnimation.h"

#include <cmath>

namespace lexo::shell::window {

int ProgressAnimation::tick() {
    position_ += IntervalMs / 50;
    const int shown = position_;
    if (position_ == 100)
        position_ = 0;
    return shown;
}

QString progressPercentText(double percent) {
    const long whole = static_cast<long>(std::trunc(percent));
    const QString sign = whole < 0 ? QStringLiteral("-") : QStringLiteral(" ");
    return sign + QString::number(std::labs(whole)) + QStringLiteral(" %");
}

} // namespace lexo::shell::window

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace lexo::shell {

// Where a window of the given size goes on a screen: half the free width to the left, the free
// height divided by 2.5 above, so it sits a little above the middle. Negative when the window
// is larger than the screen.
QPoint centeredPosition(const QRect& screen, const QSize& window);

// Moves a top-level window there, on the screen it is on (or the primary screen).
void CenterForm(QWidget& window);

} // namespace lexo::shell

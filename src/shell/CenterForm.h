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

// Fits a top-level window into the free area of its screen (no smaller than its minimum size)
// and moves it to the centred position, never above or left of the free area.
void placeWhole(QWidget& window);

// Places the window whole and centred on the screen it is on (or the primary screen); a window
// not yet shown is placed again when it is first shown, on the size its layout gave it.
void CenterForm(QWidget& window);

} // namespace lexo::shell

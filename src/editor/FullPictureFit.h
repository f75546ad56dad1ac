#pragma once

#include <QImage>
#include <QRectF>
#include <QSizeF>

namespace lexo::editor {

// The full-screen picture's rectangle, centred and in proportion: 80 % of the width when wide
// or square, the whole height when tall. Empty for an empty picture.
QRectF fitFullPicture(const QSizeF& window, const QSizeF& picture);

enum class QuarterTurn { Left, Right };

// The picture turned by a quarter: Left counterclockwise, Right clockwise on the screen.
QImage turnQuarter(const QImage& picture, QuarterTurn turn);

// The keys of the full-screen window.
enum class FullPictureKey { Close, Next, Previous, First, Last, TurnLeft, TurnRight, None };
FullPictureKey fullPictureKey(int qtKey);

} // namespace lexo::editor

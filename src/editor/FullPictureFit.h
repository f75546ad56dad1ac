#pragma once

#include <QImage>
#include <QRectF>
#include <QSizeF>

namespace lexo::editor {

// Where the full-screen window shows a picture: a landscape or square picture takes 80 % of
// the window's width, a portrait one the full height, both keeping their proportions and
// centred. An empty picture gives an empty rectangle.
QRectF fitFullPicture(const QSizeF& window, const QSizeF& picture);

enum class QuarterTurn { Left, Right };

// The picture turned by a quarter: Left counterclockwise, Right clockwise on the screen.
QImage turnQuarter(const QImage& picture, QuarterTurn turn);

// The keys of the full-screen window.
enum class FullPictureKey { Close, Next, Previous, First, Last, TurnLeft, TurnRight, None };
FullPictureKey fullPictureKey(int qtKey);

} // namespace lexo::editor

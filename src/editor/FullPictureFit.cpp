#include "FullPictureFit.h"

#include <QTransform>

namespace lexo::editor {

QRectF fitFullPicture(const QSizeF& window, const QSizeF& picture) {
    if (picture.width() <= 0 || picture.height() <= 0)
        return {};
    QSizeF shown;
    if (picture.width() >= picture.height())
        shown = {0.8 * window.width(), 0.8 * window.width() / picture.width() * picture.height()};
    else
        shown = {window.height() / picture.height() * picture.width(), window.height()};
    return {(window.width() - shown.width()) / 2, (window.height() - shown.height()) / 2, shown.width(),
            shown.height()};
}

QImage turnQuarter(const QImage& picture, QuarterTurn turn) {
    return picture.transformed(QTransform().rotate(turn == QuarterTurn::Left ? -90 : 90));
}

FullPictureKey fullPictureKey(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Escape:
        return FullPictureKey::Close;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_PageDown:
        return FullPictureKey::Next;
    case Qt::Key_PageUp:
        return FullPictureKey::Previous;
    case Qt::Key_Home:
        return FullPictureKey::First;
    case Qt::Key_End:
        return FullPictureKey::Last;
    case Qt::Key_Left:
        return FullPictureKey::TurnLeft;
    case Qt::Key_Right:
        return FullPictureKey::TurnRight;
    default:
        return FullPictureKey::None;
    }
}

} // namespace lexo::editor

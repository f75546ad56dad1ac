#include "LogoPicture.h"

#include "ProgressAnimation.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace lexo::shell::window {

QPixmap logoPicture(const QSize& size) {
    QPixmap pix(size);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width();
    const qreal h = size.height();
    const qreal side = qMin(w, h);
    // Two pages of an open book.
    const QRectF book(side * 0.08, side * 0.18, side * 0.84, side * 0.64);
    p.setPen(QPen(QColor(40, 90, 60), qMax<qreal>(1.0, side / 32)));
    p.setBrush(ProgressBarColor);
    QPainterPath left;
    left.moveTo(book.center().x(), book.top() + book.height() * 0.1);
    left.quadTo(book.left() + book.width() * 0.25, book.top() - book.height() * 0.05, book.left(),
                book.top());
    left.lineTo(book.left(), book.bottom());
    left.quadTo(book.left() + book.width() * 0.25, book.bottom() - book.height() * 0.12, book.center().x(),
                book.bottom());
    left.closeSubpath();
    p.drawPath(left);
    QTransform mirror;
    mirror.translate(book.center().x() * 2, 0);
    mirror.scale(-1, 1);
    p.setBrush(ProgressBarColor.lighter(125));
    p.drawPath(mirror.map(left));
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setBold(true);
    f.setPixelSize(static_cast<int>(side * 0.42));
    p.setFont(f);
    p.setPen(QColor(20, 60, 40));
    p.drawText(QRectF(0, 0, side, side), Qt::AlignCenter, QStringLiteral("L"));
    if (w > side * 1.5) {
        QFont name(QStringLiteral("DejaVu Serif"));
        name.setPixelSize(static_cast<int>(h * 0.45));
        // A narrow picture gets a smaller name rather than a cut one.
        const qreal room = w - side * 1.1;
        const qreal wide = QFontMetricsF(name).horizontalAdvance(QStringLiteral("Lexomant"));
        if (wide > room && room > 0)
            name.setPixelSize(qMax(6, static_cast<int>(name.pixelSize() * room / wide)));
        p.setFont(name);
        p.setPen(QColor(0, 128, 128));
        p.drawText(QRectF(side * 1.05, 0, w - side, h), Qt::AlignVCenter | Qt::AlignLeft,
                   QStringLiteral("Lexomant"));
    }
    return pix;
}

QPixmap aboutPicture() {
    QPixmap pix(AboutPictureSize);
    QPainter p(&pix);
    QLinearGradient ground(0, 0, 0, AboutPictureSize.height());
    ground.setColorAt(0, QColor(246, 250, 246));
    ground.setColorAt(1, QColor(214, 236, 218));
    p.fillRect(pix.rect(), ground);
    p.drawPixmap(40, 70, logoPicture(QSize(170, 170)));
    p.setPen(QPen(ProgressBarColor, 3));
    p.drawLine(230, 250, 540, 250);
    return pix;
}

} // namespace lexo::shell::window

#include "CenterForm.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace lexo::shell {

QPoint centeredPosition(const QRect& screen, const QSize& window) {
    const double left = (screen.width() - window.width()) / 2.0;
    const double top = (screen.height() - window.height()) / 2.5;
    return {screen.x() + static_cast<int>(std::lround(left)),
            screen.y() + static_cast<int>(std::lround(top))};
}

void CenterForm(QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    window.move(centeredPosition(screen->geometry(), window.frameGeometry().size()));
}

} // namespace lexo::shell

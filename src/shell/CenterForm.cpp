#include "CenterForm.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace lexo::shell {

namespace {

// A window is often centred before its layout has given it its size: centre it once more when
// it is first shown, and again once the layout requests that its show handlers raised are done.
const QString kCentreWhenShown = QStringLiteral("lexomant_centreWhenShown");

class CentreWhenShown : public QObject {
public:
    explicit CentreWhenShown(QWidget& window) : QObject(&window) {
        setObjectName(kCentreWhenShown);
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* window = static_cast<QWidget*>(watched);
            window->removeEventFilter(this);
            placeWhole(*window);
            QTimer::singleShot(0, window, [window] {
                if (window->layout())
                    window->layout()->activate();
                placeWhole(*window);
            });
            deleteLater();
        }
        return false;
    }
};

} // namespace

QPoint centeredPosition(const QRect& screen, const QSize& window) {
    const double left = (screen.width() - window.width()) / 2.0;
    const double top = (screen.height() - window.height()) / 2.5;
    return {screen.x() + static_cast<int>(std::lround(left)),
            screen.y() + static_cast<int>(std::lround(top))};
}

void placeWhole(QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect free = screen->availableGeometry();
    const QSize decoration = window.frameGeometry().size() - window.size();
    const QSize fits = (free.size() - decoration).expandedTo(window.minimumSize());
    if (window.width() > fits.width() || window.height() > fits.height())
        window.resize(window.size().boundedTo(fits));
    QPoint at = centeredPosition(free, window.frameGeometry().size());
    // Larger than the screen even at its smallest: the title bar and the top left stay reachable.
    at.setX(std::max(at.x(), free.x()));
    at.setY(std::max(at.y(), free.y()));
    window.move(at);
}

void CenterForm(QWidget& window) {
    placeWhole(window);
    if (!window.isVisible() && !window.findChild<QObject*>(kCentreWhenShown, Qt::FindDirectChildrenOnly))
        new CentreWhenShown(window);
}

} // namespace lexo::shell

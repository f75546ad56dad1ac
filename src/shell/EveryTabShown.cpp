#include "EveryTabShown.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

namespace lexo::shell {

namespace {

// Room for the window frame the window manager adds.
constexpr int kFrameAllowance = 16;

int minimumWidth(QWidget& window) {
    if (window.layout())
        window.layout()->invalidate();
    return std::max(window.minimumSizeHint().width(), window.minimumWidth());
}

} // namespace

void showEveryTab(QTabWidget& tabs, QWidget& window) {
    QTabBar* bar = tabs.tabBar();
    tabs.setUsesScrollButtons(false);
    bar->setElideMode(Qt::ElideNone);
    for (int i = 0; i < tabs.count(); ++i)
        tabs.setTabToolTip(i, tabs.tabText(i));
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    const int free = screen ? screen->availableGeometry().width() - kFrameAllowance : 1 << 20;
    int wanted = minimumWidth(window);
    if (wanted > free) {
        bar->setElideMode(Qt::ElideRight);
        wanted = std::min(minimumWidth(window), free);
    }
    if (window.width() < wanted)
        window.resize(wanted, window.height());
}

} // namespace lexo::shell

#pragma once

// A test program whose windows open on a 1280 x 800 screen, the smallest the program is made for.
#include "AppSupport.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <cstdlib>

#include <gtest/gtest.h>

namespace lexo::testsupport {

inline constexpr int kSmallScreenWidth = 1280;
inline constexpr int kSmallScreenHeight = 800;

// Makes the application on an offscreen screen of 1280 x 800 unless one is there already.
// True when the screen has that size (false when another test of the same process made the
// application first; ctest runs each test in a process of its own).
inline bool ensureApplicationOnSmallScreen(const char* name) {
    if (!QCoreApplication::instance() && qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        const QString config = QDir::temp().filePath(QStringLiteral("lexomant-screen-1280x800.json"));
        QFile f(config);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(
                R"({"screens":[{"name":"small","x":0,"y":0,"width":1280,"height":800,"logicalDpi":96}]})");
        f.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toUtf8());
    }
    ensureApplication(name);
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen && screen->geometry().size() == QSize(kSmallScreenWidth, kSmallScreenHeight);
}

// The window lies whole on its screen's free area.
inline ::testing::AssertionResult opensWhole(const QWidget& window) {
    const QRect free = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    if (free.contains(frame))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << window.objectName().toStdString() << " at " << frame.x() << "," << frame.y() << " size "
           << frame.width() << "x" << frame.height() << " (minimum " << window.minimumSizeHint().width()
           << "x" << window.minimumSizeHint().height() << ") outside " << free.width() << "x"
           << free.height();
}

// Whole, and centred across the free area.
inline ::testing::AssertionResult opensWholeAndCentred(const QWidget& window) {
    ::testing::AssertionResult whole = opensWhole(window);
    if (!whole)
        return whole;
    const QRect free = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    const int left = frame.left() - free.left();
    const int right = free.right() - frame.right();
    if (std::abs(left - right) <= 2)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << window.objectName().toStdString() << " not centred: " << left << " left, " << right << " right";
}

} // namespace lexo::testsupport

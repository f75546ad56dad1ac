#pragma once

// Waiting for what a test needs instead of for a fixed time: events run until the condition
// holds. The limit only ends a wait that would never end, so it lies far beyond what a loaded
// machine takes; a test that passes never waits for it.
#include <QCoreApplication>
#include <QTest>
#include <QWidget>

#include <chrono>

namespace lexo::testsupport {

inline constexpr std::chrono::milliseconds kWaitLimit{60'000};

// True once condition() holds, false when the limit passed first.
template <typename Condition> [[nodiscard]] bool waitFor(Condition condition) {
    return QTest::qWaitFor(condition, static_cast<int>(kWaitLimit.count()));
}

// Runs what is already posted (events, timers that are due) and returns: for a check that
// something did not happen in answer to an event, where there is no condition to wait for.
inline void runPendingEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// True once the window is the active one.
[[nodiscard]] inline bool waitForActive(QWidget* window) {
    return QTest::qWaitForWindowActive(window, static_cast<int>(kWaitLimit.count()));
}

// True once the window is shown on the screen.
[[nodiscard]] inline bool waitForExposed(QWidget* window) {
    return QTest::qWaitForWindowExposed(window, static_cast<int>(kWaitLimit.count()));
}

} // namespace lexo::testsupport

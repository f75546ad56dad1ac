#pragma once

// The Tab key's path through a window against the places of its boxes: on each page of its tab
// widgets, a box that Tab reaches must stand below the one before it, or on its row to the right.
#include <QApplication>
#include <QStackedWidget>
#include <QStringList>
#include <QTabWidget>
#include <QWidget>

#include <vector>

namespace lexo::testsupport {

namespace tabchain {

inline bool takesTab(const QWidget* w) {
    return (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled() && !w->focusProxy();
}

// The page a box lies on: its nearest tab page, else the window.
inline const QWidget* pageOf(const QWidget* w, const QWidget* window) {
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QStackedWidget*>(p->parentWidget()) &&
            qobject_cast<const QTabWidget*>(p->parentWidget()->parentWidget()))
            return p;
    return window;
}

inline QString nameOf(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// Every box in the order Tab reaches it, from the window on.
inline std::vector<QWidget*> tabPath(QWidget& window) {
    std::vector<QWidget*> path;
    for (QWidget* w = window.nextInFocusChain(); w && w != &window; w = w->nextInFocusChain())
        if (takesTab(w) && window.isAncestorOf(w))
            path.push_back(w);
    return path;
}

// "a -> b" for each step that goes back against the places of the boxes on the page shown.
inline QStringList stepsAgainstPlaces(QWidget& window) {
    QStringList wrong;
    const std::vector<QWidget*> path = tabPath(window);
    for (size_t i = 1; i < path.size(); ++i) {
        const QWidget* a = path[i - 1];
        const QWidget* b = path[i];
        if (pageOf(a, &window) != pageOf(b, &window) || a->isAncestorOf(b) || b->isAncestorOf(a))
            continue;
        const QRect ra(a->mapTo(&window, QPoint(0, 0)), a->size());
        const QRect rb(b->mapTo(&window, QPoint(0, 0)), b->size());
        const bool sameRow = rb.top() < ra.bottom() && ra.top() < rb.bottom();
        // Up into the next column on the right (a column of buttons beside a row) is still forward.
        const bool above = rb.bottom() <= ra.top() && rb.left() < ra.right();
        if (above || (sameRow && rb.right() <= ra.left()))
            wrong << nameOf(a) + QStringLiteral(" -> ") + nameOf(b);
    }
    return wrong;
}

} // namespace tabchain

// The wrong steps of the window on every page of every tab widget, each page shown in turn.
inline QStringList tabStepsAgainstPlaces(QWidget& window) {
    QStringList wrong;
    QStringList seen;
    const QList<QTabWidget*> tabs = window.findChildren<QTabWidget*>();
    if (tabs.isEmpty())
        return tabchain::stepsAgainstPlaces(window);
    for (QTabWidget* t : tabs) {
        if (!t->isVisible())
            continue;
        const int was = t->currentIndex();
        for (int i = 0; i < t->count(); ++i) {
            if (!t->isTabVisible(i) || !t->isTabEnabled(i))
                continue;
            t->setCurrentIndex(i);
            QApplication::processEvents();
            for (const QString& step : tabchain::stepsAgainstPlaces(window)) {
                if (seen.contains(step))
                    continue;
                seen << step;
                wrong << t->tabText(i) + QStringLiteral(": ") + step;
            }
        }
        t->setCurrentIndex(was);
    }
    return wrong;
}

} // namespace lexo::testsupport

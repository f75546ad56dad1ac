#include "WordBrowserHints.h"

#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTableWidget>

#include <utility>

namespace lexo::browser {

namespace {

void setBold(QTableWidgetItem* item, bool bold) {
    if (!item)
        return;
    QFont font = item->font();
    font.setBold(bold);
    item->setFont(font);
}

} // namespace

WordBrowserHints::WordBrowserHints(StatusText setStatus, HintText text, std::function<void()> hintShown,
                                   QObject* parent)
    : QObject(parent), setStatus_(std::move(setStatus)), text_(std::move(text)),
      hintShown_(std::move(hintShown)) {}

void WordBrowserHints::watch(QWidget* control, HoverHint hint, Condition active) {
    QWidget* target = control;
    if (auto* view = qobject_cast<QAbstractItemView*>(control))
        target = view->viewport();
    watched_.push_back({target, hint, std::move(active)});
    target->installEventFilter(this);
}

void WordBrowserHints::watchLinkGrid(QTableWidget* grid, int linkColumn, Condition hasLinks) {
    linkGrids_.push_back({grid, linkColumn, std::move(hasLinks)});
    grid->viewport()->setMouseTracking(true);
    grid->viewport()->installEventFilter(this);
    grid->horizontalHeader()->setMouseTracking(true);
    grid->horizontalHeader()->installEventFilter(this);
}

void WordBrowserHints::show(HoverHint hint) {
    if (hintShown_)
        hintShown_();
    if (setStatus_)
        setStatus_(hint == HoverHint::Clear || !text_ ? QString() : text_(hint));
}

bool WordBrowserHints::hoverLink(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseMove)
        return false;
    for (const LinkGrid& link : linkGrids_) {
        QTableWidget* grid = link.grid;
        const bool overHeading = watched == grid->horizontalHeader();
        if (!overHeading && watched != grid->viewport())
            continue;
        if (link.hasLinks && !link.hasLinks())
            return true;
        if (overHeading) {
            // Passing over the heading takes the bold from the current cell only.
            setBold(grid->currentItem(), false);
            grid->setCurrentCell(grid->currentRow(), link.column);
            grid->viewport()->unsetCursor();
            return true;
        }
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        const int row = grid->rowAt(at.y());
        if (row >= 0 && grid->columnAt(at.x()) == link.column) {
            grid->setCurrentCell(row, link.column);
            setBold(grid->currentItem(), true);
            grid->viewport()->setCursor(Qt::WhatsThisCursor);
        } else {
            setBold(grid->currentItem(), false);
            grid->setCurrentCell(grid->currentRow(), 0);
            grid->viewport()->unsetCursor();
        }
        return true;
    }
    return false;
}

bool WordBrowserHints::eventFilter(QObject* watched, QEvent* event) {
    if (hoverLink(watched, event))
        return QObject::eventFilter(watched, event);
    const bool enter = event->type() == QEvent::Enter;
    const bool leave = event->type() == QEvent::Leave;
    if (!enter && !leave)
        return QObject::eventFilter(watched, event);
    for (const Watched& w : watched_) {
        if (w.control != watched)
            continue;
        if (w.active && !w.active())
            break;
        show(enter ? w.hint : HoverHint::Clear);
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace lexo::browser

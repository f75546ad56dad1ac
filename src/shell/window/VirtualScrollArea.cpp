#include "VirtualScrollArea.h"

#include "ScrollGeometry.h"

#include <QScrollBar>

namespace lexo::shell::window {

VirtualScrollArea::VirtualScrollArea(QWidget* parent) : QScrollArea(parent) {
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("frmWoerterPic4"));
    content->setFixedSize(VirtualContentSize);
    setWidget(content);
    setWidgetResizable(false);
    setFrameShape(QFrame::NoFrame);
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
        bar->setSingleStep(SmallChange);
        bar->setPageStep(LargeChange);
    }
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void VirtualScrollArea::refreshScrollBars() {
    // The virtual size is fixed whatever was set; the bars follow it as needed.
    widget()->setFixedSize(VirtualContentSize);
}

void VirtualScrollArea::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    refreshScrollBars();
}

} // namespace lexo::shell::window

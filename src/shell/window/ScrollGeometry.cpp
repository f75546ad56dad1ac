#include "ScrollGeometry.h"

#include <algorithm>

namespace lexo::shell::window {

ScrollBarsLayout scrollBarsFor(const QSize& client) {
    ScrollBarsLayout l;
    l.horizontal = client.width() < VirtualContentSize.width();
    l.vertical = client.height() < VirtualContentSize.height();
    l.horizontalMax = l.horizontal ? VirtualContentSize.width() - client.width() : 0;
    l.verticalMax = l.vertical ? VirtualContentSize.height() - client.height() : 0;
    return l;
}

QPoint contentPosition(const ScrollBarsLayout& bars, const QPoint& positions, const QPoint& origin) {
    const int x = bars.horizontal ? std::clamp(positions.x(), 0, bars.horizontalMax) : 0;
    const int y = bars.vertical ? std::clamp(positions.y(), 0, bars.verticalMax) : 0;
    return {origin.x() - x, origin.y() - y};
}

} // namespace lexo::shell::window

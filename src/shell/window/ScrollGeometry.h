#pragma once

#include <QPoint>
#include <QSize>

namespace lexo::shell::window {

// The word browser's virtual content area: always 600 x 400 pixels, scrolled when the client
// area is smaller.
inline constexpr QSize VirtualContentSize{600, 400};

struct ScrollBarsLayout {
    bool horizontal = false;
    bool vertical = false;
    int horizontalMax = 0; // positions run from 0 to max
    int verticalMax = 0;
};

ScrollBarsLayout scrollBarsFor(const QSize& client);
// Where the content goes for bar positions (clamped to their ranges) and an origin offset.
QPoint contentPosition(const ScrollBarsLayout& bars, const QPoint& positions, const QPoint& origin = {});

} // namespace lexo::shell::window

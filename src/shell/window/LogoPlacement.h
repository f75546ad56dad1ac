#pragma once

namespace lexo::shell::window {

// The logo sits at the right end of the top bar, 10 pixels in (150 twips); it is hidden when it
// would cover the path list.
inline constexpr int LogoRightMargin = 10;

inline int logoLeft(int frameWidth, int logoWidth) {
    return frameWidth - (logoWidth + LogoRightMargin);
}
inline bool logoShown(int pathListRight, int logoLeftEdge) {
    return pathListRight <= logoLeftEdge;
}

} // namespace lexo::shell::window

#pragma once

class QTabWidget;
class QWidget;

namespace lexo::shell {

// Every tab of the window's tab bar in sight, none behind scroll arrows: the window is widened to
// the whole bar as far as its screen allows; where even that is too narrow, the captions are
// shortened (the full caption stays as the tab's tooltip). Call once the captions are set.
void showEveryTab(QTabWidget& tabs, QWidget& window);

} // namespace lexo::shell

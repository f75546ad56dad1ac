#pragma once

#include <QPixmap>
#include <QSize>

namespace lexo::shell::window {

// The program's logo, drawn at run time: a book in the bar colour and the program's initial.
QPixmap logoPicture(const QSize& size);
// The about picture: the logo on a light ground, 573 x 313 pixels.
QPixmap aboutPicture();
inline constexpr QSize AboutPictureSize{573, 313};

} // namespace lexo::shell::window

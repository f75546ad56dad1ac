#pragma once

#include <QFont>
#include <QString>

#include <optional>

class QFontDialog;
class QLineEdit;

namespace lexo::config {

// A font size as typed: a whole number or a half size with either decimal sign ("10.5",
// "10,5"); nothing for any other text.
std::optional<double> parseFontSize(const QString& typed);

// The font dialog's size box takes half sizes with either decimal sign; its own check takes
// whole numbers only and, in German, reads "10.5" as 105.
void acceptHalfSizes(QFontDialog& dialog);

// The size box of a font dialog prepared by acceptHalfSizes.
QLineEdit* fontSizeBox(const QFontDialog& dialog);

// The dialog's font with the size as typed in its size box.
QFont chosenFont(const QFontDialog& dialog);

} // namespace lexo::config

#include "FontSizeEntry.h"

#include <QFontDialog>
#include <QIntValidator>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace lexo::config {

namespace {

const char* kSizeBoxName = "lexomant_fontSizeBox";
constexpr double kLargestSize = 512;

} // namespace

std::optional<double> parseFontSize(const QString& typed) {
    static const QRegularExpression form(QStringLiteral("^\\d{1,3}(\\.\\d?)?$"));
    QString text = typed.trimmed();
    text.replace(u',', u'.');
    if (!form.match(text).hasMatch())
        return std::nullopt;
    if (text.endsWith(u'.'))
        text.chop(1);
    const double size = QLocale::c().toDouble(text);
    if (size <= 0 || size > kLargestSize)
        return std::nullopt;
    return size;
}

void acceptHalfSizes(QFontDialog& dialog) {
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    for (QLineEdit* box : dialog.findChildren<QLineEdit*>()) {
        if (!qobject_cast<const QIntValidator*>(box->validator()))
            continue;
        box->setObjectName(QString::fromLatin1(kSizeBoxName));
        box->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}([.,]\\d?)?")), box));
        return;
    }
}

QLineEdit* fontSizeBox(const QFontDialog& dialog) {
    return dialog.findChild<QLineEdit*>(QString::fromLatin1(kSizeBoxName));
}

QFont chosenFont(const QFontDialog& dialog) {
    QFont font = dialog.currentFont();
    if (const QLineEdit* box = fontSizeBox(dialog))
        if (const auto size = parseFontSize(box->text()))
            font.setPointSizeF(*size);
    return font;
}

} // namespace lexo::config

#include "ShownText.h"

#include <QLocale>

namespace lexo::browser {

ShownText shownText(const QString& text, qsizetype limit) {
    if (text.size() <= limit)
        return {text, false, text.size()};
    qsizetype end = std::max<qsizetype>(limit, 0);
    if (end > 0 && text.at(end - 1).isHighSurrogate())
        --end;
    return {text.left(end), true, text.size()};
}

QString longTextNote(const QString& noteText, const ShownText& shown) {
    const QLocale locale;
    return QString(noteText).arg(locale.toString(shown.text.size()), locale.toString(shown.whole));
}

QString shownLine(const QString& text, qsizetype limit) {
    const ShownText shown = shownText(text, limit);
    return shown.cut ? shown.text + QChar(0x2026) : shown.text;
}

QString shownWithNote(const QString& text, qsizetype limit, const QString& noteText) {
    const ShownText shown = shownText(text, limit);
    if (!shown.cut)
        return shown.text;
    return shown.text + QStringLiteral("\n\n") + longTextNote(noteText, shown);
}

} // namespace lexo::browser

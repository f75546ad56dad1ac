#include "ElementOutput.h"

#include "WebPaths.h"

#include "browser/XmlText.h"

namespace lexo::publish {

bool ElementOutput::printing() const {
    return mode == OutputKind::PrinterOrPreview;
}

QString ElementOutput::text(const QString& value) const {
    switch (mode) {
    case OutputKind::PrinterOrPreview:
    case OutputKind::DelimitedText:
        return value;
    case OutputKind::Xml:
    case OutputKind::Html:
    case OutputKind::Rss:
        break;
    }
    return browser::xmlEscaped(value);
}

QString ElementOutput::address(const QString& link) const {
    return text(asciiAddress(link));
}

QString ElementOutput::textWithBreaks(const QString& value) const {
    QString escaped = text(value);
    escaped.replace(QStringLiteral("\r\n"), QStringLiteral("<BR>"));
    escaped.replace(QLatin1Char('\n'), QStringLiteral("<BR>"));
    escaped.replace(QLatin1Char('\r'), QStringLiteral("<BR>"));
    return escaped;
}

QString ElementOutput::delimitedRow(const QString& value, const QString& tag) const {
    return value + fieldSeparator + tag + fieldSeparator + basicStr(entryId1) + recordSeparator +
           QStringLiteral("\r\n");
}

QString basicStr(qint64 value) {
    return value >= 0 ? QLatin1Char(' ') + QString::number(value) : QString::number(value);
}

} // namespace lexo::publish

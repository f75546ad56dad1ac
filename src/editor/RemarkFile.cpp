#include "RemarkFile.h"

#include <QStringDecoder>

namespace lexo::editor {

namespace {

QString decodeWindows1252(const QByteArray& bytes) {
    QStringDecoder decoder("windows-1252");
    if (decoder.isValid())
        return decoder(bytes);
    return QString::fromLatin1(bytes);
}

} // namespace

QStringList remarkFileItems(const QByteArray& bytes) {
    const QString text = decodeWindows1252(bytes);
    QStringList items;
    int i = 0;
    const int n = text.size();
    while (i < n) {
        while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
            ++i;
        if (i >= n)
            break;
        QString item;
        if (text[i] == QLatin1Char('"')) {
            const int end = text.indexOf(QLatin1Char('"'), i + 1);
            item = text.mid(i + 1, (end < 0 ? n : end) - i - 1);
            i = end < 0 ? n : end + 1;
            while (i < n && text[i] != QLatin1Char(',') && text[i] != QLatin1Char('\n') &&
                   text[i] != QLatin1Char('\r'))
                ++i;
        } else {
            const int start = i;
            while (i < n && text[i] != QLatin1Char(',') && text[i] != QLatin1Char('\n') &&
                   text[i] != QLatin1Char('\r'))
                ++i;
            item = text.mid(start, i - start).trimmed();
        }
        items << item;
        // One separator: a comma, or a line end (CR LF counts once).
        if (i < n && (text[i] == QLatin1Char(',') || text[i] == QLatin1Char('\n'))) {
            ++i;
        } else if (i < n && text[i] == QLatin1Char('\r')) {
            ++i;
            if (i < n && text[i] == QLatin1Char('\n'))
                ++i;
        }
    }
    return items;
}

QString remarkFromItems(const QStringList& items) {
    QString text;
    for (const QString& item : items)
        text += QLatin1String("\r\n") + item;
    return text;
}

} // namespace lexo::editor

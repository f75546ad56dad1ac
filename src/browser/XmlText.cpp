#include "XmlText.h"

namespace lexo::browser {

namespace {

bool allowedInXml(char16_t c) {
    if (c == u'\t' || c == u'\n' || c == u'\r')
        return true;
    return c >= 0x20 && c != 0xFFFE && c != 0xFFFF;
}

// Whether the text stands in XML as it is: no character to escape or leave out.
bool plainInXml(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        const char16_t u = c.unicode();
        if (c.isSurrogate() || !allowedInXml(u) || u == u'&' || u == u'<' || u == u'>' || u == u'"')
            return false;
    }
    return true;
}

} // namespace

QString xmlEscaped(const QString& text) {
    // Most texts have nothing to escape and are handed back unchanged.
    if (!text.isEmpty() && plainInXml(text))
        return text;
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++i);
            continue;
        }
        if (c.isSurrogate() || !allowedInXml(c.unicode()))
            continue;
        switch (c.unicode()) {
        case u'&':
            out += QLatin1String("&amp;");
            break;
        case u'<':
            out += QLatin1String("&lt;");
            break;
        case u'>':
            out += QLatin1String("&gt;");
            break;
        case u'"':
            out += QLatin1String("&quot;");
            break;
        default:
            out += c;
        }
    }
    return out;
}

QString htmlInXml(const QString& text) {
    return xmlEscaped(xmlEscaped(text));
}

} // namespace lexo::browser

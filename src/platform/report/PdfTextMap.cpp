#include "PdfTextMap.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <map>
#include <vector>

namespace lexo::report {

namespace {

QString fromHex(QStringView hex) {
    QString text;
    for (qsizetype i = 0; i + 4 <= hex.size(); i += 4)
        text += QChar(char16_t(hex.mid(i, 4).toUInt(nullptr, 16)));
    return text;
}

QString toHex(const QString& text) {
    QString hex;
    for (const QChar c : text)
        hex += QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0');
    return hex;
}

// Radicals and compatibility ideographs that CJK fonts draw with an ideograph's glyph: the
// glyph is read as the ideograph, the far more common of the two.
bool sharesAnIdeographsGlyph(char32_t c) {
    return (c >= 0x2E80 && c <= 0x2FDF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x2F800 && c <= 0x2FA1F);
}

// The text of a glyph as the document drew it: a character it never drew (or a radical) whose
// compatibility form it drew stands for that form.
QString mended(const QString& text, const QSet<char32_t>& drawn) {
    QString out;
    for (const char32_t c : text.toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        if (!drawn.contains(c) || sharesAnIdeographsGlyph(c)) {
            const QString form = one.normalized(QString::NormalizationForm_KC);
            const QList<uint> chars = form.toUcs4();
            if (form != one &&
                std::all_of(chars.begin(), chars.end(), [&drawn](uint f) { return drawn.contains(f); })) {
                out += form;
                continue;
            }
        }
        out += one;
    }
    return out;
}

// A reader lays the characters of one glyph out from its left edge and reads a right-to-left
// run from its right end: a glyph of right-to-left characters only names them right to left.
QString inPageOrder(const QString& text) {
    QList<uint> chars = text.toUcs4();
    const bool rightToLeft = chars.size() > 1 && std::all_of(chars.begin(), chars.end(), [](uint c) {
                                 const QChar::Direction d = QChar::direction(c);
                                 return d == QChar::DirR || d == QChar::DirAL;
                             });
    if (!rightToLeft)
        return text;
    std::reverse(chars.begin(), chars.end());
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(chars.constData()), chars.size());
}

// A ToUnicode map with its glyphs' texts mended, or the same bytes when none changes. The
// font's glyphs are numbered in the order the document first drew them, after glyph 0.
QByteArray mendedMap(const QByteArray& data, const DrawnText& drawn, const DrawnFont* font) {
    const QString text = QString::fromLatin1(data);
    static const QRegularExpression pair(QStringLiteral("^<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>\\s*(.*)$"));
    static const QRegularExpression hexToken(QStringLiteral("<([0-9A-Fa-f]*)>"));
    std::map<uint, QString> glyphs;
    enum class In { None, Range, Char } in = In::None;
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.endsWith(QLatin1String("beginbfrange"))) {
            in = In::Range;
            continue;
        }
        if (line.endsWith(QLatin1String("beginbfchar"))) {
            in = In::Char;
            continue;
        }
        if (line == QLatin1String("endbfrange") || line == QLatin1String("endbfchar")) {
            in = In::None;
            continue;
        }
        if (in == In::None)
            continue;
        const QRegularExpressionMatch m = pair.match(line);
        if (!m.hasMatch())
            return data;
        const uint first = m.captured(1).toUInt(nullptr, 16);
        if (in == In::Char) {
            glyphs[first] = fromHex(m.captured(2));
            continue;
        }
        const uint last = m.captured(2).toUInt(nullptr, 16);
        const QString rest = m.captured(3);
        if (rest.startsWith(QLatin1Char('['))) {
            uint code = first;
            for (auto t = hexToken.globalMatch(rest); t.hasNext() && code <= last; ++code)
                glyphs[code] = fromHex(t.next().capturedView(1));
            continue;
        }
        const QRegularExpressionMatch d = hexToken.match(rest);
        if (!d.hasMatch() || last < first || last - first > 0xFFFF)
            return data;
        const QString start = fromHex(d.capturedView(1));
        for (uint code = first; code <= last; ++code) {
            QString t = start;
            if (!t.isEmpty())
                t.back() = QChar(char16_t(t.back().unicode() + (code - first)));
            glyphs[code] = t;
        }
    }
    bool changed = false;
    QSet<uint> named;
    if (font)
        for (std::size_t k = 0; k < font->glyphs.size() && k < 0xFFFF; ++k)
            if (const auto t = font->texts.find(font->glyphs[k]); t != font->texts.end()) {
                const uint code = uint(k + 1);
                changed = changed || glyphs[code] != t->second;
                glyphs[code] = t->second;
                named.insert(code);
            }
    for (auto& [code, glyphText] : glyphs) {
        if (named.contains(code))
            continue;
        QString m = inPageOrder(mended(glyphText, drawn.characters));
        if (m != glyphText) {
            glyphText = std::move(m);
            changed = true;
        }
    }
    const qsizetype head = text.indexOf(QLatin1String("endcodespacerange"));
    const qsizetype tail = text.indexOf(QLatin1String("endcmap"));
    if (!changed || head < 0 || tail < head)
        return data;
    QString out = text.left(head) + QStringLiteral("endcodespacerange\n");
    // At most 100 entries a block.
    std::vector<std::pair<uint, QString>> entries(glyphs.begin(), glyphs.end());
    for (std::size_t from = 0; from < entries.size(); from += 100) {
        const std::size_t to = std::min(entries.size(), from + 100);
        out += QString::number(to - from) + QStringLiteral(" beginbfchar\n");
        for (std::size_t i = from; i < to; ++i)
            out += QLatin1Char('<') +
                   QString::number(entries[i].first, 16).toUpper().rightJustified(4, u'0') +
                   QStringLiteral("> <") + toHex(entries[i].second) + QStringLiteral(">\n");
        out += QStringLiteral("endbfchar\n");
    }
    out += text.mid(tail);
    return out.toLatin1();
}

struct Replacement {
    qsizetype from;
    qsizetype to;
    QByteArray bytes;
};

qsizetype digitsEnd(const QByteArray& pdf, qsizetype from) {
    while (from < pdf.size() && pdf.at(from) >= '0' && pdf.at(from) <= '9')
        ++from;
    return from;
}

// The name of the font whose ToUnicode entry is the object whose stream starts at the offset.
QByteArray fontOfMap(const QByteArray& pdf, qsizetype stream) {
    const qsizetype obj = pdf.lastIndexOf(" 0 obj", stream);
    if (obj < 0)
        return {};
    const qsizetype lineStart = pdf.lastIndexOf('\n', obj) + 1;
    const QByteArray reference = "/ToUnicode " + pdf.mid(lineStart, obj - lineStart) + " 0 R";
    const qsizetype at = pdf.indexOf(reference);
    const qsizetype name = pdf.lastIndexOf("/BaseFont /", at);
    if (at < 0 || name < 0 || name < pdf.lastIndexOf(" obj", at))
        return {};
    const qsizetype from = name + 11;
    qsizetype to = from;
    while (to < pdf.size() && !QChar::isSpace(uchar(pdf.at(to))) && pdf.at(to) != '/' && pdf.at(to) != '>')
        ++to;
    return pdf.mid(from, to - from);
}

} // namespace

QByteArray mendedPdfText(const QByteArray& pdf, const DrawnText& drawn) {
    std::vector<Replacement> replacements;
    const QByteArray mapName("/CMapName /Adobe-Identity-UCS def");
    for (qsizetype at = pdf.indexOf(mapName); at >= 0; at = pdf.indexOf(mapName, at + mapName.size())) {
        const qsizetype stream = pdf.lastIndexOf("stream\n", at);
        const qsizetype length = pdf.lastIndexOf("/Length ", stream);
        if (stream < 0 || length < 0)
            return pdf;
        const qsizetype number = length + 8;
        const qsizetype numberEnd = digitsEnd(pdf, number);
        bool ok = false;
        const qsizetype size = pdf.mid(number, numberEnd - number).toLongLong(&ok);
        const qsizetype data = stream + 7;
        if (!ok || data + size > pdf.size() || at < data || at > data + size)
            return pdf;
        const QByteArray map = pdf.mid(data, size);
        const auto font = drawn.fonts.find(fontOfMap(pdf, stream));
        const QByteArray mendedBytes =
            mendedMap(map, drawn, font == drawn.fonts.end() ? nullptr : &font->second);
        if (mendedBytes == map)
            continue;
        replacements.push_back({number, numberEnd, QByteArray::number(mendedBytes.size())});
        replacements.push_back({data, data + size, mendedBytes});
    }
    if (replacements.empty())
        return pdf;
    // The cross-reference table names each object's place, which moves with the maps.
    const qsizetype xref = pdf.lastIndexOf("\nxref\n");
    const qsizetype startxref = pdf.lastIndexOf("startxref\n");
    if (xref < 0 || startxref < xref)
        return pdf;
    const auto moved = [&replacements](qsizetype offset) {
        qsizetype shift = 0;
        for (const Replacement& r : replacements)
            if (r.to <= offset)
                shift += r.bytes.size() - (r.to - r.from);
        return offset + shift;
    };
    static const QRegularExpression entry(QStringLiteral("^(\\d{10}) (\\d{5}) n"));
    const qsizetype tableEnd = pdf.indexOf("trailer", xref);
    if (tableEnd < 0)
        return pdf;
    QList<QByteArray> lines = pdf.mid(xref + 6, tableEnd - xref - 6).split('\n');
    for (QByteArray& line : lines) {
        const QRegularExpressionMatch m = entry.match(QString::fromLatin1(line));
        if (m.hasMatch())
            line =
                QByteArray::number(moved(m.captured(1).toLongLong())).rightJustified(10, '0') + line.mid(10);
    }
    replacements.push_back({xref + 6, tableEnd, lines.join('\n')});
    const qsizetype startNumber = startxref + 10;
    replacements.push_back({startNumber, digitsEnd(pdf, startNumber), QByteArray::number(moved(xref + 1))});
    QByteArray out;
    qsizetype from = 0;
    for (const Replacement& r : replacements) {
        out += pdf.mid(from, r.from - from);
        out += r.bytes;
        from = r.to;
    }
    out += pdf.mid(from);
    return out;
}

bool mendPdfFile(const QString& path, const DrawnText& drawn) {
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray pdf = in.readAll();
    in.close();
    const QByteArray mendedPdf = mendedPdfText(pdf, drawn);
    if (mendedPdf == pdf)
        return true;
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(mendedPdf);
    return out.commit();
}

} // namespace lexo::report

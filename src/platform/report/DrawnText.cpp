#include "DrawnText.h"

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>

namespace lexo::report {

namespace {

quint16 word(const QByteArray& table, qsizetype at) {
    if (at < 0 || at + 2 > table.size())
        return 0;
    return quint16((uchar(table.at(at)) << 8) | uchar(table.at(at + 1)));
}

// Record 6 of the font's name table, by which Qt's PDF writer names the font.
QByteArray postScriptName(const QRawFont& font) {
    const QByteArray table = font.fontTable("name");
    const qsizetype strings = word(table, 4);
    for (int i = 0, count = word(table, 2); i < count; ++i) {
        const qsizetype record = 6 + qsizetype(i) * 12;
        if (word(table, record + 6) != 6)
            continue;
        const QByteArray bytes = table.mid(strings + word(table, record + 10), word(table, record + 8));
        const quint16 platform = word(table, record);
        if (platform == 1)
            return bytes;
        QString name;
        for (qsizetype k = 0; k + 1 < bytes.size(); k += 2)
            name += QChar(char16_t(word(bytes, k)));
        return name.toLatin1().replace(' ', '_');
    }
    return font.familyName().remove(QLatin1Char(' ')).toLatin1();
}

QByteArray nameOf(DrawnText& drawn, const QRawFont& font) {
    const QString key = font.familyName() + u'/' + font.styleName();
    auto name = drawn.names.find(key);
    if (name == drawn.names.end())
        name = drawn.names.emplace(key, postScriptName(font)).first;
    return name->second;
}

// A line's runs are listed left to right; the painter draws a right-to-left stretch from its
// right end, each run's glyphs in the order they are listed.
QList<QGlyphRun> inDrawingOrder(QList<QGlyphRun> runs) {
    for (auto from = runs.begin(); from != runs.end();) {
        const auto to = std::find_if(from, runs.end(), [](const QGlyphRun& r) { return !r.isRightToLeft(); });
        std::reverse(from, to);
        from = to == runs.end() ? to : to + 1;
    }
    return runs;
}

// Qt's writer names a glyph only by a character of the basic plane that the font maps to it.
bool writerLeavesUnnamed(const QString& cluster) {
    return std::any_of(cluster.begin(), cluster.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return c.isSurrogate() || u == 0x200D || u == 0xFE0F || u == 0x20E3;
    });
}

void nameGlyphs(DrawnText& drawn, const QList<QGlyphRun>& runs, const QString& cluster) {
    qsizetype count = 0;
    for (const QGlyphRun& run : runs)
        count += run.glyphIndexes().size();
    for (const QGlyphRun& run : runs) {
        const QRawFont font = run.rawFont();
        DrawnFont& drawnFont = drawn.fonts[nameOf(drawn, font)];
        for (const quint32 glyph : run.glyphIndexes()) {
            if (count == 1) {
                drawnFont.texts.try_emplace(glyph, cluster);
                continue;
            }
            // A sequence the font has no one glyph for: each glyph stands for its character.
            for (const char32_t c : cluster.toUcs4()) {
                const QString one = QString::fromUcs4(&c, 1);
                if (font.glyphIndexesForString(one) == QList<quint32>{glyph}) {
                    drawnFont.texts.try_emplace(glyph, one);
                    break;
                }
            }
        }
    }
}

} // namespace

void addDrawn(DrawnText& drawn, const QString& text, const QFont& font, double lineWidth) {
    for (const char32_t c : text.toUcs4())
        drawn.characters.insert(c);
    // Laid out as QPainter lays out the text it draws in a box.
    QString laidOut = text;
    for (QChar& c : laidOut) {
        if (c == u'\r')
            c = u' ';
        else if (c == u'\n')
            c = QChar::LineSeparator;
    }
    QTextLayout layout(laidOut, font);
    QTextOption option;
    option.setWrapMode(lineWidth > 0 ? QTextOption::WordWrap : QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        if (lineWidth > 0)
            line.setLineWidth(lineWidth);
    layout.endLayout();
    for (int i = 0; i < layout.lineCount(); ++i)
        for (const QGlyphRun& run : inDrawingOrder(layout.lineAt(i).glyphRuns())) {
            DrawnFont& drawnFont = drawn.fonts[nameOf(drawn, run.rawFont())];
            for (const quint32 glyph : run.glyphIndexes())
                if (glyph != 0 && !drawnFont.seen.contains(glyph)) {
                    drawnFont.seen.insert(glyph);
                    drawnFont.glyphs.push_back(glyph);
                }
        }
    if (!writerLeavesUnnamed(laidOut))
        return;
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, laidOut);
    for (qsizetype from = 0, to = clusters.toNextBoundary(); to > from;
         from = to, to = clusters.toNextBoundary()) {
        const QString cluster = laidOut.mid(from, to - from);
        if (writerLeavesUnnamed(cluster))
            nameGlyphs(drawn, layout.glyphRuns(int(from), int(to - from)), cluster);
    }
}

} // namespace lexo::report

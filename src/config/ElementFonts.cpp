#include "ElementFonts.h"

#include "shell/TextList.h"

#include "jet/Database.h"
#include "jet/Recordset.h"

#include <cmath>

namespace lexo::config {

namespace {

constexpr std::array<const char*, kPrintFontElements> kPrefixes = {
    "Objekt",    "Bedeutung", "Eigenschaft", "Sachgebiet", "Beispiel", "Beispieluebersetzung",
    "Bemerkung", "URL",       "Querverweis", "Aussprache"};

namespace L {
constexpr int Font = 539;
constexpr int Bold = 541;
constexpr int Italic = 542;
constexpr int Underline = 543;
} // namespace L

QString field(int element, const char* attribute) {
    return QString::fromLatin1(kPrefixes[std::size_t(element)]) + QLatin1String(attribute);
}

bool flag(const jet::Recordset& rs, const QString& name) {
    const QVariant v = rs.value(name);
    return !v.isNull() && v.toBool();
}

jet::Recordset openFirstRow(jet::Database& db) {
    return db.openRecordset(QStringLiteral("Druckschriften"), jet::RecordsetType::Dynaset);
}

} // namespace

const char* printFontPrefix(int element) {
    return kPrefixes.at(std::size_t(element));
}

PrintFontSet readPrintFonts(jet::Database& db) {
    jet::Recordset rs = openFirstRow(db);
    if (rs.eof())
        throw jet::JetError(jet::ErrorCode::NoCurrentRecord, QStringLiteral("The print fonts have no row."));
    PrintFontSet fonts;
    for (int i = 0; i < kPrintFontElements; ++i) {
        PrintFontAttributes& f = fonts[std::size_t(i)];
        f.fontName = rs.value(field(i, "Schriftart")).toString();
        f.fontSize = static_cast<std::int16_t>(rs.value(field(i, "Schriftgroesse")).toInt());
        f.bold = flag(rs, field(i, "SchriftFett"));
        f.italic = flag(rs, field(i, "SchriftKursiv"));
        f.underline = flag(rs, field(i, "SchriftUnterstrichen"));
        f.color = rs.value(field(i, "SchriftFarbe")).toString();
    }
    return fonts;
}

void writePrintFonts(jet::Database& db, const PrintFontSet& fonts) {
    jet::Recordset rs = openFirstRow(db);
    if (rs.eof())
        rs.addNew();
    else
        rs.edit();
    const auto text = [](const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); };
    for (int i = 0; i < kPrintFontElements; ++i) {
        const PrintFontAttributes& f = fonts[std::size_t(i)];
        rs.setValue(field(i, "Schriftart"), text(f.fontName));
        rs.setValue(field(i, "Schriftgroesse"), f.fontSize);
        rs.setValue(field(i, "SchriftFett"), f.bold);
        rs.setValue(field(i, "SchriftKursiv"), f.italic);
        rs.setValue(field(i, "SchriftUnterstrichen"), f.underline);
        rs.setValue(field(i, "SchriftFarbe"), text(f.color));
    }
    rs.update();
}

QString storedPrintFontName(jet::Database& db, int element) {
    jet::Recordset rs = openFirstRow(db);
    if (rs.eof())
        throw jet::JetError(jet::ErrorCode::NoCurrentRecord, QStringLiteral("The print fonts have no row."));
    return rs.value(field(element, "Schriftart")).toString();
}

void applyChosenFont(PrintFontAttributes& record, const ChosenFont& chosen) {
    record.fontName = chosen.family;
    // nearbyint rounds halves to the even number, as the old size conversion did.
    record.fontSize = static_cast<std::int16_t>(std::nearbyint(chosen.pointSize));
    record.bold = chosen.bold;
    record.italic = chosen.italic;
    record.underline = chosen.underline;
    record.color = colourText(chosen.colour);
}

QString colourText(const QColor& colour) {
    const QColor c = colour.isValid() ? colour.toRgb() : QColor(Qt::black);
    const qint64 value = c.red() | (c.green() << 8) | (c.blue() << 16);
    return QString::number(value);
}

QColor colourFromText(const QString& text) {
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    if (!ok || value < 0)
        return QColor(Qt::black);
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

QString printFontCaption(const PrintFontAttributes& record, const shell::TextList& labelTxt) {
    // A size of zero or more gets a blank before it, so ", " is followed by two blanks.
    const QString size =
        (record.fontSize >= 0 ? QStringLiteral(" ") : QString()) + QString::number(record.fontSize);
    QString caption =
        labelTxt[L::Font] + QStringLiteral(", ") + record.fontName + QStringLiteral(", ") + size;
    if (record.bold)
        caption += QStringLiteral(", ") + labelTxt[L::Bold];
    if (record.italic)
        caption += QStringLiteral(", ") + labelTxt[L::Italic];
    if (record.underline)
        caption += QStringLiteral(", ") + labelTxt[L::Underline];
    return caption;
}

} // namespace lexo::config

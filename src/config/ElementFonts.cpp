#include "ElementFonts.h"

#include "shell/TextList.h"

#include "jet/Database.h"
#include "jet/Recordset.h"

#include <cmath>
#include <optional>

namespace lexo::config {

namespace {

namespace L {
constexpr int Font = 539;
constexpr int Bold = 541;
constexpr int Italic = 542;
constexpr int Underline = 543;
} // namespace L

using database::PrintFontField;

} // namespace

PrintFontSet readPrintFonts(jet::Database& db) {
    const jet::Recordset rs = database::openPrintFontRow(db, jet::RecordsetType::Dynaset);
    const database::PrintFontRow row(rs); // Null fields read as empty
    PrintFontSet fonts;
    for (const database::PrintFontElement e : database::kPrintFontElements) {
        const database::PrintFontFace face = row.face(e);
        PrintFontAttributes& f = fonts[std::size_t(e)];
        f.fontName = face.name;
        f.fontSize = static_cast<std::int16_t>(face.size.toInt());
        f.bold = face.bold;
        f.italic = face.italic;
        f.underline = face.underline;
        f.color = row.colour(e);
    }
    return fonts;
}

void writePrintFonts(jet::Database& db, const PrintFontSet& fonts) {
    jet::Recordset rs =
        db.openRecordset(QString::fromLatin1(database::kPrintFontTable), jet::RecordsetType::Dynaset);
    if (rs.eof())
        rs.addNew();
    else
        rs.edit();
    const auto text = [](const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); };
    for (const database::PrintFontElement e : database::kPrintFontElements) {
        const PrintFontAttributes& f = fonts[std::size_t(e)];
        const auto field = [e](PrintFontField part) { return database::printFontFieldName(e, part); };
        rs.setValue(field(PrintFontField::Schriftart), text(f.fontName));
        rs.setValue(field(PrintFontField::Schriftgroesse), f.fontSize);
        rs.setValue(field(PrintFontField::SchriftFett), f.bold);
        rs.setValue(field(PrintFontField::SchriftKursiv), f.italic);
        rs.setValue(field(PrintFontField::SchriftUnterstrichen), f.underline);
        rs.setValue(field(PrintFontField::SchriftFarbe), text(f.color));
    }
    rs.update();
}

QString storedPrintFontName(jet::Database& db, int element) {
    const jet::Recordset rs = database::openPrintFontRow(db, jet::RecordsetType::Dynaset);
    return database::PrintFontRow(rs).text(database::PrintFontElement(element), PrintFontField::Schriftart);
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
    return QString::number(database::windowsValueOf(colour));
}

QColor colourFromText(const QString& text) {
    const std::optional<qint64> value = database::windowsValueFromText(text);
    if (!value || *value < 0)
        return QColor(Qt::black);
    return database::colourFromWindowsValue(*value);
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

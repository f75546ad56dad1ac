#include "ElementFonts.h"

#include "database/rows/PrintFonts.h"
#include "jet/Database.h"
#include "jet/JetError.h"

namespace lexo::reports {

namespace {

[[noreturn]] void refuseNull(const QString& field) {
    throw jet::JetError(jet::ErrorCode::TypeMismatch, QStringLiteral("Invalid use of Null: %1").arg(field));
}

} // namespace

void LoadDruckSchriften(jet::Database& db, ElementFonts& fonts) {
    for (auto& f : fonts.fonts)
        f.reset();
    const jet::Recordset rs = database::openPrintFontRow(db, jet::RecordsetType::Snapshot);
    const database::PrintFontRow row(rs, &refuseNull);
    for (const database::PrintFontElement e : database::kPrintFontElements) {
        const auto i = std::size_t(e);
        // The font is kept before its colour is read, so a Null colour still leaves it loaded.
        const database::PrintFontFace face = row.face(e);
        report::ReportFont font;
        font.family = face.name;
        font.bold = face.bold;
        font.italic = face.italic;
        font.underline = face.underline;
        font.pointSize = face.size.toDouble();
        fonts.fonts[i] = font;
        fonts.colours[i] = row.colour(e);
    }
}

void fillStandardFonts(ElementFonts& fonts) {
    const QString arial = QStringLiteral("Arial");
    for (const database::DefaultPrintFont& d : database::defaultPrintFonts({arial, arial, arial, arial})) {
        const int i = int(d.element);
        if (!fonts.fonts[i]) {
            report::ReportFont font;
            font.family = d.font;
            font.pointSize = d.size;
            font.bold = d.bold;
            font.italic = d.italic;
            fonts.fonts[i] = font;
            fonts.colours[i] = QString::fromLatin1(d.colour);
        }
        bool number = false;
        fonts.colours[i].trimmed().toDouble(&number);
        if (!number)
            fonts.colours[i] = QString::fromLatin1(d.colour);
    }
}

QStringList LoadReportAttributes(jet::Database& db) {
    jet::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT Eigenschaftswert FROM StandardReports ORDER BY ID_StandardReports"),
        jet::RecordsetType::Snapshot);
    if (rs.eof())
        throw jet::JetError(jet::ErrorCode::NoCurrentRecord, QStringLiteral("No current record."));
    QStringList values;
    for (; !rs.eof(); rs.moveNext()) {
        const QVariant v = rs.value(0);
        if (v.isNull())
            throw jet::JetError(jet::ErrorCode::TypeMismatch, QStringLiteral("Invalid use of Null"));
        values << v.toString();
    }
    return values;
}

} // namespace lexo::reports

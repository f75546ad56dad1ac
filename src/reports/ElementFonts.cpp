#include "ElementFonts.h"

#include "jet/Database.h"
#include "jet/JetError.h"

namespace lexo::reports {

namespace {

constexpr std::array<const char*, kPrintFontElementCount> kPrefixes{
    "Objekt",    "Bedeutung", "Eigenschaft", "Sachgebiet", "Beispiel", "Beispieluebersetzung",
    "Bemerkung", "URL",       "Querverweis", "Aussprache"};

QVariant required(const jet::Recordset& rs, const QString& name) {
    const QVariant v = rs.value(name); // throws ItemNotFound for a missing field
    if (v.isNull())
        throw jet::JetError(jet::ErrorCode::TypeMismatch,
                            QStringLiteral("Invalid use of Null: %1").arg(name));
    return v;
}

bool flag(const jet::Recordset& rs, const QString& name) {
    const QVariant v = required(rs, name);
    return v.toInt() != 0 || v.toBool();
}

} // namespace

QString printFontPrefix(PrintFontElement element) {
    return QString::fromLatin1(kPrefixes[int(element)]);
}

void LoadDruckSchriften(jet::Database& db, ElementFonts& fonts) {
    for (auto& f : fonts.fonts)
        f.reset();
    jet::Recordset rs = db.openRecordset(QStringLiteral("Druckschriften"), jet::RecordsetType::Snapshot);
    if (rs.eof())
        throw jet::JetError(jet::ErrorCode::NoCurrentRecord, QStringLiteral("No current record."));
    for (int i = 0; i < kPrintFontElementCount; ++i) {
        const QString p = QString::fromLatin1(kPrefixes[i]);
        report::ReportFont font;
        font.family = required(rs, p + QStringLiteral("Schriftart")).toString();
        font.bold = flag(rs, p + QStringLiteral("SchriftFett"));
        font.italic = flag(rs, p + QStringLiteral("SchriftKursiv"));
        font.underline = flag(rs, p + QStringLiteral("SchriftUnterstrichen"));
        font.pointSize = required(rs, p + QStringLiteral("Schriftgroesse")).toDouble();
        fonts.fonts[i] = font;
        fonts.colours[i] = required(rs, p + QStringLiteral("SchriftFarbe")).toString();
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

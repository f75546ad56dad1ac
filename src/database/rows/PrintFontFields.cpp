#include "PrintFontFields.h"

#include "jet/Database.h"
#include "jet/JetError.h"

#include <array>

namespace lexo::database {

namespace {

constexpr std::array<const char*, kPrintFontElementCount> kPrefixes{
    "Objekt",    "Bedeutung", "Eigenschaft", "Sachgebiet", "Beispiel", "Beispieluebersetzung",
    "Bemerkung", "URL",       "Querverweis", "Aussprache"};

constexpr std::array<const char*, 6> kFieldNames{"Schriftart",    "Schriftgroesse",       "SchriftFett",
                                                 "SchriftKursiv", "SchriftUnterstrichen", "SchriftFarbe"};

} // namespace

QString printFontPrefix(PrintFontElement element) {
    return QString::fromLatin1(kPrefixes.at(std::size_t(element)));
}

QString printFontFieldName(PrintFontElement element, PrintFontField field) {
    return printFontPrefix(element) + QLatin1String(kFieldNames.at(std::size_t(field)));
}

jet::Recordset openPrintFontRow(jet::Database& db, jet::RecordsetType type) {
    jet::Recordset rs = db.openRecordset(QString::fromLatin1(kPrintFontTable), type);
    if (rs.eof())
        throw jet::JetError(jet::ErrorCode::NoCurrentRecord,
                            QStringLiteral("No current record: Druckschriften"));
    return rs;
}

PrintFontRow::PrintFontRow(const jet::Recordset& rs, NullFieldHandler onNull) : rs_(rs), onNull_(onNull) {}

QVariant PrintFontRow::value(PrintFontElement element, PrintFontField field) const {
    const QString name = printFontFieldName(element, field);
    QVariant v = rs_.value(name);
    if (v.isNull() && onNull_)
        onNull_(name);
    return v;
}

QString PrintFontRow::text(PrintFontElement element, PrintFontField field) const {
    return value(element, field).toString();
}

bool PrintFontRow::flag(PrintFontElement element, PrintFontField field) const {
    return value(element, field).toBool();
}

PrintFontFace PrintFontRow::face(PrintFontElement element) const {
    PrintFontFace f;
    f.name = text(element, PrintFontField::Schriftart);
    f.bold = flag(element, PrintFontField::SchriftFett);
    f.italic = flag(element, PrintFontField::SchriftKursiv);
    f.underline = flag(element, PrintFontField::SchriftUnterstrichen);
    f.size = value(element, PrintFontField::Schriftgroesse);
    return f;
}

QString PrintFontRow::colour(PrintFontElement element) const {
    return text(element, PrintFontField::SchriftFarbe);
}

QColor colourFromWindowsValue(qint64 value) {
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

qint64 windowsValueOf(const QColor& colour) {
    const QColor c = colour.isValid() ? colour.toRgb() : QColor(Qt::black);
    return qint64(c.red()) | (qint64(c.green()) << 8) | (qint64(c.blue()) << 16);
}

std::optional<qint64> windowsValueFromText(const QString& text) {
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace lexo::database

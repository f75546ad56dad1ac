#include "ElementFonts.h"

#include "PublishError.h"

#include "jet/Database.h"

namespace lexo::publish {

namespace {

// The order in which the table is read; a failure part-way leaves the later ones as they were.
constexpr PrintElement kLoadOrder[] = {
    PrintElement::Objekt,     PrintElement::Bedeutung, PrintElement::Eigenschaft,
    PrintElement::Sachgebiet, PrintElement::Beispiel,  PrintElement::Beispieluebersetzung,
    PrintElement::Bemerkung,  PrintElement::URL,       PrintElement::Querverweis,
    PrintElement::Aussprache,
};

QVariant required(const jet::Recordset& rs, const QString& field) {
    QVariant v = rs.value(field);
    if (v.isNull())
        throw PublishError(QStringLiteral("Invalid use of Null: Druckschriften.%1").arg(field));
    return v;
}

std::optional<PrintElement> elementOfKind(std::int16_t kind) {
    switch (kind) {
    case PrintFontKind::Note:
        return PrintElement::Bemerkung;
    case PrintFontKind::Attribute:
        return PrintElement::Eigenschaft;
    case PrintFontKind::Subject:
        return PrintElement::Sachgebiet;
    case PrintFontKind::Example:
        return PrintElement::Beispiel;
    case PrintFontKind::ExampleTranslation:
        return PrintElement::Beispieluebersetzung;
    case PrintFontKind::UrlOrAttachment:
        return PrintElement::URL;
    case PrintFontKind::CrossReference:
        return PrintElement::Querverweis;
    default:
        return std::nullopt;
    }
}

} // namespace

QString fieldPrefix(PrintElement element) {
    static const char* const names[] = {
        "Objekt",   "Aussprache",           "Bedeutung", "Eigenschaft", "Sachgebiet",
        "Beispiel", "Beispieluebersetzung", "Bemerkung", "URL",         "Querverweis"};
    return QString::fromLatin1(names[static_cast<int>(element)]);
}

QColor colourFromWindowsRgb(const QString& text) {
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok);
    if (!ok)
        throw PublishError(QStringLiteral("Type mismatch: colour \"%1\"").arg(text));
    return QColor(int(v & 255), int((v >> 8) & 255), int((v >> 16) & 255));
}

void ElementFonts::load(jet::Database& db) {
    jet::Recordset rs = db.openRecordset(QStringLiteral("Druckschriften"), jet::RecordsetType::Snapshot);
    if (rs.eof())
        throw jet::JetError(jet::ErrorCode::NoCurrentRecord,
                            QStringLiteral("No current record: Druckschriften"));
    for (PrintElement e : kLoadOrder) {
        const QString p = fieldPrefix(e);
        QFont& f = fonts_[index(e)];
        f.setFamily(required(rs, p + QStringLiteral("Schriftart")).toString());
        f.setBold(required(rs, p + QStringLiteral("SchriftFett")).toBool());
        f.setItalic(required(rs, p + QStringLiteral("SchriftKursiv")).toBool());
        f.setUnderline(required(rs, p + QStringLiteral("SchriftUnterstrichen")).toBool());
        const int size = required(rs, p + QStringLiteral("Schriftgroesse")).toInt();
        if (size > 0)
            f.setPointSize(size);
        colours_[index(e)] = required(rs, p + QStringLiteral("SchriftFarbe")).toString();
    }
}

void ElementFonts::discard() {
    fonts_.fill(QFont());
    colours_.fill(QStringLiteral("0"));
}

PrintFontChoice ElementFonts::element(PrintElement e) const {
    return {fonts_[index(e)], colourFromWindowsRgb(colours_[index(e)])};
}

std::optional<PrintFontChoice> ElementFonts::forKind(std::int16_t kind) const {
    if (kind == PrintFontKind::Default)
        return PrintFontChoice{QFont(), QColor(Qt::black)};
    const std::optional<PrintElement> e = elementOfKind(kind);
    if (!e)
        return std::nullopt;
    return element(*e);
}

} // namespace lexo::publish

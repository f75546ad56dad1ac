#include "ElementFonts.h"

#include "PublishError.h"

#include "jet/Database.h"

namespace lexo::publish {

namespace {

[[noreturn]] void refuseNull(const QString& field) {
    throw PublishError(QStringLiteral("Invalid use of Null: Druckschriften.%1").arg(field));
}

std::optional<database::PrintFontElement> elementOfKind(std::int16_t kind) {
    switch (kind) {
    case PrintFontKind::Note:
        return database::PrintFontElement::Bemerkung;
    case PrintFontKind::Attribute:
        return database::PrintFontElement::Eigenschaft;
    case PrintFontKind::Subject:
        return database::PrintFontElement::Sachgebiet;
    case PrintFontKind::Example:
        return database::PrintFontElement::Beispiel;
    case PrintFontKind::ExampleTranslation:
        return database::PrintFontElement::Beispieluebersetzung;
    case PrintFontKind::UrlOrAttachment:
        return database::PrintFontElement::URL;
    case PrintFontKind::CrossReference:
        return database::PrintFontElement::Querverweis;
    default:
        return std::nullopt;
    }
}

} // namespace

QColor colourFromWindowsRgb(const QString& text) {
    const std::optional<qint64> value = database::windowsValueFromText(text);
    if (!value)
        throw PublishError(QStringLiteral("Type mismatch: colour \"%1\"").arg(text));
    return database::colourFromWindowsValue(*value);
}

void ElementFonts::load(jet::Database& db) {
    using database::PrintFontField;
    const jet::Recordset rs = database::openPrintFontRow(db, jet::RecordsetType::Snapshot);
    const database::PrintFontRow row(rs, &refuseNull);
    // In the one order of the elements; a failure part-way leaves the later ones as they were.
    for (const database::PrintFontElement e : database::kPrintFontElements) {
        // Field by field into the element's font: a Null part-way keeps what was set before it.
        QFont& f = fonts_[index(e)];
        f.setFamily(row.text(e, PrintFontField::Schriftart));
        f.setBold(row.flag(e, PrintFontField::SchriftFett));
        f.setItalic(row.flag(e, PrintFontField::SchriftKursiv));
        f.setUnderline(row.flag(e, PrintFontField::SchriftUnterstrichen));
        const int size = row.value(e, PrintFontField::Schriftgroesse).toInt();
        if (size > 0)
            f.setPointSize(size);
        colours_[index(e)] = row.colour(e);
    }
}

void ElementFonts::discard() {
    fonts_.fill(QFont());
    colours_.fill(QStringLiteral("0"));
}

PrintFontChoice ElementFonts::element(database::PrintFontElement e) const {
    return {fonts_[index(e)], colourFromWindowsRgb(colours_[index(e)])};
}

std::optional<PrintFontChoice> ElementFonts::forKind(std::int16_t kind) const {
    if (kind == PrintFontKind::Default)
        return defaultChoice();
    const std::optional<database::PrintFontElement> e = elementOfKind(kind);
    if (!e)
        return std::nullopt;
    return element(*e);
}

} // namespace lexo::publish

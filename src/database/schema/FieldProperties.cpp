#include "FieldProperties.h"

#include "jet/Database.h"

namespace lexo::database {

namespace {

void setOnListedFields(jet::Database& db, const TableFields& listed, const QString& property,
                       Qt::CaseSensitivity match) {
    for (const QString& field : db.fieldNames(listed.table))
        if (listed.fields.contains(field, match))
            db.setFieldProperty(listed.table, field, property, true);
}

} // namespace

const std::vector<TableFields>& zeroLengthFields() {
    // clang-format off
    static const std::vector<TableFields> fields = {
        {"Woerterbuch", {"Aussprache", "Bemerkung", "Bild", "Klang", "PraefixBegriff"}},
        {"Wortbedeutung", {"Wortbedeutung", "DatabaseName"}},
        {"WortBedBsp", {"Beispiel", "Beispieluebersetzung"}},
        {"Querverweis", {"Querverweis"}},
        {"relWoertWKat", {"KategorieWert"}},
        {"relWortbedWKat", {"KategorieWert"}},
        {"WortbedeutungFlat", {"EigenschaftenZurWortbedeutung", "SachgebieteZurWortbedeutung", "AbkEigenschaftenZurWortbedeutung", "AbkSachgebieteZurWortbedeutung", "Beispiele", "Beispieluebersetzungen"}},
        {"WoerterbuchFlat", {"EigenschaftenZumBegriff", "SachgebieteZumBegriff", "AbkEigenschaftenZumBegriff", "AbkSachgebieteZumBegriff", "Querverweise", "URLs"}},
        {"URL", {"URLName", "URLNotiz"}},
        {"Attachment", {"AttachmentName", "AttachmentNotiz"}},
        {"Sprache", {"UebersetzungVon", "UebersetzungNach", "NewIconPath", "StyleSheetPath", "SteuerzeichenFeld", "SteuerzeichenSatz", "DateFormat", "LautschriftZeichenIpaPhon", "LautschriftZeichenArialUnicode"}},
        {"RegelVarianten", {"VoranStellText", "NachStellText", "ErsetzenText", "ErsetzenZeichenfolge", "ErsetzenDurchZeichenfolge"}},
        {"Autor", {"Autorname", "Copyright", "AutorWebURL", "AutorEMail"}},
    };
    // clang-format on
    return fields;
}

const std::vector<TableFields>& unicodeCompressionFields() {
    // clang-format off
    static const std::vector<TableFields> fields = {
        {"Woerterbuch", {"Begriff", "SortBegriff", "Aussprache", "MetaSuche", "Bemerkung", "DatabaseName"}},
        {"Wortbedeutung", {"Wortbedeutung", "DatabaseName"}},
        {"WortbedBsp", {"Beispiel", "Beispieluebersetzung"}},
        {"WoerterbuchFlat", {"EigenschaftenZumBegriff", "SachgebieteZumBegriff", "AbkEigenschaftenZumBegriff", "AbkSachgebieteZumBegriff", "Querverweise", "URLs"}},
        {"WortbedeutungFlat", {"EigenschaftenZurWortbedeutung", "SachgebieteZurWortbedeutung", "AbkEigenschaftenZurWortbedeutung", "AbkSachgebieteZurWortbedeutung", "Beispiele", "Beispieluebersetzungen"}},
        {"Querverweis", {"Querverweis"}},
        {"Sprache", {"UebersetzungVon", "UebersetzungNach", "Kurzbeschreibung", "Audiopfad", "Sortierreihenfolge", "NewIconPath", "StyleSheetPath", "XMLStyleSheetPath", "LautschriftZeichenIpaPhon", "LautschriftZeichenArialUnicode"}},
    };
    // clang-format on
    return fields;
}

void SetTableProperties(jet::Database& db) {
    for (const TableFields& listed : zeroLengthFields()) {
        // A missing table is an error, never a quiet end of the run.
        if (!db.hasTable(listed.table))
            throw jet::JetError(jet::ErrorCode::ObjectNotFound,
                                QStringLiteral("Table '%1' not found.").arg(listed.table));
        setOnListedFields(db, listed, QStringLiteral("AllowZeroLength"), Qt::CaseInsensitive);
    }
}

void SetUniCodeCompression(jet::Database& db) {
    for (const TableFields& listed : unicodeCompressionFields())
        setOnListedFields(db, listed, QStringLiteral("UnicodeCompression"), Qt::CaseSensitive);
}

} // namespace lexo::database

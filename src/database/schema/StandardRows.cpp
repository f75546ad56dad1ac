#include "StandardRows.h"

#include "TableCatalogue.h"

#include "shell/SharedCodes.h"

#include "jet/Database.h"
#include "jet/Recordset.h"

#include <QStringList>

#include <array>
#include <utility>

namespace lexo::database {

namespace {

QString s(const char* text) {
    return QString::fromLatin1(text);
}

// Appends every row of a resource table to a collection table, field by field.
void copyRows(jet::Database& db, jet::Database& resourceDb, const QString& sourceTable,
              const QString& targetTable, const std::vector<std::pair<QString, QString>>& fields,
              const RowProgress& progress = {}) {
    jet::Recordset source = resourceDb.openRecordset(sourceTable, jet::RecordsetType::ForwardOnly);
    jet::Recordset target = db.openRecordset(targetTable, jet::RecordsetType::Dynaset);
    for (; !source.eof(); source.moveNext()) {
        target.addNew();
        for (const auto& [to, from] : fields)
            target.setValue(to, source.value(from));
        target.update();
        if (progress)
            progress();
    }
}

std::vector<std::pair<QString, QString>> sameNames(std::initializer_list<const char*> names) {
    std::vector<std::pair<QString, QString>> v;
    for (const char* n : names)
        v.emplace_back(s(n), s(n));
    return v;
}

std::vector<std::pair<QString, QString>> calendarFields() {
    std::vector<std::pair<QString, QString>> v;
    for (const TableDef& t : collectionTables()) {
        if (t.name != QLatin1String("WZeit"))
            continue;
        for (const FieldDef& f : t.fields) {
            QString from = f.name;
            if (from == QLatin1String("day_of_week_abbr"))
                from = s("day_of_week_abbreviation");
            else if (from == QLatin1String("month_name_abbr"))
                from = s("month_name_abbreviation");
            v.emplace_back(f.name, from);
        }
    }
    return v;
}

void appendFixedRow(jet::Database& db, const QString& table, const QString& field, const QString& value) {
    jet::Recordset rs = db.openRecordset(table, jet::RecordsetType::Dynaset);
    rs.addNew();
    rs.setValue(field, value); // no abbreviation
    rs.update();
}

QString english(ListLanguage language, const char* table) {
    return s(table) + (language == ListLanguage::English ? s("Englisch") : QString());
}

// The initials the letter filter treats like a letter, by their Windows-1252 codes (which are
// the Unicode code points of these letters).
struct LetterEquivalents {
    char letter;
    std::array<int, 5> codes;
};
constexpr LetterEquivalents kEquivalents[] = {
    {'A', {197, 193, 194, 195, 196}},
    {'C', {199}},
    {'D', {208}},
    {'E', {200, 201, 202, 203}},
    {'I', {204, 205, 206, 207}},
    {'N', {209}},
    {'O', {210, 211, 212, 213, 214}},
    {'U', {217, 218, 219, 220}},
    {'Y', {221}},
};

} // namespace

void ImportStandardKodierungen(jet::Database& db, jet::Database& resourceDb) {
    jet::Transaction t(db);
    copyRows(db, resourceDb, s("StandardKodierungen"), s("Kodierungen"),
             sameNames({"Code", "Codebeschreibung"}));
    t.commit();
}

bool ImportWZeit(jet::Database& db, jet::Database& resourceDb, const RowProgress& progress) {
    if (db.scalar(s("select count(*) from WZeit")).toInt() > 0)
        return false;
    jet::Transaction t(db);
    copyRows(db, resourceDb, s("WZeit"), s("WZeit"), calendarFields(), progress);
    t.commit();
    return true;
}

void ImportStandardEigenschaftenundSachgebiete(jet::Database& db, jet::Database& resourceDb,
                                               std::int16_t kind, ListLanguage language,
                                               const LinkCollectionLists& linkLists) {
    jet::Transaction t(db);
    if (kind == shell::DictionaryKind::Dictionary) {
        copyRows(db, resourceDb, english(language, "WKategorie"), s("WKategorie"),
                 sameNames({"Kategorie", "Abkuerzung"}));
        copyRows(db, resourceDb, english(language, "WSachgebiet"), s("WSachgebiet"),
                 sameNames({"Sachgebiet", "Abkuerzung"}));
    } else {
        appendFixedRow(db, s("WKategorie"), s("Kategorie"), linkLists.favouriteAttribute);
        appendFixedRow(db, s("WKategorie"), s("Kategorie"), linkLists.toCheckAttribute);
        appendFixedRow(db, s("WSachgebiet"), s("Sachgebiet"), linkLists.generalSubject);
    }
    t.commit();
}

void ImportStandardSprachen(jet::Database& db, jet::Database& resourceDb, ListLanguage language) {
    jet::Transaction t(db);
    copyRows(db, resourceDb, english(language, "Standardsprachen"), s("Sprachen"),
             sameNames({"Sprache", "Flagge"}));
    t.commit();
}

void GenerateBuchstabenFilter(jet::Database& db) {
    jet::Transaction t(db);
    jet::Recordset rs = db.openRecordset(s("Buchstaben"), jet::RecordsetType::Dynaset);
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        rs.addNew();
        rs.setValue(s("FilterBuchstabe1"), QString(QLatin1Char(letter)));
        for (const LetterEquivalents& e : kEquivalents) {
            if (e.letter != letter)
                continue;
            for (int i = 0; i < 5 && e.codes[static_cast<size_t>(i)] != 0; ++i)
                rs.setValue(QStringLiteral("FilterBuchstabe%1").arg(i + 2),
                            QString(QChar(e.codes[static_cast<size_t>(i)])));
        }
        rs.update();
    }
    t.commit();
}

ListLanguage listLanguageOf(jet::Database& db) {
    const QVariant german = db.scalar(s("select Anwendungssprache from Sprache"));
    if (german.isNull())
        return ListLanguage::German;
    return german.toBool() ? ListLanguage::German : ListLanguage::English;
}

} // namespace lexo::database

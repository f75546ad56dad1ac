#pragma once

#include <QString>

#include <cstdint>
#include <functional>

namespace lexo::jet {
class Database;
}

namespace lexo::database {

// Called once per copied row of a long copy, so that a window can keep its progress moving.
using RowProgress = std::function<void()>;

// The language of the standard lists: the collection's Anwendungssprache (true German).
enum class ListLanguage { German, English };

// The fixed rows a link collection gets instead of the resource lists.
struct LinkCollectionLists {
    QString favouriteAttribute; // labelTxt 406
    QString toCheckAttribute;   // labelTxt 680
    QString generalSubject;     // labelTxt 405
};

// Each copy appends its rows to db in one transaction: all of them or none.

// Kodierungen from the resource table StandardKodierungen.
void ImportStandardKodierungen(jet::Database& db, jet::Database& resourceDb);
// WZeit from the resource calendar, only while the collection's calendar is empty; true when
// it copied. The two abbreviation fields come from their longer-named sources.
bool ImportWZeit(jet::Database& db, jet::Database& resourceDb, const RowProgress& progress = {});
// WKategorie and WSachgebiet: copies of the resource lists for a dictionary, the fixed rows
// for a link collection.
void ImportStandardEigenschaftenundSachgebiete(jet::Database& db, jet::Database& resourceDb,
                                               std::int16_t kind, ListLanguage language,
                                               const LinkCollectionLists& linkLists);
// Sprachen from Standardsprachen or StandardsprachenEnglisch.
void ImportStandardSprachen(jet::Database& db, jet::Database& resourceDb, ListLanguage language);
// The letter bar: 26 rows A to Z, with the equivalent initials of A, C, D, E, I, N, O, U, Y.
void GenerateBuchstabenFilter(jet::Database& db);

// The language the collection's settings row names; German when it has no row.
ListLanguage listLanguageOf(jet::Database& db);

} // namespace lexo::database

// The data views' first screens and the filter's apply over one and five collections.
#include "large_bench.h"

#include "filter/CollectionFilterStore.h"
#include "jet/Collation.h"
#include "jet/Database.h"
#include "shell/Shared.h"
#include "views/ViewRowModel.h"

#include <QFile>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace lexo;

namespace {

// The first screen as the window reads it: the model made and its first page.
void viewScreen(LargeFile& f, const char* view) {
    views::ViewRowModel model(*f.shared.gDB, QString::fromLatin1(view), views::ViewReading::ByEntryRange);
    model.fetchMore();
    benchmark::DoNotOptimize(model.rowCount());
}

// The same first screen by hand: the joins driven by the sort-key index, one page of rows.
void floorScreen(LargeFile& f, const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(f.handle(), sql, -1, &stmt, nullptr) != SQLITE_OK)
        qFatal("floor: %s", sqlite3_errmsg(f.handle()));
    for (int rows = 0; rows < views::ViewRowModel::kPageSize && sqlite3_step(stmt) == SQLITE_ROW; ++rows)
        for (int c = 0; c < sqlite3_column_count(stmt); ++c)
            benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
    sqlite3_finalize(stmt);
}

struct ViewCase {
    const char* name;
    const char* view;
    const char* floor;
};

const ViewCase kViews[] = {
    {"View1Examples", "ViewBegriffWortbedBsp",
     "SELECT w.ID_Woerterbuch, w.DatabaseName, w.SortBegriff, m.ID_Wortbedeutung, b.ID_WortbedBsp, "
     "w.Begriff, "
     "w.Aussprache, w.Bemerkung, m.Wortbedeutung, b.Beispiel, b.Beispieluebersetzung FROM Woerterbuch w "
     "CROSS JOIN Wortbedeutung m ON m.ID_Woerterbuch = w.ID_Woerterbuch CROSS JOIN WortBedBsp b ON "
     "b.ID_Wortbedeutung = m.ID_Wortbedeutung ORDER BY w.SortBegriff"},
    {"View2EntryAttributes", "ViewBegriffKategorie",
     "SELECT w.ID_Woerterbuch, w.DatabaseName, w.SortBegriff, k.ID_WKategorie, w.Begriff, k.Kategorie, "
     "k.Abkuerzung, r.KategorieWert FROM Woerterbuch w CROSS JOIN relWoertWKat r ON r.ID_Woerterbuch = "
     "w.ID_Woerterbuch CROSS JOIN WKategorie k ON k.ID_WKategorie = r.ID_WKategorie ORDER BY w.SortBegriff"},
    {"View3EntrySubjects", "ViewBegriffSachgebiet",
     "SELECT w.ID_Woerterbuch, w.DatabaseName, w.SortBegriff, s.ID_Sachgebiet, w.Begriff, s.Sachgebiet, "
     "s.Abkuerzung FROM Woerterbuch w CROSS JOIN relWoertSachgebiet r ON r.ID_Woerterbuch = w.ID_Woerterbuch "
     "CROSS JOIN WSachgebiet s ON s.ID_Sachgebiet = r.ID_WSachgebiet ORDER BY w.SortBegriff"},
    {"View4MeaningAttributes", "ViewBegriffWortbedKategorie",
     "SELECT w.ID_Woerterbuch, w.DatabaseName, w.SortBegriff, m.ID_Wortbedeutung, k.ID_WKategorie, "
     "w.Begriff, "
     "m.Wortbedeutung, k.Kategorie, k.Abkuerzung, r.KategorieWert FROM Woerterbuch w CROSS JOIN "
     "Wortbedeutung "
     "m ON m.ID_Woerterbuch = w.ID_Woerterbuch CROSS JOIN relWortbedWKat r ON r.ID_Wortbedeutung = "
     "m.ID_Wortbedeutung CROSS JOIN WKategorie k ON k.ID_WKategorie = r.ID_WKategorie ORDER BY "
     "w.SortBegriff"},
    {"View5MeaningSubjects", "ViewBegriffWortbedSachgebiet",
     "SELECT w.ID_Woerterbuch, w.DatabaseName, w.SortBegriff, m.ID_Wortbedeutung, s.ID_Sachgebiet, "
     "w.Begriff, "
     "m.Wortbedeutung, s.Sachgebiet, s.Abkuerzung FROM Woerterbuch w CROSS JOIN Wortbedeutung m ON "
     "m.ID_Woerterbuch = w.ID_Woerterbuch CROSS JOIN relWortbedSachgebiet r ON r.ID_Wortbedeutung = "
     "m.ID_Wortbedeutung CROSS JOIN WSachgebiet s ON s.ID_Sachgebiet = r.ID_Sachgebiet ORDER BY "
     "w.SortBegriff"},
    {"View9CrossReferences", "ViewBegriffQuerverweise",
     "SELECT w.ID_Woerterbuch, w.DatabaseName, w.SortBegriff, q.ID_Querverweis, w.Begriff, q.Querverweis "
     "FROM "
     "Woerterbuch w CROSS JOIN Querverweis q ON q.ID_Woerterbuch = w.ID_Woerterbuch ORDER BY w.SortBegriff"},
};

const bool viewPaths = [] {
    for (const ViewCase& c : kViews)
        addLargePath({std::string(c.name) + "FirstScreen", [c](LargeFile& f) { viewScreen(f, c.view); },
                      [c](LargeFile& f) { floorScreen(f, c.floor); }});
    return true;
}();

// View 10 (entries without meanings) by hand: the ids of the entries without a meaning row, from
// a merge of the two id indexes, and those of meanings without text; then the view's joins for
// those ids alone, in the order of the sort key.
void floorWithoutMeaning(LargeFile& f) {
    std::string ids;
    const auto collect = [&](const char* sql) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(f.handle(), sql, -1, &stmt, nullptr) != SQLITE_OK)
            qFatal("floor: %s", sqlite3_errmsg(f.handle()));
        while (sqlite3_step(stmt) == SQLITE_ROW)
            ids += (ids.empty() ? "" : ",") + std::to_string(sqlite3_column_int64(stmt, 0));
        sqlite3_finalize(stmt);
    };
    collect(
        "SELECT ID_Woerterbuch FROM Woerterbuch EXCEPT SELECT ID_Woerterbuch FROM Wortbedeutung ORDER BY 1");
    collect("SELECT ID_Woerterbuch FROM Wortbedeutung WHERE Wortbedeutung IS NULL");
    if (ids.empty())
        return;
    floorScreen(f, ("SELECT w.ID_Woerterbuch, w.DatabaseName, w.SortBegriff, m.ID_Wortbedeutung, w.Begriff, "
                    "w.Aussprache, w.Bemerkung, m.Wortbedeutung FROM Woerterbuch w LEFT JOIN Wortbedeutung m "
                    "ON m.ID_Woerterbuch = w.ID_Woerterbuch WHERE w.ID_Woerterbuch IN (" +
                    ids + ") AND m.Wortbedeutung IS NULL ORDER BY w.SortBegriff")
                       .c_str());
}

const bool withoutMeaning = addLargePath({
    "View10WithoutMeaningFirstScreen",
    [](LargeFile& f) { viewScreen(f, "ViewBegriffOhneWortBedeutung"); },
    floorWithoutMeaning,
});

// The picture box applied: every entry of every collection tested.
void applyPicture(LargeFile& f, const QStringList& further) {
    filter::FilterState picture;
    picture.setChecked(filter::FilterCheck::Picture, true);
    filter::CollectionFilterStore store(*f.shared.gDB, further);
    qint64 steps = 0;
    store.setProgress([&](qint64, qint64) { ++steps; });
    store.applySelection(picture);
    benchmark::DoNotOptimize(steps);
}

void exec(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        qFatal("floor: %s: %s", sql, sqlite3_errmsg(db));
}

// The ids go into the file's own list; in a copy, into a temporary list of the floor's
// connection: the program's connection keeps the copies it wrote read-locked while its word
// list reads on.
void floorPicture(sqlite3* db, const char* list = "FilterSelektion1") {
    const QByteArray l(list);
    exec(db, "BEGIN");
    exec(db, ("DELETE FROM " + l).constData());
    floorRows(db, ("INSERT INTO " + l +
                   " SELECT ID_Woerterbuch FROM Woerterbuch WHERE Bild IS NOT NULL AND Bild <> ''")
                      .constData());
    exec(db, "COMMIT");
}

const bool filterOne = addLargePath({
    "FilterApplyPicture1",
    [](LargeFile& f) { applyPicture(f, {}); },
    [](LargeFile& f) { floorPicture(f.handle()); },
});

// The floor reads the copies through connections of its own.
std::vector<sqlite3*> copyFloors;

const bool filterFive = addLargePath({
    "FilterApplyPicture5",
    [](LargeFile& f) { applyPicture(f, furtherCopies(f, 4)); },
    [](LargeFile& f) {
        floorPicture(f.handle());
        for (sqlite3* db : copyFloors)
            floorPicture(db, "temp.Ids");
    },
    [](LargeFile& f) {
        for (sqlite3* db : copyFloors)
            sqlite3_close(db);
        copyFloors.clear();
        for (const QString& path : furtherCopies(f, 4)) {
            sqlite3* db = nullptr;
            sqlite3_open_v2(qPrintable(path), &db, SQLITE_OPEN_READWRITE, nullptr);
            jet::registerCollation(db, QString());
            exec(db, "CREATE TEMP TABLE Ids (ID_Woerterbuch INTEGER)");
            copyFloors.push_back(db);
        }
    },
});

} // namespace

QStringList furtherCopies(const LargeFile& f, int count) {
    QStringList paths;
    for (int i = 1; i <= count; ++i) {
        QString path = f.path;
        path.insert(path.lastIndexOf(QLatin1Char('.')), QStringLiteral("-copy%1").arg(i));
        if (!QFile::exists(path) && !QFile::copy(f.path, path))
            qFatal("cannot copy %s", qPrintable(f.path));
        paths << path;
    }
    return paths;
}

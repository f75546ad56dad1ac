// The first open of a collection that holds none of the program's indexes (another program
// dropped them, or an older version never made them): File/Open to the first page, beside the
// index statements alone on the same file.
#include "large_bench.h"
#include "large_collection.h"

#include "database/open/MissingIndexes.h"
#include "database/open/SchemaReference.h"
#include "database/schema/SearchIndexes.h"
#include "jet/Collation.h"
#include "jet/Database.h"
#include "jet/TextIndex.h"
#include "shell/Shared.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <map>
#include <memory>

using namespace lexo;

namespace {

void exec(sqlite3* db, const QString& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK)
        qFatal("%s: %s", qPrintable(sql.left(80)), error ? error : "");
}

// Beside the cache, removed at the end of the run; the files are as large as the collection.
std::unique_ptr<QTemporaryDir> folder;
std::map<int, QString> strippedFiles;

QString folderPath(const QString& beside) {
    if (!folder) {
        folder = std::make_unique<QTemporaryDir>(QFileInfo(beside).absolutePath() +
                                                 QStringLiteral("/work-XXXXXX"));
        if (!folder->isValid())
            qFatal("cannot make a working folder beside %s", qPrintable(beside));
    }
    return folder->path();
}

QString openedPath(const LargeFile& f) {
    return folderPath(f.cachedPath) + QStringLiteral("/first-open-%1.lxd").arg(f.entries);
}

// The collection with its search indexes and its CREATE INDEX indexes dropped, recording the
// path it is opened at (its move is not what is measured). Made once per run.
const QString& strippedFile(const LargeFile& f) {
    QString& path = strippedFiles[f.entries];
    if (!path.isEmpty())
        return path;
    path = folderPath(f.cachedPath) + QStringLiteral("/stripped-%1.lxd").arg(f.entries);
    if (!QFile::copy(largeCollection(f.entries), path))
        qFatal("cannot copy the cached collection");
    jet::Database::open(path)->dropTextIndexes();
    sqlite3* db = nullptr;
    sqlite3_open_v2(qPrintable(path), &db, SQLITE_OPEN_READWRITE, nullptr);
    jet::registerCollation(db, QString());
    QStringList names;
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT name FROM sqlite_schema WHERE type = 'index' AND sql IS NOT NULL AND "
                       "substr(name, 1, 6) <> '__jet_'",
                       -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW)
        names << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    exec(db, QStringLiteral("BEGIN"));
    for (const QString& name : names)
        exec(db, QStringLiteral("DROP INDEX \"%1\"").arg(name));
    exec(db, QStringLiteral("DELETE FROM __jet_settings WHERE key = 'TextIndexLayout'"));
    exec(db, QStringLiteral("UPDATE Info SET DBPath = '%1'").arg(openedPath(f)));
    exec(db, QStringLiteral("COMMIT"));
    sqlite3_close(db);
    return path;
}

void freshCopy(LargeFile& f) {
    closeLargeFile();
    const QString target = openedPath(f);
    QFile::remove(target);
    if (!QFile::copy(strippedFile(f), target))
        qFatal("cannot copy the stripped collection");
}

const bool firstOpen = addLargePath({
    "FirstOpenWithoutIndexes",
    [](LargeFile& f) {
        openAsTheProgram(f.shared, openedPath(f));
        closeLargeFile();
    },
    // The index statements alone: the program's CREATE INDEX statements, then each search index
    // made and filled from its table in one statement per column (FTS5's own rebuild took longer).
    [](LargeFile& f) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(qPrintable(openedPath(f)), &db, SQLITE_OPEN_READWRITE, nullptr);
        jet::registerCollation(db, QString());
        // The page cache and temporary store of the program's connections: an index sorts its
        // keys in them.
        exec(db, QStringLiteral("PRAGMA cache_size = -65536"));
        exec(db, QStringLiteral("PRAGMA temp_store = FILE"));
        exec(db, QStringLiteral("BEGIN"));
        for (const jet::SchemaEntry& index : database::SchemaReference::instance().indexes())
            exec(db, index.sql);
        for (const jet::TextIndexLayout& indexed : database::searchIndexedTables()) {
            for (const QString& sql : jet::textIndexStatements(indexed))
                exec(db, sql);
            for (const QString& column : indexed.columns) {
                const QString table = jet::textIndexTable(indexed.table, column);
                // Each value with the end mark the index keeps after it.
                exec(db, QStringLiteral("INSERT INTO \"%1\" (rowid, \"%2\") SELECT rowid, \"%2\" || "
                                        "char(65533) FROM \"%3\"")
                             .arg(table, column, indexed.table));
            }
        }
        exec(db, QStringLiteral("COMMIT"));
        sqlite3_close(db);
    },
    {},
    freshCopy,
    // Both leave every index of the program in the file.
    [](LargeFile& f) {
        const auto db = jet::Database::open(openedPath(f), jet::OpenMode::ReadOnly);
        if (!database::missingIndexes(*db).empty())
            qFatal("an index is missing after the open");
        for (const jet::TextIndexLayout& indexed : database::searchIndexedTables())
            if (!db->hasTextIndex(indexed))
                qFatal("a search index is missing after the open");
    },
});

} // namespace

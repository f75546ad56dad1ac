#include "Collation.h"
#include "Database.h"
#include "FileOps.h"
#include "JetFunctions.h"
#include "Statement.h"
#include "TextIndex.h"

#include <QFileInfo>

#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace lexo::jet {

namespace {

struct Connection {
    sqlite3* db = nullptr;
    ~Connection() { sqlite3_close_v2(db); }
};

void openConnection(Connection& c, const QString& path, int flags) {
    const QByteArray native = path.toUtf8();
    if (sqlite3_open_v2(native.constData(), &c.db, flags, nullptr) != SQLITE_OK)
        throw JetError(
            ErrorCode::CannotOpen,
            QStringLiteral("Cannot open '%1': %2").arg(path, QString::fromUtf8(sqlite3_errmsg(c.db))));
    sqlite3_extended_result_codes(c.db, 1);
}

struct SchemaObject {
    QString type, name, sql;
};

// The collation recorded in the file, when its settings can still be read.
QString recordedIcuLocale(sqlite3* db) {
    try {
        Statement s(db, QStringLiteral("SELECT value FROM __jet_settings WHERE key = 'SortOrder'"));
        if (s.step())
            return QString::fromLatin1(sortOrderForJetLocale(s.columnText(0)).icuLocale);
    } catch (const JetError&) {
        // No readable settings table: the default sort order serves.
    }
    return {};
}

class TableCopier {
public:
    TableCopier(sqlite3* from, sqlite3* to, RepairReport& report) : from_(from), to_(to), report_(report) {}

    void copy(const QString& table) {
        const QString quoted = quoteIdentifier(table);
        int columns = 0;
        {
            Statement probe(from_, QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(quoted));
            columns = probe.columnCount();
        }
        QStringList marks;
        for (int i = 0; i <= columns; ++i)
            marks << QStringLiteral("?%1").arg(i + 1);
        Statement insert(to_, QStringLiteral("INSERT INTO %1 (rowid, %2) VALUES (%3)")
                                  .arg(quoted, columnList(table), marks.join(QLatin1Char(','))));
        Statement read(
            from_, QStringLiteral("SELECT rowid, * FROM %1 WHERE rowid >= ?1 ORDER BY rowid").arg(quoted));
        qint64 next = std::numeric_limits<qint64>::min();
        bool damaged = false;
        for (int attempts = 0; attempts < 4096; ++attempts) {
            read.reset();
            read.bindInt64(1, next);
            const int rc = copyRun(read, insert, columns, next);
            if (rc == SQLITE_DONE)
                break;
            damaged = true;
            // Skip over what cannot be read: ever larger steps past the last good row.
            const qint64 step = qint64(1) << std::min(attempts, 40);
            next += step;
        }
        if (damaged)
            report_.problems << QStringLiteral("Table %1: unreadable rows were skipped.").arg(table);
    }

private:
    sqlite3* from_;
    sqlite3* to_;
    RepairReport& report_;

    QString columnList(const QString& table) {
        QStringList names;
        Statement s(from_, QStringLiteral("SELECT name FROM pragma_table_info(?1)"));
        s.bindText(1, table);
        while (s.step())
            names << quoteIdentifier(s.columnText(0));
        return names.join(QLatin1Char(','));
    }

    int copyRun(Statement& read, Statement& insert, int columns, qint64& next) {
        for (;;) {
            const int rc = sqlite3_step(read.get());
            if (rc != SQLITE_ROW)
                return rc;
            insert.reset();
            for (int i = 0; i <= columns; ++i)
                sqlite3_bind_value(insert.get(), i + 1, sqlite3_column_value(read.get(), i));
            try {
                insert.run();
                ++report_.rowsCopied;
            } catch (const JetError& e) {
                insert.reset();
                report_.problems << QStringLiteral("A row was not copied: %1").arg(e.message());
            }
            next = sqlite3_column_int64(read.get(), 0) + 1;
        }
    }
};

} // namespace

RepairReport repairDatabase(const QString& sourcePath, const QString& targetPath) {
    if (QFileInfo::exists(targetPath))
        throw JetError(ErrorCode::ObjectExists,
                       QStringLiteral("Database '%1' already exists.").arg(targetPath));
    if (!isSqliteFile(sourcePath))
        throw JetError(
            ErrorCode::NotADatabase,
            QStringLiteral("'%1' is not a database in a format this program recognises.").arg(sourcePath));
    RepairReport report;
    const QString temp = temporaryBeside(targetPath, "repair");
    removeStaleFile(temp);
    try {
        Connection from;
        openConnection(from, sourcePath, SQLITE_OPEN_READONLY);
        registerJetFunctions(from.db);
        registerCollation(from.db, recordedIcuLocale(from.db));
        report.problems = integrityProblemsOf(from.db);
        std::vector<SchemaObject> objects;
        {
            Statement s(from.db,
                        QStringLiteral("SELECT type, name, sql FROM sqlite_schema WHERE sql IS NOT NULL "
                                       "AND name NOT LIKE 'sqlite~_%' ESCAPE '~' ORDER BY rowid"));
            // A text index is not copied: it is built again from the copied rows at the next open.
            while (s.step())
                if (!isTextIndexName(s.columnText(1)))
                    objects.push_back({s.columnText(0), s.columnText(1), s.columnText(2)});
        }
        Connection to;
        openConnection(to, temp, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        registerJetFunctions(to.db);
        registerCollation(to.db, recordedIcuLocale(from.db));
        Statement(to.db, QStringLiteral("BEGIN")).run();
        TableCopier copier(from.db, to.db, report);
        for (const auto& o : objects) {
            if (o.type != QLatin1String("table"))
                continue;
            Statement(to.db, o.sql).run();
            if (!o.sql.contains(QLatin1String("VIRTUAL TABLE"), Qt::CaseInsensitive))
                copier.copy(o.name);
        }
        for (const auto& o : objects) {
            if (o.type == QLatin1String("table"))
                continue;
            try {
                Statement(to.db, o.sql).run();
            } catch (const JetError& e) {
                report.problems << QStringLiteral("%1 %2 not rebuilt: %3").arg(o.type, o.name, e.message());
            }
        }
        try {
            Statement seq(from.db, QStringLiteral("SELECT name, seq FROM sqlite_sequence"));
            while (seq.step()) {
                Statement put(
                    to.db, QStringLiteral("UPDATE sqlite_sequence SET seq = max(seq, ?2) WHERE name = ?1"));
                put.bindText(1, seq.columnText(0));
                put.bindInt64(2, seq.columnInt64(1));
                put.run();
            }
        } catch (const JetError&) {
            // No counters in the file, or their table is unreadable: max(rowid) serves then.
        }
        Statement(to.db, QStringLiteral("COMMIT")).run();
        sqlite3_close_v2(to.db);
        to.db = nullptr;
        replaceFile(temp, targetPath);
    } catch (...) {
        removeStaleFile(temp);
        throw;
    }
    return report;
}

} // namespace lexo::jet

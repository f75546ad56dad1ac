#pragma once

#include "JetError.h"
#include "Params.h"
#include "PrefixBounds.h"
#include "Recordset.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct sqlite3;

namespace lexo::jet {

class QueryDef;
struct TextIndexLayout;

enum class OpenMode { ReadWrite, ReadOnly };

// One entry of the file's schema table, as stored: type "table", "view", "index" or "trigger".
struct SchemaEntry {
    QString type;
    QString name;
    QString table; // the table an index or trigger belongs to
    QString sql;
};

// The properties Jet kept on a field that callers set and read (AllowZeroLength, Required,
// UnicodeCompression, Caption, ...); kept in a metadata table of the file.
struct FieldProperty {
    QString table;
    QString field;
    QString name;
    QVariant value;
};

// An index the layer's callers keep on a table beyond those of its definition; condition (SQLite
// text over the table's own columns) makes it a partial index of the rows it holds.
struct IndexDefinition {
    QString table;
    QString name;
    QStringList fields;
    QString condition;
};

// One open collection file (or the resource database): a connection with Jet's functions,
// collation, foreign keys and saved-query catalogue. Not copyable; one per open file, used from
// one thread at a time.
class Database {
public:
    // Creates a new, empty file; refuses when the path exists. sortOrderLocale is the old
    // engine's locale string (";LANGID=0x0409;CP=1252;COUNTRY=0" for General).
    static std::unique_ptr<Database> create(const QString& path, const QString& sortOrderLocale = {});
    // Opens an existing file; refuses a file that is not SQLite or not readable.
    static std::unique_ptr<Database> open(const QString& path, OpenMode mode = OpenMode::ReadWrite);
    // Opens the file only when no other program has it open, nullptr otherwise. The test and
    // the lock are one step, so two programs opening at once cannot both find the file unused;
    // the connection keeps the file to itself until shareUse().
    static std::unique_ptr<Database> openUnused(const QString& path, OpenMode mode = OpenMode::ReadWrite);
    // After openUnused: other programs may open the file too, and see it in use.
    void shareUse();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    QString path() const;
    bool isReadOnly() const;

    // Runs one Jet statement; returns the number of rows it changed.
    int execute(const QString& jetSql, const Params& params = {});
    // Opens a table by name, a saved query by name, or a Jet SELECT text.
    Recordset openRecordset(const QString& source, RecordsetType type = RecordsetType::Dynaset,
                            const Params& params = {});
    // The same, but run only when a method first needs its rows: then it stands on the first row
    // that findCriteria matches, or past its last row when none does or findCriteria is empty
    // (on no row when it has none). For a recordset handed on that is often never read.
    Recordset openRecordsetOnUse(const QString& source, RecordsetType type, const QString& findCriteria,
                                 const Params& params = {});
    // The first column of the first row, or a null QVariant when there is no row.
    QVariant scalar(const QString& jetSql, const Params& params = {});
    qint64 lastInsertId() const;

    // Transactions nest as savepoints; a Transaction guard is the usual way to use them.
    void beginTrans();
    void commitTrans();
    void rollback();
    bool inTransaction() const;

    // Saved queries: names match without regard to case; text is stored exactly as given.
    void createQueryDef(const QString& name, const QString& jetSql);
    void deleteQueryDef(const QString& name);
    bool hasQueryDef(const QString& name) const;
    QStringList queryDefNames() const; // in creation order
    QString queryDefText(const QString& name) const;
    void setQueryDefText(const QString& name, const QString& jetSql);
    // A scratch query's new text for this connection only: the file keeps the text it has, so
    // the many rewrites of a scratch query neither write nor wait for readers of the file.
    void setScratchQueryText(const QString& name, const QString& jetSql);
    QueryDef queryDef(const QString& name);
    // Whether a saved query's text is the one read from the file (not written by this program
    // since the open); such a text may name no other file.
    bool queryDefFromFile(const QString& name) const;
    // Runs the program's own text under a name from now on, whatever the file holds there; the
    // file's row is rewritten only when the program next sets the text.
    void useProgramQueryText(const QString& name, const QString& jetSql);

    // Creates the index when the file has none of that name; false when it had one or the file
    // is open read-only.
    bool ensureIndex(const IndexDefinition& index);
    // Makes an index from its SQL as SQLite keeps it in the schema table (an index the program's
    // own code made elsewhere, never one read from a file), so that it matches that form exactly.
    void createIndexAsMade(const SchemaEntry& index);

    // Substring indexes of text columns (TextIndex.h). Whether the file holds the layer's index
    // of the indexed table, complete and not marked damaged.
    bool hasTextIndex(const TextIndexLayout& indexed) const;
    // For each table, in one read of the schema: the changes waiting, or -1 where the file does
    // not hold its index (hasTextIndex false).
    std::vector<qint64> textIndexBacklogs(const std::vector<TextIndexLayout>& layouts) const;
    // Makes the index afresh (an earlier one of the table is dropped) and fills it from the
    // table's rows in steps, in one transaction; progress gets the rows done and their total.
    void buildTextIndex(const TextIndexLayout& indexed,
                        const std::function<void(qint64, qint64)>& progress = {});
    // Folds up to limit logged changes (0: all) into the indexes of the file; returns how many
    // still wait. Does nothing on a read-only file, inside a transaction, or while another
    // program writes the file (it does not wait for it).
    qint64 foldTextChanges(qint64 limit = 0);
    // The changes waiting, of one table or (empty) of all.
    qint64 pendingTextChanges(const QString& table = {}) const;
    // How many rows of the table its index of the column names for an index query
    // (textMatchQuery), counted up to limit; nullopt when the column has no index in use. Rows
    // changed since the index took the changes in are not counted.
    std::optional<qint64> textIndexRows(const QString& table, const QString& column, const QString& query,
                                        qint64 limit) const;
    // The index query for a text of two characters, which has no run of three of its own: every
    // run of the column's index that begins with the two in any case form, each a phrase of
    // the query (TextIndex.h). Nullopt when the column has no index in use, the text is not
    // two characters the index can stand for, or the runs name more than maxRows rows in all.
    std::optional<QString> shortTextMatchQuery(const QString& table, const QString& column,
                                               const QString& literal, qint64 maxRows) const;
    // After an index failed: this connection's statements read without indexes from now on, and
    // a writable file is marked, so that its next open builds them again.
    void stopUsingTextIndexes();
    bool usesTextIndexes() const;
    // The stamp of the search-index layout recorded in the file ("" when it has none), and its
    // record once the indexes are built to a layout.
    QString textIndexLayout() const;
    void recordTextIndexLayout(const QString& stamp);
    // Drops every object of the layer's text indexes, whatever their layout, in one transaction.
    void dropTextIndexes();

    // Ascending, up to most + 1 values of table.field that no row of other.otherField holds
    // (an anti-join): both columns are read once side by side, through their indexes where they
    // have them, instead of one look-up per row.
    std::vector<qint64> keysWithoutMatch(const QString& table, const QString& field, const QString& other,
                                         const QString& otherField, qint64 most) const;

    // The value of table.field at place position (from 0) of its ascending order in the field's
    // collation, Nulls left out; nullopt when fewer rows hold one. Read through the field's index.
    std::optional<QVariant> valueAtPlace(const QString& table, const QString& field, qint64 position) const;

    // Schema, without regard to case.
    bool hasTable(const QString& name) const;
    QStringList tableNames() const; // user tables, not the layer's own
    QStringList fieldNames(const QString& table) const;
    bool hasField(const QString& table, const QString& field) const;
    void setFieldProperty(const QString& table, const QString& field, const QString& name,
                          const QVariant& value);
    QVariant fieldProperty(const QString& table, const QString& field, const QString& name) const;

    // Further files read beside this one (ATTACH, read-only); alias is used as the schema name in
    // SQL. The further collections that `IN 'file'` of the program's own statements names are
    // attached on demand, writable.
    void attach(const QString& path, const QString& alias);
    void detach(const QString& alias);
    QStringList attachedAliases() const;

    // Sort order: the one in effect, and a change staged for the next compaction.
    QString sortOrderLocale() const;
    // The key range of the file's collation that holds every text starting with prefix, so that
    // an index can narrow a prefix search; nullopt where the collation gives none.
    std::optional<KeyRange> prefixRange(const QString& prefix) const;
    void stageSortOrder(const QString& jetLocale);
    // The staged order, "" when none is staged.
    QString stagedSortOrderLocale() const;
    // Whether the file's indexes of text columns may be in another order than the collation in
    // effect: the file records another collation (rule, ICU version) or none.
    bool collatedIndexesStale() const;
    // Rebuilds those indexes one at a time, step called after each, in one transaction, and
    // records the collation in effect.
    void rebuildCollatedIndexes(const std::function<void()>& step = {});

    // A consistent copy of the open file through SQLite's backup API.
    void backupTo(const QString& targetPath) const;

    // Every object of the file's schema, read without running any of them.
    std::vector<SchemaEntry> schemaObjects() const;
    // Triggers of the file other than the field-rule triggers this layer makes.
    QStringList foreignTriggers() const;
    // A statement step that runs longer than this is ended with ErrorCode::Interrupted; 0 for
    // no limit. Connections start with a limit of two minutes.
    int statementTimeLimit() const;
    void setStatementTimeLimit(int milliseconds);
    // Called from inside every long statement of this connection, every few thousand of its
    // steps, so that a window can repaint while one statement runs; it must not use this
    // connection. Empty for none.
    void setWhileRunning(std::function<void()> call);

    // Integrity check of the open file; empty when sound, else the problems found.
    QStringList integrityProblems() const;

    // Raw handle for the layer's own code (functions, statements); never used outside jet.
    sqlite3* handle() const;

    struct Impl; // the layer's own; defined in DatabaseImpl.h

private:
    explicit Database(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
    friend class QueryDef;
    friend class Recordset;
    friend class BulkInsert;
    friend class RepeatedWrite;
};

// Compacts a closed file in place (VACUUM: the same file, its links and inode kept), after
// an integrity check. A staged sort order is applied (REINDEX). On any failure the file stays
// as it was and JetError is thrown. A file another program holds open is left alone
// (ErrorCode::DatabaseLocked).
// whileRunning, when given, is called now and then while the file is rewritten.
void compactDatabase(const QString& path, const std::function<void()>& whileRunning = {});
// Compacts into a new file; the source stays.
void compactDatabaseTo(const QString& sourcePath, const QString& targetPath);
// What a repair did: rows copied, and what it found damaged or could not rebuild.
struct RepairReport {
    qint64 rowsCopied = 0;
    QStringList problems;
};
// Copies every readable row of a damaged file into a new file at targetPath (refused when
// it exists); the schema is rebuilt, unreadable rows are skipped and named in the report.
RepairReport repairDatabase(const QString& sourcePath, const QString& targetPath);
// True when the file starts with the SQLite header; false for other files.
bool isSqliteFile(const QString& path);

// Sets a connection's statement time limit for a scope and gives the earlier one back.
class StatementTimeLimit {
public:
    StatementTimeLimit(Database& db, int milliseconds) : db_(db), previous_(db.statementTimeLimit()) {
        db_.setStatementTimeLimit(milliseconds);
    }
    ~StatementTimeLimit() { db_.setStatementTimeLimit(previous_); }
    StatementTimeLimit(const StatementTimeLimit&) = delete;
    StatementTimeLimit& operator=(const StatementTimeLimit&) = delete;

private:
    Database& db_;
    int previous_;
};

// Rolls back in its destructor unless committed.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Database& db_;
    bool done_ = false;
};

} // namespace lexo::jet

#pragma once

#include <QString>
#include <QVariant>

#include <list>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace lexo::jet {

// Quotes an identifier for SQLite ("a""b"); the only way names reach SQL text.
QString quoteIdentifier(const QString& name);
// Quotes a value as an SQL string literal; used only for texts that must stay in SQL (trigger messages).
QString quoteLiteral(const QString& text);

// Throws the JetError for an SQLite result code, with the engine's message and the SQL text.
[[noreturn]] void throwSqliteError(sqlite3* db, int rc, const QString& sql);
// Throws when rc is not SQLITE_OK.
void checkSqlite(sqlite3* db, int rc, const QString& sql);

// How long the statement step now running on this thread has run, in milliseconds; 0 when none.
qint64 runningStepMs();

// One prepared statement; finalized in the destructor. Move-only.
class Statement {
public:
    Statement() = default;
    Statement(sqlite3* db, const QString& sql);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool valid() const { return stmt_ != nullptr; }
    sqlite3_stmt* get() const { return stmt_; }
    const QString& sql() const { return sql_; }

    int parameterCount() const;
    // QVariant to SQLite: null/invalid -> NULL, bool -> -1/0 as Jet stored it, integers, doubles,
    // QDate/QDateTime -> ISO-8601 text, QByteArray -> blob, anything else -> text.
    void bind(int index, const QVariant& value);
    void bindNull(int index);
    void bindInt64(int index, qint64 value);
    void bindText(int index, const QString& value);
    // Steps once: true when a row is there, false when done; throws on failure.
    bool step();
    // Runs to completion (for statements without rows or whose rows are not wanted).
    void run();
    void reset();
    void clearBindings();

    int columnCount() const;
    QString columnName(int index) const;
    QVariant column(int index) const;
    qint64 columnInt64(int index) const;
    QString columnText(int index) const;
    bool columnIsNull(int index) const;

    void finalize();

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
    QString sql_;
};

// Prepared statements kept by their SQLite text, least recently used dropped first. A
// statement is taken out while in use, so two users never share one.
class StatementCache {
public:
    explicit StatementCache(sqlite3* db, std::size_t capacity = 128);
    Statement acquire(const QString& sql);
    void release(Statement&& statement);
    void clear();
    void setDb(sqlite3* db) { db_ = db; }

private:
    sqlite3* db_;
    std::size_t capacity_;
    std::list<Statement> lru_; // front = most recent
    std::unordered_multimap<QString, std::list<Statement>::iterator> index_;
};

} // namespace lexo::jet

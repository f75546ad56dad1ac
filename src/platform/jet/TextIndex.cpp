#include "TextIndex.h"

#include "Database.h"
#include "DatabaseImpl.h"
#include "JetLike.h"
#include "Statement.h"

#include <QCryptographicHash>
#include <QSet>

#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <vector>

namespace lexo::jet {

namespace {

const QString kPrefix = QStringLiteral("__jet_text");
const QString kDamagedKey = QStringLiteral("TextIndexDamaged:");
const QString kLayoutKey = QStringLiteral("TextIndexLayout");
// Rows of the table read into the index per statement while it is built.
constexpr qint64 kBuildStep = 20000;
// More three-character runs than this narrow no further; longer texts use runs spread over them.
constexpr int kMaxRuns = 12;
// Every value goes into the index with this character after it, so that the last two
// characters of a text make a run of their own: a two-character text is then found among the
// runs it begins. It is the replacement character, which no searched text holds (see below);
// where a value holds one, its runs only name a row more for the Like to test.
constexpr char32_t kEndMark = 0xFFFD;
const QString kMarkedValue = QStringLiteral("?2 || char(65533)");
// The last character: a run that begins with two given ones lies between them and it.
constexpr char32_t kLastChar = 0x10FFFF;

QString tableKey(const TextIndexLayout& indexed) {
    return indexed.table + QLatin1Char('\x1f') + indexed.key + QLatin1Char('\x1f') +
           indexed.columns.join(QLatin1Char('\x1f'));
}

QString triggerName(const QString& table, QChar kind) {
    return QStringLiteral("__jet_text:%1:%2").arg(table, kind);
}

QString quotedList(const QStringList& names, const QString& prefix = {}) {
    QStringList out;
    for (const QString& n : names)
        out << prefix + quoteIdentifier(n);
    return out.join(QStringLiteral(", "));
}

QString quotedPhrase(QString text) {
    text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString phrase(const char32_t* chars) {
    return quotedPhrase(QString::fromUcs4(chars, 3));
}

// Characters the index can stand for: the Like gives malformed bytes U+FFFD, which is also the
// end mark, and SQLite reads U+FFFE and U+FFFF as it.
bool indexable(const QList<uint>& chars) {
    return std::none_of(chars.begin(), chars.end(),
                        [](uint c) { return c == kEndMark || c == 0 || c == 0xFFFE || c == 0xFFFF; });
}

// Every case form of one three-character run, as alternatives of the index query.
QString runQuery(const char32_t* run) {
    const std::vector<char32_t> a = likeForms(run[0]), b = likeForms(run[1]), c = likeForms(run[2]);
    QStringList alternatives;
    for (char32_t x : a)
        for (char32_t y : b)
            for (char32_t z : c) {
                const char32_t chars[3] = {x, y, z};
                alternatives << phrase(chars);
            }
    return QLatin1Char('(') + alternatives.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

} // namespace

bool isTextIndexName(const QString& name) {
    return name.startsWith(kPrefix, Qt::CaseInsensitive);
}

// The 2 names the index whose values carry the end mark: an index under the earlier name lacks
// it, so a file holding one has another layout and gets its indexes afresh.
QString textIndexTable(const QString& table, const QString& column) {
    return QStringLiteral("__jet_text2_%1_%2").arg(table, column);
}

QString textChangeTable(const QString& table) {
    return QStringLiteral("__jet_textlog_%1").arg(table);
}

// The change table keeps, per row id, whether the index holds the row and the values it holds
// for it: the first values since the last fold, so a later write of the same row keeps them.
// Values are compared as stored (BINARY): the collation would take a case change for none.
QStringList textIndexStatements(const TextIndexLayout& indexed) {
    QStringList out;
    const QString table = quoteIdentifier(indexed.table);
    const QString key = quoteIdentifier(indexed.key);
    for (const QString& column : indexed.columns)
        out << QStringLiteral("CREATE VIRTUAL TABLE %1 USING fts5(%2, content=%3, content_rowid=%4, "
                              "tokenize='trigram case_sensitive 1', detail=none, columnsize=0)")
                   .arg(quoteIdentifier(textIndexTable(indexed.table, column)), quoteIdentifier(column),
                        quoteLiteral(indexed.table), quoteLiteral(indexed.key));
    const QString log = quoteIdentifier(textChangeTable(indexed.table));
    out << QStringLiteral("CREATE TABLE %1 (id INTEGER PRIMARY KEY, indexed INTEGER NOT NULL, %2)")
               .arg(log, quotedList(indexed.columns));
    QStringList changed{QStringLiteral("OLD.%1 IS NOT NEW.%1").arg(key)};
    for (const QString& column : indexed.columns)
        changed << QStringLiteral("OLD.%1 IS NOT NEW.%1 COLLATE BINARY").arg(quoteIdentifier(column));
    const QString oldRow =
        QStringLiteral("INSERT OR IGNORE INTO %1 (id, indexed, %2) VALUES (OLD.%3, 1, %4);")
            .arg(log, quotedList(indexed.columns), key, quotedList(indexed.columns, QStringLiteral("OLD.")));
    const QString newRow =
        QStringLiteral("INSERT OR IGNORE INTO %1 (id, indexed) VALUES (NEW.%2, 0);").arg(log, key);
    out << QStringLiteral("CREATE TRIGGER %1 AFTER INSERT ON %2 BEGIN %3 END")
               .arg(quoteIdentifier(triggerName(indexed.table, u'i')), table, newRow);
    out << QStringLiteral("CREATE TRIGGER %1 AFTER UPDATE OF %2, %3 ON %4 WHEN %5 BEGIN %6 %7 END")
               .arg(quoteIdentifier(triggerName(indexed.table, u'u')), key, quotedList(indexed.columns),
                    table, changed.join(QStringLiteral(" OR ")), oldRow, newRow);
    out << QStringLiteral("CREATE TRIGGER %1 AFTER DELETE ON %2 BEGIN %3 END")
               .arg(quoteIdentifier(triggerName(indexed.table, u'd')), table, oldRow);
    return out;
}

const std::vector<SchemaEntry>& textIndexObjects(const TextIndexLayout& indexed) {
    static std::mutex guard;
    static std::map<QString, std::vector<SchemaEntry>> made;
    const std::lock_guard<std::mutex> lock(guard);
    auto [it, fresh] = made.try_emplace(tableKey(indexed));
    if (!fresh)
        return it->second;
    sqlite3* db = nullptr;
    sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    try {
        Statement(db, QStringLiteral("CREATE TABLE %1 (%2 INTEGER PRIMARY KEY, %3)")
                          .arg(quoteIdentifier(indexed.table), quoteIdentifier(indexed.key),
                               quotedList(indexed.columns)))
            .run();
        for (const QString& sql : textIndexStatements(indexed))
            Statement(db, sql).run();
        Statement s(db, QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_schema WHERE "
                                       "substr(name, 1, 10) = '__jet_text' ORDER BY rowid"));
        while (s.step())
            it->second.push_back({s.columnText(0), s.columnText(1), s.columnText(2), s.columnText(3)});
    } catch (...) {
        sqlite3_close_v2(db);
        made.erase(it);
        throw;
    }
    sqlite3_close_v2(db);
    return it->second;
}

QString textIndexLayoutStamp(const std::vector<TextIndexLayout>& layouts) {
    QCryptographicHash digest(QCryptographicHash::Sha1);
    for (const TextIndexLayout& indexed : layouts)
        for (const SchemaEntry& o : textIndexObjects(indexed))
            digest.addData(
                (o.type + QLatin1Char('\x1f') + o.name + QLatin1Char('\x1f') + o.sql + QLatin1Char('\x1e'))
                    .toUtf8());
    return QString::fromLatin1(digest.result().toHex().left(16));
}

std::optional<QString> textMatchQuery(const QString& literal) {
    const QList<uint> chars = literal.toUcs4();
    if (chars.size() < 3 || !indexable(chars))
        return std::nullopt;
    const int runs = int(chars.size()) - 2;
    QStringList parts;
    const int used = std::min(runs, kMaxRuns);
    int previous = -1;
    for (int k = 0; k < used; ++k) {
        // Spread over the text, the first and the last run always among them.
        const int start = used == 1 ? 0 : int((qint64(k) * (runs - 1)) / (used - 1));
        if (start == previous)
            continue;
        previous = start;
        const char32_t run[3] = {chars[start], chars[start + 1], chars[start + 2]};
        parts << runQuery(run);
    }
    return parts.join(QStringLiteral(" AND "));
}

// --- Database ---

namespace {

bool schemaHas(StatementCache& statements, const QString& type, const QString& name) {
    Statement s =
        statements.acquire(QStringLiteral("SELECT 1 FROM main.sqlite_schema WHERE type = ?1 AND name = ?2"));
    s.bindText(1, type);
    s.bindText(2, name);
    const bool found = s.step();
    statements.release(std::move(s));
    return found;
}

// The index objects of the file by type and name, in one read of the schema: a file holds some
// hundred of them, and a look-up of each would read the schema as often.
struct TextIndexNames {
    QSet<QString> objects;    // type, \x1f, name
    QStringList changeTables; // in the order they were made
    bool holds(const QString& type, const QString& name) const {
        return objects.contains(type + QLatin1Char('\x1f') + name);
    }
};

TextIndexNames textIndexNames(StatementCache& statements) {
    TextIndexNames out;
    Statement s = statements.acquire(QStringLiteral("SELECT type, name FROM main.sqlite_schema WHERE "
                                                    "substr(name, 1, 10) = '__jet_text' ORDER BY rowid"));
    while (s.step()) {
        const QString type = s.columnText(0);
        const QString name = s.columnText(1);
        out.objects.insert(type + QLatin1Char('\x1f') + name);
        if (type == QLatin1String("table") && name.startsWith(QLatin1String("__jet_textlog_")))
            out.changeTables << name;
    }
    statements.release(std::move(s));
    return out;
}

// The tables whose change table and every column's index are in the file.
std::vector<IndexedTable> readIndexedTables(StatementCache& statements, const TextIndexNames& names) {
    std::vector<IndexedTable> out;
    for (const QString& log : names.changeTables) {
        IndexedTable t{log.mid(14), {}};
        Statement c =
            statements.acquire(QStringLiteral("SELECT name FROM pragma_table_info(?1, 'main') ORDER BY cid"));
        c.bindText(1, log);
        while (c.step()) {
            const QString column = c.columnText(0);
            if (column != QLatin1String("id") && column != QLatin1String("indexed"))
                t.columns << column;
        }
        statements.release(std::move(c));
        const bool complete = std::all_of(t.columns.begin(), t.columns.end(), [&](const QString& column) {
            return names.holds(QStringLiteral("table"), textIndexTable(t.table, column));
        });
        if (complete && !t.columns.isEmpty())
            out.push_back(t);
    }
    return out;
}

const std::vector<IndexedTable>& indexedTables(Database::Impl& impl) {
    if (!impl.indexedTables)
        impl.indexedTables = readIndexedTables(*impl.statements, textIndexNames(*impl.statements));
    return *impl.indexedTables;
}

qint64 changesOf(Database::Impl& impl, const IndexedTable& t) {
    Statement s(
        impl.db,
        QStringLiteral("SELECT count(*) FROM main.%1").arg(quoteIdentifier(textChangeTable(t.table))));
    return s.step() ? s.columnInt64(0) : 0;
}

// Waits for no other program: a fold is put off rather than make the user wait.
class NoBusyWait {
public:
    explicit NoBusyWait(sqlite3* db) : db_(db) { sqlite3_busy_timeout(db_, 0); }
    ~NoBusyWait() { sqlite3_busy_timeout(db_, kBusyTimeoutMs); }
    NoBusyWait(const NoBusyWait&) = delete;
    NoBusyWait& operator=(const NoBusyWait&) = delete;

private:
    sqlite3* db_;
};

// The values are read first and written as values: an INSERT from a SELECT into the index
// costs ten times as much per row.
void foldRow(StatementCache& statements, const IndexedTable& t, qint64 id, bool indexed,
             const std::vector<QVariant>& old) {
    Statement now = statements.acquire(QStringLiteral("SELECT %1 FROM main.%2 WHERE rowid = ?1")
                                           .arg(quotedList(t.columns), quoteIdentifier(t.table)));
    now.bindInt64(1, id);
    std::vector<QVariant> current;
    if (now.step())
        for (int i = 0; i < t.columns.size(); ++i)
            current.push_back(now.column(i));
    statements.release(std::move(now));
    for (int i = 0; i < t.columns.size(); ++i) {
        const QString fts = quoteIdentifier(textIndexTable(t.table, t.columns[i]));
        const QString column = quoteIdentifier(t.columns[i]);
        if (indexed) {
            Statement d =
                statements.acquire(QStringLiteral("INSERT INTO %1 (%1, rowid, %2) VALUES ('delete', ?1, %3)")
                                       .arg(fts, column, kMarkedValue));
            d.bindInt64(1, id);
            d.bind(2, old[std::size_t(i)]);
            d.run();
            statements.release(std::move(d));
        }
        if (current.empty())
            continue;
        Statement a = statements.acquire(
            QStringLiteral("INSERT INTO %1 (rowid, %2) VALUES (?1, %3)").arg(fts, column, kMarkedValue));
        a.bindInt64(1, id);
        a.bind(2, current[std::size_t(i)]);
        a.run();
        statements.release(std::move(a));
    }
    Statement r = statements.acquire(
        QStringLiteral("DELETE FROM %1 WHERE id = ?1").arg(quoteIdentifier(textChangeTable(t.table))));
    r.bindInt64(1, id);
    r.run();
    statements.release(std::move(r));
}

// A damaged index may not even be dropped: FTS5 reads it first. Its tables then go the way any
// SQLite program removes a broken virtual table, with the schema opened to the layer alone.
class SchemaOpenToLayer {
public:
    explicit SchemaOpenToLayer(sqlite3* db) : db_(db) {
        sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 0, nullptr);
        Statement(db_, QStringLiteral("PRAGMA writable_schema = ON")).run();
    }
    ~SchemaOpenToLayer() {
        sqlite3_exec(db_, "PRAGMA writable_schema = RESET", nullptr, nullptr, nullptr);
        sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    }
    SchemaOpenToLayer(const SchemaOpenToLayer&) = delete;
    SchemaOpenToLayer& operator=(const SchemaOpenToLayer&) = delete;

private:
    sqlite3* db_;
};

void dropIndexTable(Database::Impl& impl, const QString& name) {
    try {
        impl.exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(quoteIdentifier(name)));
        return;
    } catch (const JetError&) {
        // Damaged: below.
    }
    const SchemaOpenToLayer open(impl.db);
    Statement shadows(impl.db, QStringLiteral("SELECT name FROM main.sqlite_schema WHERE type = 'table' AND "
                                              "substr(name, 1, ?2) = ?1"));
    shadows.bindText(1, name + QLatin1Char('_'));
    shadows.bindInt64(2, name.size() + 1);
    QStringList names;
    while (shadows.step())
        names << shadows.columnText(0);
    shadows.finalize();
    for (const QString& shadow : names)
        impl.exec(QStringLiteral("DROP TABLE %1").arg(quoteIdentifier(shadow)));
    Statement entry(impl.db,
                    QStringLiteral("DELETE FROM main.sqlite_schema WHERE type = 'table' AND name = ?1"));
    entry.bindText(1, name);
    entry.run();
}

} // namespace

namespace {

bool holdsIndex(const Database::Impl& impl, const TextIndexNames& names, const TextIndexLayout& indexed) {
    if (!impl.setting(kDamagedKey + indexed.table).isEmpty())
        return false;
    for (const SchemaEntry& o : textIndexObjects(indexed))
        if (!names.holds(o.type, o.name))
            return false;
    return true;
}

} // namespace

bool Database::hasTextIndex(const TextIndexLayout& indexed) const {
    return holdsIndex(*impl_, textIndexNames(*impl_->statements), indexed);
}

std::vector<qint64> Database::textIndexBacklogs(const std::vector<TextIndexLayout>& layouts) const {
    const TextIndexNames names = textIndexNames(*impl_->statements);
    // Kept for the searches after the open, which ask for the same tables.
    if (!impl_->indexedTables)
        impl_->indexedTables = readIndexedTables(*impl_->statements, names);
    const std::vector<IndexedTable>& tables = *impl_->indexedTables;
    std::vector<qint64> out;
    for (const TextIndexLayout& indexed : layouts) {
        qint64 waiting = -1;
        if (holdsIndex(*impl_, names, indexed)) {
            waiting = 0;
            for (const IndexedTable& t : tables)
                if (t.table.compare(indexed.table, Qt::CaseInsensitive) == 0)
                    waiting += changesOf(*impl_, t);
        }
        out.push_back(waiting);
    }
    return out;
}

void Database::buildTextIndex(const TextIndexLayout& indexed,
                              const std::function<void(qint64, qint64)>& progress) {
    Transaction t(*this);
    for (const QChar kind : {u'i', u'u', u'd'})
        impl_->exec(QStringLiteral("DROP TRIGGER IF EXISTS %1")
                        .arg(quoteIdentifier(triggerName(indexed.table, kind))));
    impl_->exec(
        QStringLiteral("DROP TABLE IF EXISTS %1").arg(quoteIdentifier(textChangeTable(indexed.table))));
    for (const QString& column : fieldNames(indexed.table))
        if (schemaHas(*impl_->statements, QStringLiteral("table"), textIndexTable(indexed.table, column)))
            dropIndexTable(*impl_, textIndexTable(indexed.table, column));
    impl_->schemaChanged();
    for (const QString& sql : textIndexStatements(indexed))
        impl_->exec(sql);
    const QString table = quoteIdentifier(indexed.table);
    Statement top(impl_->db, QStringLiteral("SELECT min(rowid), max(rowid) FROM main.%1").arg(table));
    const bool rows = top.step() && !top.columnIsNull(0);
    const qint64 first = rows ? top.columnInt64(0) : 0;
    const qint64 last = rows ? top.columnInt64(1) : 0;
    top.finalize();
    // Each step takes the next kBuildStep rows in rowid order, however far apart their ids lie.
    Statement bound(impl_->db, QStringLiteral("SELECT rowid FROM main.%1 WHERE rowid >= ?1 ORDER BY rowid "
                                              "LIMIT 1 OFFSET ?2")
                                   .arg(table));
    std::vector<Statement> fills;
    for (const QString& column : indexed.columns)
        fills.emplace_back(
            impl_->db,
            QStringLiteral("INSERT INTO %1 (rowid, %2) SELECT rowid, %2 || char(65533) FROM main.%3 "
                           "WHERE rowid >= ?1 AND rowid <= ?2")
                .arg(quoteIdentifier(textIndexTable(indexed.table, column)), quoteIdentifier(column), table));
    for (qint64 low = first; rows;) {
        bound.reset();
        bound.bindInt64(1, low);
        bound.bindInt64(2, kBuildStep - 1);
        const qint64 high = bound.step() ? bound.columnInt64(0) : last;
        for (Statement& fill : fills) {
            fill.reset();
            fill.bindInt64(1, low);
            fill.bindInt64(2, high);
            fill.run();
        }
        if (progress)
            progress(high, last);
        if (high >= last)
            break;
        low = high + 1;
    }
    bound.finalize();
    fills.clear();
    Statement clear(impl_->db, QStringLiteral("DELETE FROM __jet_settings WHERE key = ?1"));
    clear.bindText(1, kDamagedKey + indexed.table);
    clear.run();
    clear.finalize();
    impl_->schemaChanged();
    t.commit();
}

qint64 Database::pendingTextChanges(const QString& table) const {
    qint64 total = 0;
    for (const IndexedTable& t : indexedTables(*impl_))
        if (table.isEmpty() || t.table.compare(table, Qt::CaseInsensitive) == 0)
            total += changesOf(*impl_, t);
    return total;
}

std::optional<qint64> Database::textIndexRows(const QString& table, const QString& column,
                                              const QString& query, qint64 limit) const {
    const std::optional<SchemaProvider::TextIndexTables> tables =
        impl_->schema->textIndex(QStringLiteral("main"), table, column);
    if (!tables)
        return std::nullopt;
    // The index's own rows, read as it streams them: no row of the table is touched.
    Statement s = impl_->statements->acquire(
        QStringLiteral("SELECT count(*) FROM (SELECT rowid FROM %1 WHERE %2 MATCH ?1 LIMIT ?2)")
            .arg(tables->index, tables->indexName));
    s.bindText(1, query);
    s.bindInt64(2, limit);
    const qint64 rows = s.step() ? s.columnInt64(0) : 0;
    impl_->statements->release(std::move(s));
    return rows;
}

std::optional<QString> Database::shortTextMatchQuery(const QString& table, const QString& column,
                                                     const QString& literal, qint64 maxRows) const {
    const QList<uint> chars = literal.toUcs4();
    if (chars.size() != 2 || !indexable(chars))
        return std::nullopt;
    if (!impl_->schema->textIndex(QStringLiteral("main"), table, column))
        return std::nullopt;
    // The index's terms, read through SQLite's vocabulary table over it, a row for each row a
    // term names, so that reading stops at the limit: one of this connection's own, made where
    // it has none (a rolled-back transaction takes it along).
    const QString index = textIndexTable(table, column);
    const QString vocabulary = quoteIdentifier(QStringLiteral("__jet_vocab_%1_%2").arg(table, column));
    impl_->exec(
        QStringLiteral("CREATE VIRTUAL TABLE IF NOT EXISTS temp.%1 USING fts5vocab(main, %2, instance)")
            .arg(vocabulary, quoteLiteral(index)));
    Statement terms = impl_->statements->acquire(
        QStringLiteral("SELECT term FROM temp.%1 WHERE term >= ?1 AND term <= ?2 LIMIT ?3").arg(vocabulary));
    QStringList phrases;
    qint64 rows = 0;
    for (const char32_t first : likeForms(chars[0]))
        for (const char32_t second : likeForms(chars[1])) {
            const char32_t low[2] = {first, second};
            const char32_t high[3] = {first, second, kLastChar};
            terms.reset();
            terms.bindText(1, QString::fromUcs4(low, 2));
            terms.bindText(2, QString::fromUcs4(high, 3));
            terms.bindInt64(3, maxRows - rows + 1);
            QString last;
            while (terms.step()) {
                if (++rows > maxRows) {
                    impl_->statements->release(std::move(terms));
                    return std::nullopt;
                }
                if (QString term = terms.columnText(0); term != last) {
                    phrases << quotedPhrase(term);
                    last = std::move(term);
                }
            }
        }
    impl_->statements->release(std::move(terms));
    // No run at all: a phrase that names no row, so that only the changed rows are read.
    if (phrases.isEmpty()) {
        const char32_t none[3] = {chars[0], chars[1], kEndMark};
        phrases << phrase(none);
    }
    return phrases.join(QStringLiteral(" OR "));
}

qint64 Database::foldTextChanges(qint64 limit) {
    if (isReadOnly() || inTransaction() || impl_->textIndexesOff)
        return pendingTextChanges();
    const std::vector<IndexedTable> tables = indexedTables(*impl_);
    const bool any = std::any_of(tables.begin(), tables.end(), [this](const IndexedTable& t) {
        Statement s = impl_->statements->acquire(
            QStringLiteral("SELECT 1 FROM main.%1 LIMIT 1").arg(quoteIdentifier(textChangeTable(t.table))));
        const bool found = s.step();
        impl_->statements->release(std::move(s));
        return found;
    });
    if (!any)
        return 0;
    const NoBusyWait noWait(impl_->db);
    try {
        Transaction guard(*this);
        qint64 left = limit;
        for (const IndexedTable& t : tables) {
            Statement read(impl_->db,
                           QStringLiteral("SELECT id, indexed, %1 FROM main.%2 ORDER BY id LIMIT ?1")
                               .arg(quotedList(t.columns), quoteIdentifier(textChangeTable(t.table))));
            read.bindInt64(1, limit > 0 ? left : -1);
            struct Change {
                qint64 id;
                bool indexed;
                std::vector<QVariant> old;
            };
            std::vector<Change> changes;
            while (read.step()) {
                Change c{read.columnInt64(0), read.columnInt64(1) != 0, {}};
                for (int i = 0; i < t.columns.size(); ++i)
                    c.old.push_back(read.column(2 + i));
                changes.push_back(std::move(c));
            }
            read.finalize();
            for (const Change& c : changes)
                foldRow(*impl_->statements, t, c.id, c.indexed, c.old);
            left -= qint64(changes.size());
            if (limit > 0 && left <= 0)
                break;
        }
        guard.commit();
    } catch (const JetError& e) {
        // Another program writes the file: the changes wait for the next fold. Anything else
        // is the index's own failure.
        if (e.code() != ErrorCode::DatabaseLocked)
            stopUsingTextIndexes();
    }
    return pendingTextChanges();
}

void Database::stopUsingTextIndexes() {
    if (impl_->textIndexesOff)
        return;
    impl_->textIndexesOff = true;
    impl_->schema->setTextIndexesUsable(false);
    impl_->schemaChanged();
    if (isReadOnly() || inTransaction())
        return;
    try {
        const std::vector<IndexedTable> tables = indexedTables(*impl_); // a setting may change the schema
        for (const IndexedTable& t : tables)
            impl_->setSetting(kDamagedKey + t.table, QStringLiteral("1"));
    } catch (const JetError&) {
        // Locked or not writable: the index is left as it is, and this connection reads without it.
    }
}

QString Database::textIndexLayout() const {
    return impl_->setting(kLayoutKey);
}

void Database::recordTextIndexLayout(const QString& stamp) {
    impl_->setSetting(kLayoutKey, stamp);
}

void Database::dropTextIndexes() {
    // Virtual tables sort first, as a shadow table can be dropped only with its own.
    const auto named = [this](const QString& type) {
        Statement s(impl_->db,
                    QStringLiteral("SELECT name FROM main.sqlite_schema WHERE type = ?1 AND "
                                   "substr(name, 1, 10) = '__jet_text' COLLATE NOCASE AND sql "
                                   "IS NOT NULL ORDER BY substr(sql, 1, 20) <> 'CREATE VIRTUAL TABLE', "
                                   "rowid"));
        s.bindText(1, type);
        QStringList names;
        while (s.step())
            names << s.columnText(0);
        return names;
    };
    Transaction t(*this);
    for (const QString& trigger : named(QStringLiteral("trigger")))
        impl_->exec(QStringLiteral("DROP TRIGGER IF EXISTS main.%1").arg(quoteIdentifier(trigger)));
    for (const QString& index : named(QStringLiteral("index")))
        impl_->exec(QStringLiteral("DROP INDEX IF EXISTS main.%1").arg(quoteIdentifier(index)));
    for (const QString& table : named(QStringLiteral("table")))
        if (schemaHas(*impl_->statements, QStringLiteral("table"), table))
            dropIndexTable(*impl_, table);
    Statement clear(impl_->db, QStringLiteral("DELETE FROM __jet_settings WHERE substr(key, 1, ?2) = ?1"));
    clear.bindText(1, kDamagedKey);
    clear.bindInt64(2, kDamagedKey.size());
    clear.run();
    clear.finalize();
    impl_->schemaChanged();
    t.commit();
}

bool Database::usesTextIndexes() const {
    return !impl_->textIndexesOff;
}

} // namespace lexo::jet

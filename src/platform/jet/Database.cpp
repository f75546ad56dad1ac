#include "Database.h"

#include "Collation.h"
#include "DatabaseImpl.h"
#include "FileOps.h"
#include "JetFunctions.h"
#include "QueryDef.h"
#include "RecordsetImpl.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QUrl>

#include <sqlite3.h>

#include <algorithm>

namespace lexo::jet {

namespace {

// The largest text or blob a value may hold: far above any field of a collection (a long text
// of a full-text import included), far below what would exhaust memory.
constexpr int kMaxValueBytes = 64 * 1024 * 1024;
constexpr int kMaxSqlBytes = 16 * 1024 * 1024;
// The longest Like pattern of the program is a search text typed into a box with wildcards
// around it; the cost of a match grows with the pattern, so no pattern may be much longer.
constexpr int kMaxLikePatternBytes = 8 * 1024;
// VM steps between two looks at the statement's running time: with values and patterns bounded
// no step takes long, so a statement stops soon after its limit.
constexpr int kProgressSteps = 1000;
// All connections together; far above what a million entries need (page caches, sorts, the
// search index), far below what would take the machine down.
constexpr sqlite3_int64 kHeapLimitBytes = sqlite3_int64(2) * 1024 * 1024 * 1024;
// A statement of the program that runs this long in one step is a runaway.
constexpr int kDefaultStatementLimitMs = 120'000;

int stopRunaway(void* data) {
    const auto* impl = static_cast<const Database::Impl*>(data);
    if (impl->whileRunning)
        impl->whileRunning();
    return impl->statementLimitMs > 0 && runningStepMs() > impl->statementLimitMs ? 1 : 0;
}

// What a file can make the connection do: no writes to the schema table, no functions in its
// views and triggers that the program did not mark harmless, bounded values and statements.
void harden(Database::Impl& impl) {
    sqlite3* db = impl.db;
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
    sqlite3_limit(db, SQLITE_LIMIT_LENGTH, kMaxValueBytes);
    sqlite3_limit(db, SQLITE_LIMIT_SQL_LENGTH, kMaxSqlBytes);
    sqlite3_limit(db, SQLITE_LIMIT_LIKE_PATTERN_LENGTH, kMaxLikePatternBytes);
    impl.statementLimitMs = kDefaultStatementLimitMs;
    sqlite3_progress_handler(db, kProgressSteps, stopRunaway, &impl);
}
const QString kSortOrderKey = QStringLiteral("SortOrder");
const QString kStagedSortOrderKey = QStringLiteral("StagedSortOrder");
const QString kCollationKey = QStringLiteral("Collation");

QString firstKeyword(const QString& sql) {
    qsizetype i = 0;
    while (i < sql.size() && (sql[i].isSpace() || sql[i] == QLatin1Char('(')))
        ++i;
    qsizetype j = i;
    while (j < sql.size() && sql[j].isLetter())
        ++j;
    return sql.mid(i, j - i).toUpper();
}

QString settingsTableSql() {
    return QStringLiteral("CREATE TABLE IF NOT EXISTS __jet_settings (key TEXT PRIMARY KEY, value TEXT)");
}

#ifndef LEXO_SANITIZED
// Statement journals of up to this size stay in memory; a bulk import in one long transaction
// wrote every row's journal to a temporary file several times at SQLite's 64 KiB.
constexpr int kStatementJournalInMemory = 16 * 1024 * 1024;
#endif
// Pages of a large collection kept in memory (negative: KiB); at SQLite's 2 MB every list of a
// large file read its pages again from the system.
constexpr int kPageCacheKiB = 64 * 1024;

// Process-wide settings, before SQLite is first used; refused (and left) when it already is.
void configureLibrary() {
    static const bool configured = [] {
    // SQLite allocates a statement journal in chunks of the spill size, one per writing
    // statement; the sanitized build's allocator maps and poisons each, so a test that writes
    // row by row took minutes. Spilling is invisible to the program, so it keeps SQLite's.
#ifndef LEXO_SANITIZED
        sqlite3_config(SQLITE_CONFIG_STMTJRNL_SPILL, kStatementJournalInMemory);
#endif
        sqlite3_hard_heap_limit64(kHeapLimitBytes);
        return true;
    }();
    (void)configured;
}

// The settings of every connection of the layer, in one place.
void configureConnection(Database::Impl& impl) {
    impl.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    // Sorts and temporary tables go to temporary files once they outgrow the page cache, so a
    // sort over a million rows does not take its size in memory.
    impl.exec(QStringLiteral("PRAGMA temp_store = FILE"));
    impl.exec(QStringLiteral("PRAGMA cache_size = -%1").arg(kPageCacheKiB));
}

// Opens the connection and sets it up as every connection of the layer is.
std::unique_ptr<Database::Impl> connect(const QString& path, int flags, OpenMode mode) {
    auto impl = std::make_unique<Database::Impl>();
    impl->path = path;
    impl->mode = mode;
    const QByteArray file = path.toUtf8();
    configureLibrary();
    // A connection is used from one thread at a time (the UI thread), so SQLite's own mutex
    // on every call is not needed.
    // URI names only for the read-only attachments the layer makes; paths here are never URIs.
    const int rc =
        sqlite3_open_v2(file.constData(), &impl->db, flags | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI, nullptr);
    if (rc != SQLITE_OK) {
        const QString message =
            impl->db ? QString::fromUtf8(sqlite3_errmsg(impl->db)) : QString::fromUtf8(sqlite3_errstr(rc));
        throw JetError((rc & 0xff) == SQLITE_NOTADB ? ErrorCode::NotADatabase : ErrorCode::CannotOpen,
                       QStringLiteral("Cannot open '%1': %2").arg(path, message));
    }
    sqlite3_extended_result_codes(impl->db, 1);
    sqlite3_busy_timeout(impl->db, kBusyTimeoutMs);
    harden(*impl);
    impl->statements = std::make_unique<StatementCache>(impl->db);
    Database::Impl* raw = impl.get();
    impl->schema = std::make_unique<SchemaCache>(impl->db, *impl->statements, impl->catalog,
                                                 [raw](const QString& p) { return raw->attachExternal(p); });
    impl->rules = std::make_unique<FieldRules>(impl->db, *impl->statements, *impl->schema);
    try {
        // Reading the schema is the first access to the file: a file that is not SQLite fails here.
        impl->exec(QStringLiteral("PRAGMA schema_version"));
    } catch (const JetError& e) {
        // A file another connection keeps busy is still a database.
        if (e.code() == ErrorCode::DatabaseLocked)
            throw;
        throw JetError(ErrorCode::NotADatabase,
                       QStringLiteral("'%1' is not a database in a format this program recognises: %2")
                           .arg(path, e.message()));
    }
    configureConnection(*impl);
    registerJetFunctions(impl->db);
    return impl;
}

// The layer's tables as its own statements make them, with SQLite's indexes of their keys: type,
// name and SQL of each, read from an empty database in memory.
const std::vector<SchemaEntry>& layerObjects() {
    static const std::vector<SchemaEntry> objects = [] {
        std::vector<SchemaEntry> out;
        sqlite3* db = nullptr;
        sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        for (const QString& sql :
             {QueryCatalog::createTableSql(), FieldRules::createTableSql(), settingsTableSql()})
            sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, "SELECT type, name, tbl_name, sql FROM sqlite_schema", -1, &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW) {
            const auto text = [s](int i) {
                return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i)));
            };
            out.push_back({text(0), text(1), text(2), text(3)});
        }
        sqlite3_finalize(s);
        sqlite3_close_v2(db);
        return out;
    }();
    return objects;
}

// The layer's own tables are read before anything else: each must be exactly what the layer
// makes, with no index or trigger of another's on it, so that reading its rows runs nothing of
// the file's. A file without them is given them later.
void checkLayerObjects(Database::Impl& impl) {
    const std::vector<SchemaEntry>& own = layerObjects();
    const auto refuse = [&impl](const QString& name) {
        throw JetError(
            ErrorCode::NotADatabase,
            QStringLiteral("'%1' holds '%2' in place of a table of its own.").arg(impl.path, name));
    };
    Statement s(impl.db, QStringLiteral("SELECT type, name, tbl_name, sql FROM main.sqlite_schema WHERE "
                                        "substr(name, 1, 6) = '__jet_' COLLATE NOCASE OR substr(tbl_name, 1, "
                                        "6) = '__jet_' COLLATE NOCASE OR substr(name, 1, 24) = "
                                        "'sqlite_autoindex___jet_' COLLATE NOCASE"));
    while (s.step()) {
        const SchemaEntry o{s.columnText(0), s.columnText(1), s.columnText(2), s.columnText(3)};
        const bool layerTable = std::any_of(own.begin(), own.end(), [&o](const SchemaEntry& e) {
            return e.table.compare(o.table, Qt::CaseInsensitive) == 0;
        });
        if (!layerTable) {
            // The rule triggers and the search indexes are checked by their own code.
            if (o.type == QLatin1String("trigger") && (o.name.startsWith(QLatin1String("__jet_rule:")) ||
                                                       o.name.startsWith(QLatin1String("__jet_text:"))))
                continue;
            if ((o.type == QLatin1String("table") || o.type == QLatin1String("index")) &&
                o.name.startsWith(QLatin1String("__jet_text")))
                continue;
            refuse(o.name);
        }
        const bool exact = std::any_of(own.begin(), own.end(), [&o](const SchemaEntry& e) {
            return e.type == o.type && e.name == o.name && e.table == o.table && e.sql == o.sql;
        });
        if (!exact)
            refuse(o.name);
    }
}

bool hasLayerTables(Database::Impl& impl) {
    Statement s(impl.db,
                QStringLiteral("SELECT count(*) FROM main.sqlite_schema WHERE type = 'table' AND name IN "
                               "('__jet_queries', '__jet_field_props', '__jet_settings')"));
    s.step();
    return s.columnInt64(0) == 3;
}

void createLayerTables(Database::Impl& impl) {
    impl.exec(QStringLiteral("BEGIN"));
    try {
        impl.exec(QueryCatalog::createTableSql());
        impl.exec(FieldRules::createTableSql());
        impl.exec(settingsTableSql());
        impl.exec(QStringLiteral("COMMIT"));
    } catch (...) {
        impl.exec(QStringLiteral("ROLLBACK"));
        throw;
    }
}

void finishOpen(Database::Impl& impl) {
    const QString locale = QString::fromLatin1(sortOrderForJetLocale(impl.setting(kSortOrderKey)).icuLocale);
    registerCollation(impl.db, locale);
    impl.collationStale = impl.setting(kCollationKey) != collationStamp(locale);
    impl.prefixBounds = PrefixBounds::forLocale(locale);
    impl.schema->setPrefixBounds(impl.prefixBounds.get());
    // A plain SQLite file opened read-only has no catalogue yet.
    if (hasLayerTables(impl))
        impl.catalog.load(*impl.statements);
}

} // namespace

bool isSchemaStatement(const Translation& translation) {
    if (translation.kind == StatementKind::Ddl || translation.kind == StatementKind::SelectInto)
        return true;
    const QString word = firstKeyword(translation.sql);
    return word == QLatin1String("CREATE") || word == QLatin1String("ALTER") || word == QLatin1String("DROP");
}

Database::Impl::~Impl() {
    for (Recordset::Impl* rs : recordsets)
        rs->detach();
    recordsets.clear();
    translations.clear();
    rules.reset();
    schema.reset();
    statements.reset();
    if (db)
        sqlite3_close_v2(db);
}

void Database::Impl::exec(const QString& sql) {
    Statement(db, sql).run();
}

std::shared_ptr<const CachedTranslation> Database::Impl::translate(const QString& jetSql, TextOrigin origin) {
    // A text from the file is translated under stricter rules, so it is cached apart.
    const QString key = origin == TextOrigin::File ? QLatin1Char('\x01') + jetSql : jetSql;
    if (const auto* found = translations.find(key))
        return *found;
    schema->takeQueryLookups();
    auto entry = std::make_shared<CachedTranslation>();
    entry->translation = translateJetSql(jetSql, *schema, origin);
    entry->queryDependencies = schema->takeQueryLookups();
    translations.insert(key, entry);
    return entry;
}

namespace {

QVariant convertParameter(const QVariant& value, ParameterType type, const QString& name) {
    if (!value.isValid() || value.isNull())
        return QVariant();
    bool ok = true;
    switch (type) {
    case ParameterType::Long:
    case ParameterType::Integer: {
        if (value.typeId() == QMetaType::Bool)
            return QVariant(qlonglong(value.toBool() ? -1 : 0));
        const qlonglong n = value.toLongLong(&ok);
        if (ok)
            return QVariant(n);
        const double d = value.toDouble(&ok);
        if (ok)
            return QVariant(qlonglong(qRound64(d)));
        break;
    }
    case ParameterType::Double: {
        const double d = value.toDouble(&ok);
        if (ok)
            return QVariant(d);
        break;
    }
    case ParameterType::Text:
        return QVariant(value.toString());
    case ParameterType::Boolean:
        return QVariant(qlonglong(value.toBool() ? -1 : 0));
    case ParameterType::Date:
    case ParameterType::Undeclared:
        return value;
    case ParameterType::LongList: {
        // Bound as the JSON array that json_each reads.
        QByteArray json("[");
        const auto add = [&json](qint64 n) {
            if (json.size() > 1)
                json += ',';
            json += QByteArray::number(n);
        };
        if (value.canConvert<QList<qint64>>() && value.typeId() != QMetaType::QVariantList) {
            for (const qint64 n : value.value<QList<qint64>>())
                add(n);
        } else if (value.typeId() == QMetaType::QVariantList) {
            for (const QVariant& item : value.toList()) {
                const qlonglong n = item.toLongLong(&ok);
                if (!ok)
                    break;
                add(n);
            }
        } else {
            ok = false;
        }
        if (ok)
            return QVariant(QString::fromLatin1(json + ']'));
        break;
    }
    }
    throw JetError(
        ErrorCode::TypeMismatch,
        QStringLiteral("Data type mismatch in parameter '%1' (value '%2').").arg(name, value.toString()));
}

} // namespace

void Database::Impl::bindParameters(Statement& statement, const Translation& translation,
                                    const Params& params) const {
    const int count = statement.parameterCount();
    if (!translation.parameters.empty()) {
        for (std::size_t i = 0; i < translation.parameters.size() && int(i) < count; ++i) {
            const auto& p = translation.parameters[i];
            statement.bind(int(i) + 1, convertParameter(params.value(p.name), p.type, p.name));
        }
        return;
    }
    // Statements of the layer's own code name their parameters (:name); bind those by name too.
    for (int i = 1; i <= count; ++i) {
        const char* raw = sqlite3_bind_parameter_name(statement.get(), i);
        if (raw && raw[0] != '?')
            statement.bind(i, params.value(QString::fromUtf8(raw + 1)));
    }
}

void Database::Impl::bindValues(Statement& statement, const Translation& translation,
                                const QVariantList& values) const {
    const int count = statement.parameterCount();
    for (std::size_t i = 0; i < translation.parameters.size() && int(i) < count; ++i) {
        const auto& p = translation.parameters[i];
        const QVariant value = qsizetype(i) < values.size() ? values.at(qsizetype(i)) : QVariant();
        statement.bind(int(i) + 1, convertParameter(value, p.type, p.name));
    }
}

Statement Database::Impl::prepare(const Translation& translation, const Params& params) {
    Statement statement = statements->acquire(translation.sql);
    bindParameters(statement, translation, params);
    return statement;
}

int Database::Impl::runDdl(const Translation& translation, const Params& params) {
    const bool alter = firstKeyword(translation.sql) == QLatin1String("ALTER");
    exec(QStringLiteral("SAVEPOINT __jet_ddl"));
    try {
        if (alter)
            rules->dropAll();
        Statement statement(db, translation.sql);
        bindParameters(statement, translation, params);
        statement.run();
        statement.finalize();
        const int changes = sqlite3_changes(db);
        schemaChanged();
        rules->sync();
        exec(QStringLiteral("RELEASE __jet_ddl"));
        return changes;
    } catch (...) {
        exec(QStringLiteral("ROLLBACK TO __jet_ddl"));
        exec(QStringLiteral("RELEASE __jet_ddl"));
        schemaChanged();
        throw;
    }
}

int Database::Impl::run(const QString& jetSql, const Params& params, TextOrigin origin) {
    const auto entry = translate(jetSql, origin);
    const Translation& t = entry->translation;
    if (isSchemaStatement(t)) {
        const int changes = runDdl(t, params);
        return t.kind == StatementKind::SelectInto ? changes : 0;
    }
    Statement statement = prepare(t, params);
    statement.run();
    const int changes = t.kind == StatementKind::Select ? 0 : sqlite3_changes(db);
    statements->release(std::move(statement));
    return changes;
}

void Database::Impl::schemaChanged() {
    translations.clear();
    indexedTables.reset();
    schema->invalidate();
    statements->clear();
    if (depth > 0)
        changedInTransaction = true;
}

void Database::Impl::queryChanged(const QString& name) {
    translations.dropDependingOn(QueryCatalog::key(name));
    if (depth > 0)
        changedInTransaction = true;
}

void Database::Impl::reloadAfterRollback() {
    if (!changedInTransaction)
        return;
    changedInTransaction = false;
    translations.clear();
    indexedTables.reset();
    schema->invalidate();
    statements->clear();
    catalog.load(*statements);
}

QString Database::Impl::setting(const QString& key) const {
    QString value;
    try {
        Statement s = statements->acquire(QStringLiteral("SELECT value FROM __jet_settings WHERE key = ?1"));
        s.bindText(1, key);
        if (s.step())
            value = s.columnText(0);
        statements->release(std::move(s));
    } catch (const JetError&) {
        // A plain SQLite file opened read-only has no settings: the defaults hold.
        return {};
    }
    return value;
}

void Database::Impl::setSetting(const QString& key, const QString& value) {
    Statement s = statements->acquire(
        QStringLiteral("INSERT OR REPLACE INTO __jet_settings (key, value) VALUES (?1, ?2)"));
    s.bindText(1, key);
    s.bindText(2, value);
    s.run();
    statements->release(std::move(s));
}

QStringList Database::Impl::aliases() const {
    QStringList out;
    Statement s = statements->acquire(QStringLiteral("SELECT name FROM pragma_database_list ORDER BY seq"));
    while (s.step()) {
        const QString name = s.columnText(0);
        if (name != QLatin1String("main") && name != QLatin1String("temp"))
            out << name;
    }
    statements->release(std::move(s));
    return out;
}

void Database::Impl::attach(const QString& filePath, const QString& alias, OpenMode mode) {
    if (!QFileInfo(filePath).isFile())
        throw JetError(ErrorCode::CannotOpen,
                       QStringLiteral("Cannot open '%1': no such file.").arg(filePath));
    if (!isSqliteFile(filePath))
        throw JetError(
            ErrorCode::NotADatabase,
            QStringLiteral("'%1' is not a database in a format this program recognises.").arg(filePath));
    Statement s(db, QStringLiteral("ATTACH ?1 AS %1").arg(quoteIdentifier(alias)));
    // A file the program only reads is attached so that no statement can write to it.
    s.bindText(
        1, mode == OpenMode::ReadOnly
               ? QUrl::fromLocalFile(QFileInfo(filePath).absoluteFilePath()).toString(QUrl::FullyEncoded) +
                     QStringLiteral("?mode=ro")
               : filePath);
    s.run();
    schemaChanged();
}

QString Database::Impl::attachExternal(const QString& filePath) {
    const QString wanted = QFileInfo(filePath).absoluteFilePath();
    Statement s(db, QStringLiteral("SELECT name, file FROM pragma_database_list"));
    while (s.step())
        if (!s.columnText(1).isEmpty() && QFileInfo(s.columnText(1)).absoluteFilePath() == wanted)
            return s.columnText(0);
    s.finalize();
    const QStringList taken = aliases();
    QString alias;
    do {
        alias = QStringLiteral("ext%1").arg(nextExternalAlias++);
    } while (taken.contains(alias, Qt::CaseInsensitive));
    try {
        attach(filePath, alias, OpenMode::ReadWrite);
    } catch (const JetError&) {
        return {};
    }
    return alias;
}

// --- Database ---

Database::Database(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Database::~Database() = default;

std::unique_ptr<Database> Database::create(const QString& path, const QString& sortOrderLocale) {
    if (QFileInfo::exists(path))
        throw JetError(ErrorCode::ObjectExists, QStringLiteral("Database '%1' already exists.").arg(path));
    auto impl = connect(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, OpenMode::ReadWrite);
    createLayerTables(*impl);
    int count = 0;
    const SortOrder* orders = sortOrders(&count);
    const QString locale =
        sortOrderLocale.isEmpty() ? QString::fromLatin1(orders[0].jetLocale) : sortOrderLocale;
    impl->setSetting(kSortOrderKey, locale);
    impl->setSetting(kCollationKey,
                     collationStamp(QString::fromLatin1(sortOrderForJetLocale(locale).icuLocale)));
    finishOpen(*impl);
    return std::unique_ptr<Database>(new Database(std::move(impl)));
}

namespace {

void checkOpenable(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable())
        throw JetError(ErrorCode::CannotOpen,
                       QStringLiteral("Cannot open '%1': the file is missing or not readable.").arg(path));
    if (!isSqliteFile(path))
        throw JetError(
            ErrorCode::NotADatabase,
            QStringLiteral("'%1' is not a database in a format this program recognises.").arg(path));
}

std::unique_ptr<Database::Impl> openChecked(const QString& path, OpenMode mode,
                                            std::unique_ptr<FileUseLock> useLock) {
    const int flags = mode == OpenMode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    auto impl = connect(path, flags, mode);
    impl->useLock = std::move(useLock);
    checkLayerObjects(*impl);
    if (mode == OpenMode::ReadWrite && !hasLayerTables(*impl))
        createLayerTables(*impl);
    finishOpen(*impl);
    return impl;
}

} // namespace

std::unique_ptr<Database> Database::open(const QString& path, OpenMode mode) {
    checkOpenable(path);
    // Held while open, so that another program's compaction leaves the file alone meanwhile; a
    // file whose compaction is running elsewhere opens without it.
    auto impl = openChecked(path, mode, FileUseLock::tryAcquire(path, FileUseLock::Kind::Shared));
    return std::unique_ptr<Database>(new Database(std::move(impl)));
}

std::unique_ptr<Database> Database::openUnused(const QString& path, OpenMode mode) {
    checkOpenable(path);
    auto lock = FileUseLock::tryAcquire(path, FileUseLock::Kind::Exclusive);
    if (!lock)
        return nullptr;
    auto impl = openChecked(path, mode, std::move(lock));
    return std::unique_ptr<Database>(new Database(std::move(impl)));
}

void Database::shareUse() {
    if (impl_->useLock)
        impl_->useLock->share();
}

QString Database::path() const {
    return impl_->path;
}
bool Database::isReadOnly() const {
    return impl_->mode == OpenMode::ReadOnly;
}
sqlite3* Database::handle() const {
    return impl_->db;
}

int Database::execute(const QString& jetSql, const Params& params) {
    return impl_->run(jetSql, params);
}

QVariant Database::scalar(const QString& jetSql, const Params& params) {
    const auto entry = impl_->translate(jetSql);
    Statement statement = impl_->prepare(entry->translation, params);
    QVariant value;
    if (statement.step())
        value = statement.column(0);
    impl_->statements->release(std::move(statement));
    return value;
}

std::optional<QVariant> Database::valueAtPlace(const QString& table, const QString& field,
                                               qint64 position) const {
    const TableInfo* info = impl_->schema->table(QStringLiteral("main"), table);
    if (!info)
        throw JetError(ErrorCode::ObjectNotFound, QStringLiteral("Table '%1' not found.").arg(table));
    if (info->columnIndex(field) < 0)
        throw JetError(ErrorCode::ItemNotFound, QStringLiteral("Field '%1' not found.").arg(field))
            .withField(table + QLatin1Char('.') + field);
    Statement s(impl_->db,
                QStringLiteral("SELECT %1 FROM %2 WHERE %1 IS NOT NULL ORDER BY %1 LIMIT 1 OFFSET ?1")
                    .arg(quoteIdentifier(field), quoteIdentifier(table)));
    s.bindInt64(1, position);
    if (!s.step())
        return std::nullopt;
    return s.column(0);
}

std::vector<qint64> Database::keysWithoutMatch(const QString& table, const QString& field,
                                               const QString& other, const QString& otherField,
                                               qint64 most) const {
    const auto column = [this](const QString& t, const QString& f) {
        const TableInfo* info = impl_->schema->table(QStringLiteral("main"), t);
        if (!info)
            throw JetError(ErrorCode::ObjectNotFound, QStringLiteral("Table '%1' not found.").arg(t));
        if (info->columnIndex(f) < 0)
            throw JetError(ErrorCode::ItemNotFound, QStringLiteral("Field '%1' not found.").arg(f))
                .withField(t + QLatin1Char('.') + f);
        return QStringLiteral("%1 FROM %2").arg(quoteIdentifier(f), quoteIdentifier(t));
    };
    // A compound SELECT with ORDER BY runs as a merge of two ordered reads.
    Statement s(impl_->db, QStringLiteral("SELECT %1 EXCEPT SELECT %2 ORDER BY 1")
                               .arg(column(table, field), column(other, otherField)));
    std::vector<qint64> keys;
    while (qint64(keys.size()) <= most && s.step())
        if (!s.columnIsNull(0))
            keys.push_back(s.columnInt64(0));
    return keys;
}

std::optional<KeyRange> Database::prefixRange(const QString& prefix) const {
    return impl_->prefixBounds ? impl_->prefixBounds->forPrefix(prefix) : std::nullopt;
}

qint64 Database::lastInsertId() const {
    return sqlite3_last_insert_rowid(impl_->db);
}

Recordset Database::openRecordset(const QString& source, RecordsetType type, const Params& params) {
    return Recordset(openRecordsetImpl(*impl_, source, type, params));
}

Recordset Database::openRecordsetOnUse(const QString& source, RecordsetType type, const QString& findCriteria,
                                       const Params& params) {
    if (type == RecordsetType::ForwardOnly)
        throw JetError(ErrorCode::Generic, QStringLiteral("A forward-only recordset cannot be positioned."));
    return Recordset(openRecordsetImpl(*impl_, source, type, params, findCriteria));
}

void Database::beginTrans() {
    impl_->exec(impl_->depth == 0 ? QStringLiteral("BEGIN")
                                  : QStringLiteral("SAVEPOINT __jet_sp%1").arg(impl_->depth));
    ++impl_->depth;
}

void Database::commitTrans() {
    if (impl_->depth == 0)
        throw JetError(ErrorCode::Generic, QStringLiteral("Commit without a transaction."));
    if (impl_->depth == 1 && sqlite3_get_autocommit(impl_->db)) {
        impl_->depth = 0;
        throw JetError(ErrorCode::Generic, QStringLiteral("The transaction was rolled back by the engine."));
    }
    impl_->exec(impl_->depth == 1 ? QStringLiteral("COMMIT")
                                  : QStringLiteral("RELEASE __jet_sp%1").arg(impl_->depth - 1));
    --impl_->depth;
    if (impl_->depth == 0)
        impl_->changedInTransaction = false;
}

void Database::rollback() {
    if (impl_->depth == 0)
        throw JetError(ErrorCode::Generic, QStringLiteral("Rollback without a transaction."));
    if (sqlite3_get_autocommit(impl_->db)) {
        // The engine already rolled the whole transaction back (after an I/O error, say).
        impl_->depth = 0;
    } else if (impl_->depth == 1) {
        impl_->exec(QStringLiteral("ROLLBACK"));
        impl_->depth = 0;
    } else {
        const QString name = QStringLiteral("__jet_sp%1").arg(impl_->depth - 1);
        impl_->exec(QStringLiteral("ROLLBACK TO ") + name);
        impl_->exec(QStringLiteral("RELEASE ") + name);
        --impl_->depth;
    }
    impl_->reloadAfterRollback();
}

bool Database::inTransaction() const {
    return impl_->depth > 0;
}

void Database::createQueryDef(const QString& name, const QString& jetSql) {
    impl_->catalog.create(*impl_->statements, name, jetSql);
    impl_->queryChanged(name);
}

void Database::deleteQueryDef(const QString& name) {
    impl_->catalog.remove(*impl_->statements, name);
    impl_->queryChanged(name);
}

bool Database::hasQueryDef(const QString& name) const {
    return impl_->catalog.has(name);
}
QStringList Database::queryDefNames() const {
    return impl_->catalog.names();
}

QString Database::queryDefText(const QString& name) const {
    const auto text = impl_->catalog.text(name);
    if (!text)
        throw JetError(ErrorCode::ObjectNotFound, QStringLiteral("Query '%1' not found.").arg(name));
    return *text;
}

void Database::setQueryDefText(const QString& name, const QString& jetSql) {
    impl_->catalog.setText(*impl_->statements, name, jetSql);
    impl_->queryChanged(name);
}

void Database::setScratchQueryText(const QString& name, const QString& jetSql) {
    if (impl_->catalog.setTextInMemory(name, jetSql))
        impl_->queryChanged(name);
}

bool Database::ensureIndex(const IndexDefinition& index) {
    if (isReadOnly())
        return false;
    const QString name = sqliteIndexName(index.table, index.name);
    Statement exists = impl_->statements->acquire(
        QStringLiteral("SELECT 1 FROM main.sqlite_schema WHERE type = 'index' AND name = ?1"));
    exists.bindText(1, name);
    const bool found = exists.step();
    impl_->statements->release(std::move(exists));
    if (found)
        return false;
    QStringList fields;
    for (const QString& f : index.fields)
        fields << quoteIdentifier(f);
    QString sql =
        QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
            .arg(quoteIdentifier(name), quoteIdentifier(index.table), fields.join(QStringLiteral(", ")));
    if (!index.condition.isEmpty())
        sql += QStringLiteral(" WHERE ") + index.condition;
    impl_->exec(sql);
    impl_->schema->invalidate();
    return true;
}

void Database::createIndexAsMade(const SchemaEntry& index) {
    const bool isIndex =
        index.type == QLatin1String("index") && (index.sql.startsWith(QLatin1String("CREATE INDEX ")) ||
                                                 index.sql.startsWith(QLatin1String("CREATE UNIQUE INDEX ")));
    if (!isIndex)
        throw JetError(ErrorCode::Generic, QStringLiteral("'%1' is not an index statement.").arg(index.name));
    impl_->exec(index.sql);
    impl_->schema->invalidate();
}

bool Database::queryDefFromFile(const QString& name) const {
    return impl_->catalog.fromFile(name);
}

void Database::useProgramQueryText(const QString& name, const QString& jetSql) {
    impl_->catalog.useProgramText(name, jetSql);
    impl_->queryChanged(name);
}

QueryDef Database::queryDef(const QString& name) {
    if (!impl_->catalog.has(name))
        throw JetError(ErrorCode::ObjectNotFound, QStringLiteral("Query '%1' not found.").arg(name));
    return QueryDef(*this, impl_->catalog.storedName(name));
}

bool Database::hasTable(const QString& name) const {
    const TableInfo* t = impl_->schema->table(QStringLiteral("main"), name);
    return t && impl_->schema->tableNames().contains(t->name);
}

QStringList Database::tableNames() const {
    return impl_->schema->tableNames();
}

QStringList Database::fieldNames(const QString& table) const {
    const auto columns = impl_->schema->tableColumns(QStringLiteral("main"), table);
    if (!columns)
        throw JetError(ErrorCode::ItemNotFound,
                       QStringLiteral("Table '%1' not found in this collection.").arg(table));
    return *columns;
}

bool Database::hasField(const QString& table, const QString& field) const {
    const TableInfo* t = impl_->schema->table(QStringLiteral("main"), table);
    return t && t->columnIndex(field) >= 0;
}

void Database::setFieldProperty(const QString& table, const QString& field, const QString& name,
                                const QVariant& value) {
    Transaction guard(*this);
    impl_->rules->setProperty(table, field, name, value);
    guard.commit();
}

QVariant Database::fieldProperty(const QString& table, const QString& field, const QString& name) const {
    return impl_->rules->property(table, field, name);
}

void Database::attach(const QString& filePath, const QString& alias) {
    impl_->attach(filePath, alias, OpenMode::ReadOnly);
}

void Database::detach(const QString& alias) {
    impl_->exec(QStringLiteral("DETACH %1").arg(quoteIdentifier(alias)));
    impl_->schemaChanged();
}

QStringList Database::attachedAliases() const {
    return impl_->aliases();
}

QString Database::sortOrderLocale() const {
    return impl_->setting(kSortOrderKey);
}

void Database::stageSortOrder(const QString& jetLocale) {
    impl_->setSetting(kStagedSortOrderKey, jetLocale);
}

QString Database::stagedSortOrderLocale() const {
    return impl_->setting(kStagedSortOrderKey);
}

bool Database::collatedIndexesStale() const {
    return impl_->collationStale;
}

void Database::rebuildCollatedIndexes(const std::function<void()>& step) {
    QStringList names;
    Statement s(impl_->db, QStringLiteral("SELECT DISTINCT i.name FROM main.sqlite_schema AS t, "
                                          "pragma_index_list(t.name, 'main') AS i, "
                                          "pragma_index_xinfo(i.name, 'main') AS c WHERE t.type = 'table' "
                                          "AND c.coll = ?1 ORDER BY i.name"));
    s.bindText(1, QString::fromLatin1(kCollationName));
    while (s.step())
        names << s.columnText(0);
    s.finalize();
    Transaction t(*this);
    for (const QString& name : names) {
        impl_->exec(QStringLiteral("REINDEX main.%1").arg(quoteIdentifier(name)));
        if (step)
            step();
    }
    const QString locale =
        QString::fromLatin1(sortOrderForJetLocale(impl_->setting(kSortOrderKey)).icuLocale);
    impl_->setSetting(kCollationKey, collationStamp(locale));
    t.commit();
    impl_->collationStale = false;
}

void Database::backupTo(const QString& targetPath) const {
    backupConnection(impl_->db, targetPath);
}

std::vector<SchemaEntry> Database::schemaObjects() const {
    std::vector<SchemaEntry> out;
    Statement s(impl_->db,
                QStringLiteral("SELECT type, name, tbl_name, sql FROM main.sqlite_schema ORDER BY rowid"));
    while (s.step())
        out.push_back({s.columnText(0), s.columnText(1), s.columnText(2), s.columnText(3)});
    return out;
}

QStringList Database::foreignTriggers() const {
    return impl_->rules->foreignTriggers();
}

int Database::statementTimeLimit() const {
    return impl_->statementLimitMs;
}

void Database::setStatementTimeLimit(int milliseconds) {
    impl_->statementLimitMs = milliseconds;
}

void Database::setWhileRunning(std::function<void()> call) {
    impl_->whileRunning = std::move(call);
}

QStringList Database::integrityProblems() const {
    return integrityProblemsOf(impl_->db);
}

// --- Transaction ---

Transaction::Transaction(Database& db) : db_(db) {
    db_.beginTrans();
}

Transaction::~Transaction() {
    if (done_)
        return;
    try {
        db_.rollback();
    } catch (const JetError&) {
        // A destructor must not throw; the engine has rolled back already in that case.
    }
}

void Transaction::commit() {
    db_.commitTrans();
    done_ = true;
}

} // namespace lexo::jet

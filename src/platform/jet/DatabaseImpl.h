#pragma once

#include <functional>

#include "Database.h"
#include "FieldRules.h"
#include "FileOps.h"
#include "PrefixBounds.h"
#include "QueryCatalog.h"
#include "SchemaCache.h"
#include "SqlTranslator.h"
#include "Statement.h"
#include "TranslationCache.h"

#include <QHash>

#include <memory>
#include <optional>
#include <vector>

namespace lexo::jet {

inline constexpr int kBusyTimeoutMs = 5000;

// A table whose change table and every column's substring index are in the file.
struct IndexedTable {
    QString table;
    QStringList columns;
};

// The state behind a Database; shared with Recordset and QueryDef, never seen outside jet.
struct Database::Impl {
    sqlite3* db = nullptr;
    QString path;
    OpenMode mode = OpenMode::ReadWrite;
    std::unique_ptr<StatementCache> statements;
    QueryCatalog catalog;
    std::unique_ptr<SchemaCache> schema;
    std::shared_ptr<const PrefixBounds> prefixBounds; // of the collation registered at open
    std::unique_ptr<FieldRules> rules;
    TranslationCache translations;
    int depth = 0;
    bool changedInTransaction = false;
    std::vector<Recordset::Impl*> recordsets;
    int nextExternalAlias = 1;
    int statementLimitMs = 0;           // 0: no limit
    std::function<void()> whileRunning; // see Database::setWhileRunning
    bool textIndexesOff = false;
    bool collationStale = false; // the file's text indexes were built with another collation
    // Read from the schema when first asked for after a change of it: every search asks.
    std::optional<std::vector<IndexedTable>> indexedTables;
    std::unique_ptr<FileUseLock> useLock;

    ~Impl();

    std::shared_ptr<const CachedTranslation> translate(const QString& jetSql,
                                                       TextOrigin origin = TextOrigin::Program);
    // Binds a translation's parameters by name from params (declared types converted).
    void bindParameters(Statement& statement, const Translation& translation, const Params& params) const;
    // The same by position: values[i] for the translation's parameter i.
    void bindValues(Statement& statement, const Translation& translation, const QVariantList& values) const;
    Statement prepare(const Translation& translation, const Params& params);
    int run(const QString& jetSql, const Params& params, TextOrigin origin = TextOrigin::Program);
    int runDdl(const Translation& translation, const Params& params); // rows a SELECT INTO wrote

    void schemaChanged();
    void queryChanged(const QString& name);
    void reloadAfterRollback();

    QString setting(const QString& key) const;
    void setSetting(const QString& key, const QString& value);
    QString attachExternal(const QString& path);
    void attach(const QString& path, const QString& alias, OpenMode mode);
    QStringList aliases() const;
    void exec(const QString& sql); // the layer's own statements, not cached
};

// For a statement kind the translator may leave as Other: the first keyword of the SQLite text.
bool isSchemaStatement(const Translation& translation);

} // namespace lexo::jet

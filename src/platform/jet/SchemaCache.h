#pragma once

#include "SqlTranslator.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

struct sqlite3;

namespace lexo::jet {

class QueryCatalog;
class StatementCache;

// One column as SQLite reports it.
struct ColumnInfo {
    QString name;
    QString declaredType;
    bool notNull = false;
    int primaryKey = 0;    // position in the primary key, 0 when not part of it
    int checkedLength = 0; // n of a CHECK(length("name") <= n) in the table's DDL
    QString collation;     // as SQLite reports it, "BINARY" when none is declared
    bool isText() const;
    // n of a declared TEXT(n); 0 when the type has no size.
    int declaredLength() const;
    // The size the column's text is held to, by type or by CHECK; 0 when unlimited.
    int maxLength() const { return checkedLength > 0 ? checkedLength : declaredLength(); }
};

struct TableInfo {
    QString schema; // "main" or an alias
    QString name;   // as stored
    std::vector<ColumnInfo> columns;
    bool autoIncrement = false;
    // The column that is the rowid (INTEGER PRIMARY KEY), -1 when the rowid is hidden.
    int rowidAlias = -1;
    QStringList indexLeads;                     // the first field of each index over every row
    int columnIndex(const QString& name) const; // without regard to case, -1 when absent
};

// The schema as the translator asks for it, cached until the next change of schema; also the
// saved-query texts (from the catalogue) and the attaching of external files.
class SchemaCache : public SchemaProvider {
public:
    using Attacher = std::function<QString(const QString& path)>;
    SchemaCache(sqlite3* db, StatementCache& statements, const QueryCatalog& catalog, Attacher attacher);

    std::optional<QStringList> tableColumns(const QString& schema, const QString& table) const override;
    std::optional<QString> savedQueryText(const QString& name) const override;
    bool savedQueryFromFile(const QString& name) const override;
    QString aliasForExternalFile(const QString& path) const override;
    bool isView(const QString& schema, const QString& table) const override;
    bool isCollatedText(const QString& table, const QString& column) const override;
    bool leadsIndex(const QString& schema, const QString& table, const QString& column) const override;
    std::optional<KeyRange> prefixBounds(const QString& prefix) const override;
    std::optional<TextIndexTables> textIndex(const QString& schema, const QString& table,
                                             const QString& column) const override;
    void setTextIndexesUsable(bool usable) { textIndexesUsable_ = usable; }
    // The bounds of the collation now registered; nullptr for none.
    void setPrefixBounds(const PrefixBounds* bounds) { bounds_ = bounds; }

    // A table or view of a schema, nullptr when there is none; names without regard to case.
    const TableInfo* table(const QString& schema, const QString& name) const;
    // User tables (not views, not the layer's own), in creation order.
    QStringList tableNames(const QString& schema = QStringLiteral("main")) const;
    void invalidate();

    // Saved-query names the translator asked for since the last call (hits and misses).
    QStringList takeQueryLookups() const;

private:
    sqlite3* db_;
    StatementCache& statements_;
    const QueryCatalog& catalog_;
    Attacher attacher_;
    struct SchemaObjects {
        QStringList tables; // tables and views, as stored
        QSet<QString> views;
        QSet<QString> textIndexTables; // folded names of the layer's text-index tables
    };
    mutable QHash<QString, SchemaObjects> objects_;
    mutable QHash<QString, std::optional<TableInfo>> tables_;
    mutable QStringList queryLookups_;
    const PrefixBounds* bounds_ = nullptr;
    bool textIndexesUsable_ = true;
    const SchemaObjects& objects(const QString& schema) const;
};

bool isLayerTable(const QString& name);

} // namespace lexo::jet

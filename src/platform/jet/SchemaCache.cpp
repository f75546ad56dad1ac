#include "SchemaCache.h"

#include "Collation.h"
#include "JetError.h"
#include "QueryCatalog.h"
#include "Statement.h"
#include "TextIndex.h"

#include <QRegularExpression>

#include <sqlite3.h>

namespace lexo::jet {

bool isLayerTable(const QString& name) {
    return name.startsWith(QLatin1String("__jet_"), Qt::CaseInsensitive) ||
           name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive);
}

bool ColumnInfo::isText() const {
    // Jet's text fields carry the file's collation; dates are kept as plain TEXT and are not
    // text fields to Jet. Without the collation, a sized or named text type still counts.
    if (collation.compare(QLatin1String(kCollationName), Qt::CaseInsensitive) == 0)
        return true;
    const QString t = declaredType.toUpper();
    return t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("CLOB")) ||
           t.contains(QLatin1String("MEMO")) || t.contains(QLatin1String("TEXT(")) ||
           t.contains(QLatin1String("TEXT (")) || t == QLatin1String("LONGTEXT");
}

int ColumnInfo::declaredLength() const {
    static const QRegularExpression re(QStringLiteral("\\(\\s*(\\d+)\\s*\\)"));
    if (!isText())
        return 0;
    const auto m = re.match(declaredType);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

int TableInfo::columnIndex(const QString& name) const {
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

SchemaCache::SchemaCache(sqlite3* db, StatementCache& statements, const QueryCatalog& catalog,
                         Attacher attacher)
    : db_(db), statements_(statements), catalog_(catalog), attacher_(std::move(attacher)) {}

void SchemaCache::invalidate() {
    objects_.clear();
    tables_.clear();
}

const SchemaCache::SchemaObjects& SchemaCache::objects(const QString& schema) const {
    const QString key = schema.toCaseFolded();
    auto it = objects_.find(key);
    if (it != objects_.end())
        return *it;
    SchemaObjects found;
    Statement s;
    try {
        s = statements_.acquire(QStringLiteral("SELECT name, type FROM %1.sqlite_schema "
                                               "WHERE type IN ('table','view') ORDER BY rowid")
                                    .arg(quoteIdentifier(schema)));
    } catch (const JetError&) {
        // A schema that is not attached has no tables.
        return *objects_.insert(key, found);
    }
    while (s.step()) {
        const QString name = s.columnText(0);
        if (isTextIndexName(name) && s.columnText(1) == QLatin1String("table"))
            found.textIndexTables.insert(name.toCaseFolded());
        if (isLayerTable(name))
            continue;
        found.tables << name;
        if (s.columnText(1) == QLatin1String("view"))
            found.views.insert(name);
    }
    statements_.release(std::move(s));
    return *objects_.insert(key, found);
}

const TableInfo* SchemaCache::table(const QString& schema, const QString& name) const {
    const QString key = schema.toCaseFolded() + QLatin1Char('\x1f') + name.toCaseFolded();
    auto it = tables_.find(key);
    if (it == tables_.end()) {
        std::optional<TableInfo> info;
        for (const QString& stored : objects(schema).tables) {
            if (stored.compare(name, Qt::CaseInsensitive) != 0 &&
                stored.toCaseFolded() != name.toCaseFolded())
                continue;
            TableInfo t;
            t.schema = schema;
            t.name = stored;
            Statement s = statements_.acquire(QStringLiteral(
                "SELECT name, type, \"notnull\", pk FROM pragma_table_info(?1, ?2) ORDER BY cid"));
            s.bindText(1, stored);
            s.bindText(2, schema);
            int pkCount = 0;
            while (s.step()) {
                ColumnInfo c;
                c.name = s.columnText(0);
                c.declaredType = s.columnText(1);
                c.notNull = s.columnInt64(2) != 0;
                c.primaryKey = int(s.columnInt64(3));
                t.columns.push_back(c);
                if (t.columns.back().primaryKey > 0)
                    ++pkCount;
            }
            statements_.release(std::move(s));
            const QByteArray schemaName = schema.toUtf8(), tableName = stored.toUtf8();
            for (ColumnInfo& c : t.columns) {
                const char* collation = nullptr;
                if (sqlite3_table_column_metadata(db_, schemaName.constData(), tableName.constData(),
                                                  c.name.toUtf8().constData(), nullptr, &collation, nullptr,
                                                  nullptr, nullptr) == SQLITE_OK &&
                    collation)
                    c.collation = QString::fromUtf8(collation);
            }
            if (pkCount == 1) {
                for (std::size_t i = 0; i < t.columns.size(); ++i)
                    if (t.columns[i].primaryKey == 1 &&
                        t.columns[i].declaredType.compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0)
                        t.rowidAlias = int(i);
            }
            Statement leads = statements_.acquire(QStringLiteral(
                "SELECT ii.name FROM pragma_index_list(?1, ?2) AS il, pragma_index_info(il.name, ?2) AS ii "
                "WHERE ii.seqno = 0 AND il.partial = 0 AND ii.name IS NOT NULL"));
            leads.bindText(1, stored);
            leads.bindText(2, schema);
            while (leads.step())
                t.indexLeads << leads.columnText(0);
            statements_.release(std::move(leads));
            Statement sql =
                statements_.acquire(QStringLiteral("SELECT sql FROM %1.sqlite_schema WHERE name = ?1")
                                        .arg(quoteIdentifier(schema)));
            sql.bindText(1, stored);
            if (sql.step()) {
                const QString ddl = sql.columnText(0);
                t.autoIncrement = ddl.contains(QLatin1String("AUTOINCREMENT"), Qt::CaseInsensitive);
                static const QRegularExpression check(
                    QStringLiteral("CHECK\\s*\\(\\s*length\\s*\\(\\s*\"((?:[^\"]|\"\")+)\"\\s*\\)\\s*<=\\s*("
                                   "\\d+)\\s*\\)"),
                    QRegularExpression::CaseInsensitiveOption);
                for (auto it = check.globalMatch(ddl); it.hasNext();) {
                    const auto m = it.next();
                    const int column =
                        t.columnIndex(m.captured(1).replace(QLatin1String("\"\""), QLatin1String("\"")));
                    if (column >= 0)
                        t.columns[std::size_t(column)].checkedLength = m.captured(2).toInt();
                }
            }
            statements_.release(std::move(sql));
            info = std::move(t);
            break;
        }
        it = tables_.insert(key, info);
    }
    return it->has_value() ? &**it : nullptr;
}

QStringList SchemaCache::tableNames(const QString& schema) const {
    QStringList out;
    const SchemaObjects& o = objects(schema);
    for (const QString& name : o.tables)
        if (!o.views.contains(name))
            out << name;
    return out;
}

std::optional<QStringList> SchemaCache::tableColumns(const QString& schema, const QString& table) const {
    const TableInfo* info = this->table(schema.isEmpty() ? QStringLiteral("main") : schema, table);
    if (!info)
        return std::nullopt;
    QStringList names;
    for (const auto& c : info->columns)
        names << c.name;
    return names;
}

std::optional<QString> SchemaCache::savedQueryText(const QString& name) const {
    queryLookups_ << QueryCatalog::key(name);
    return catalog_.text(name);
}

bool SchemaCache::savedQueryFromFile(const QString& name) const {
    return catalog_.fromFile(name);
}

bool SchemaCache::isView(const QString& schema, const QString& table) const {
    const SchemaObjects& o = objects(schema.isEmpty() ? QStringLiteral("main") : schema);
    for (const QString& v : o.views)
        if (v.compare(table, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool SchemaCache::isCollatedText(const QString& table, const QString& column) const {
    const TableInfo* t = this->table(QStringLiteral("main"), table);
    const int i = t ? t->columnIndex(column) : -1;
    return i >= 0 && t->columns[std::size_t(i)].collation.compare(QLatin1String(kCollationName),
                                                                  Qt::CaseInsensitive) == 0;
}

bool SchemaCache::leadsIndex(const QString& schema, const QString& table, const QString& column) const {
    const TableInfo* t = this->table(schema.isEmpty() ? QStringLiteral("main") : schema, table);
    if (!t)
        return false;
    const int i = t->columnIndex(column);
    return (i >= 0 && i == t->rowidAlias) || t->indexLeads.contains(column, Qt::CaseInsensitive);
}

std::optional<KeyRange> SchemaCache::prefixBounds(const QString& prefix) const {
    return bounds_ ? bounds_->forPrefix(prefix) : std::nullopt;
}

QString SchemaCache::aliasForExternalFile(const QString& path) const {
    return attacher_(path);
}

QStringList SchemaCache::takeQueryLookups() const {
    QStringList out;
    out.swap(queryLookups_);
    return out;
}

} // namespace lexo::jet

namespace lexo::jet {

std::optional<SchemaProvider::TextIndexTables>
SchemaCache::textIndex(const QString& schema, const QString& table, const QString& column) const {
    if (!textIndexesUsable_)
        return std::nullopt;
    const SchemaObjects& o = objects(schema);
    const QString index = textIndexTable(table, column);
    const QString changes = textChangeTable(table);
    if (!o.textIndexTables.contains(index.toCaseFolded()) ||
        !o.textIndexTables.contains(changes.toCaseFolded()))
        return std::nullopt;
    const QString qualifier = quoteIdentifier(schema) + QLatin1Char('.');
    return TextIndexTables{qualifier + quoteIdentifier(index), qualifier + quoteIdentifier(changes),
                           quoteIdentifier(index)};
}

} // namespace lexo::jet

#include "FieldRules.h"

#include "JetError.h"
#include "SchemaCache.h"
#include "Statement.h"

#include <QHash>
#include <QSet>

#include <mutex>

namespace lexo::jet {

namespace {

const QString kMain = QStringLiteral("main");

QString fold(const QString& s) {
    return s.toCaseFolded();
}

bool isRuleProperty(const QString& name) {
    return name.compare(QLatin1String("AllowZeroLength"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("Required"), Qt::CaseInsensitive) == 0;
}

QString raise(ErrorCode code, const QString& table, const QString& field, const QString& condition,
              int limit = 0) {
    QString marker = QStringLiteral("jet-rule:%1:%2.%3").arg(int(code)).arg(table, field);
    if (limit > 0)
        marker += QStringLiteral(":%1").arg(limit);
    return QStringLiteral(" SELECT RAISE(ABORT, %1) WHERE %2;").arg(quoteLiteral(marker), condition);
}

} // namespace

QString FieldRules::createTableSql() {
    return QStringLiteral(
        "CREATE TABLE IF NOT EXISTS __jet_field_props (tbl TEXT NOT NULL, field TEXT NOT NULL, "
        "name TEXT NOT NULL, value, vtype INTEGER, PRIMARY KEY (tbl, field, name))");
}

FieldRules::FieldRules(sqlite3* db, StatementCache& statements, SchemaCache& schema)
    : db_(db), statements_(statements), schema_(schema) {}

void FieldRules::setProperty(const QString& table, const QString& field, const QString& name,
                             const QVariant& value) {
    const TableInfo* info = schema_.table(kMain, table);
    if (!info || info->columnIndex(field) < 0)
        throw JetError(ErrorCode::ItemNotFound,
                       QStringLiteral("Item '%1.%2' not found in this collection.").arg(table, field));
    Statement s = statements_.acquire(QStringLiteral("INSERT OR REPLACE INTO __jet_field_props (tbl, field, "
                                                     "name, value, vtype) VALUES (?1, ?2, ?3, ?4, ?5)"));
    s.bindText(1, fold(table));
    s.bindText(2, fold(field));
    s.bindText(3, fold(name));
    s.bind(4, value.typeId() == QMetaType::Bool ? QVariant(value.toBool() ? 1 : 0) : value);
    s.bindInt64(5, value.typeId());
    s.run();
    statements_.release(std::move(s));
    if (isRuleProperty(name))
        syncTable(info->name);
}

QVariant FieldRules::property(const QString& table, const QString& field, const QString& name) const {
    const TableInfo* info = schema_.table(kMain, table);
    const int column = info ? info->columnIndex(field) : -1;
    if (column < 0)
        throw JetError(ErrorCode::ItemNotFound,
                       QStringLiteral("Item '%1.%2' not found in this collection.").arg(table, field));
    Statement s = statements_.acquire(QStringLiteral(
        "SELECT value, vtype FROM __jet_field_props WHERE tbl = ?1 AND field = ?2 AND name = ?3"));
    s.bindText(1, fold(table));
    s.bindText(2, fold(field));
    s.bindText(3, fold(name));
    QVariant out;
    bool found = false;
    if (s.step()) {
        found = true;
        out = s.column(0);
        const int type = int(s.columnInt64(1));
        if (!out.isNull() && type > 0)
            out.convert(QMetaType(type));
    }
    statements_.release(std::move(s));
    if (!found && name.compare(QLatin1String("AllowZeroLength"), Qt::CaseInsensitive) == 0 &&
        info->columns[std::size_t(column)].isText())
        return QVariant(false);
    if (!found)
        throw JetError(ErrorCode::ItemNotFound,
                       QStringLiteral("Property '%1' not found on field '%2.%3'.").arg(name, table, field));
    return out;
}

QHash<QString, QString> FieldRules::desiredTriggers(const TableInfo* info) const {
    QHash<QString, QString> desired;
    if (info) {
        QHash<QString, bool> allowZero, required;
        Statement p =
            statements_.acquire(QStringLiteral("SELECT field, name, value FROM __jet_field_props WHERE tbl = "
                                               "?1 AND name IN ('allowzerolength','required')"));
        p.bindText(1, fold(info->name));
        while (p.step()) {
            auto& target = p.columnText(1) == QLatin1String("required") ? required : allowZero;
            target.insert(p.columnText(0), p.column(2).toBool());
        }
        statements_.release(std::move(p));
        for (const ColumnInfo& c : info->columns) {
            const QString f = quoteIdentifier(c.name);
            QString body;
            if (required.value(fold(c.name), false))
                body += raise(ErrorCode::FieldRequired, info->name, c.name,
                              QStringLiteral("NEW.%1 IS NULL").arg(f));
            if (c.isText() && !allowZero.value(fold(c.name), false))
                body += raise(ErrorCode::ZeroLengthNotAllowed, info->name, c.name,
                              QStringLiteral("typeof(NEW.%1) = 'text' AND length(NEW.%1) = 0").arg(f));
            if (const int n = c.declaredLength(); n > 0 && c.checkedLength == 0)
                body += raise(ErrorCode::ValueTooLong, info->name, c.name,
                              QStringLiteral("length(NEW.%1) > %2").arg(f).arg(n), n);
            if (body.isEmpty())
                continue;
            const QString base = QStringLiteral("__jet_rule:%1:%2:").arg(info->name, c.name);
            desired.insert(
                base + QLatin1Char('i'),
                QStringLiteral("CREATE TRIGGER %1 BEFORE INSERT ON %2 BEGIN%3 END")
                    .arg(quoteIdentifier(base + QLatin1Char('i')), quoteIdentifier(info->name), body));
            desired.insert(
                base + QLatin1Char('u'),
                QStringLiteral("CREATE TRIGGER %1 BEFORE UPDATE OF %2 ON %3 BEGIN%4 END")
                    .arg(quoteIdentifier(base + QLatin1Char('u')), f, quoteIdentifier(info->name), body));
        }
    }
    return desired;
}

void FieldRules::syncTable(const QString& table) {
    const TableInfo* info = schema_.table(kMain, table);
    const QHash<QString, QString> desired = desiredTriggers(info);
    QHash<QString, QString> existing;
    Statement e = statements_.acquire(QStringLiteral(
        "SELECT name, sql FROM main.sqlite_schema WHERE type = 'trigger' AND tbl_name = ?1 COLLATE NOCASE "
        "AND substr(name, 1, 11) = '__jet_rule:'"));
    e.bindText(1, info ? info->name : table);
    while (e.step())
        existing.insert(e.columnText(0), e.columnText(1));
    statements_.release(std::move(e));
    for (auto it = existing.cbegin(); it != existing.cend(); ++it) {
        if (desired.value(it.key()) == it.value())
            continue;
        Statement(db_, QStringLiteral("DROP TRIGGER %1").arg(quoteIdentifier(it.key()))).run();
    }
    for (auto it = desired.cbegin(); it != desired.cend(); ++it) {
        if (existing.value(it.key()) == it.value())
            continue;
        Statement(db_, it.value()).run();
    }
}

void FieldRules::sync() {
    const QStringList tables = schema_.tableNames(kMain);
    QSet<QString> live;
    for (const QString& t : tables) {
        syncTable(t);
        if (const TableInfo* info = schema_.table(kMain, t))
            for (const ColumnInfo& c : info->columns)
                live.insert(fold(t) + QLatin1Char('\x1f') + fold(c.name));
    }
    std::vector<std::pair<QString, QString>> stale;
    Statement p = statements_.acquire(QStringLiteral("SELECT DISTINCT tbl, field FROM __jet_field_props"));
    while (p.step())
        if (!live.contains(p.columnText(0) + QLatin1Char('\x1f') + p.columnText(1)))
            stale.emplace_back(p.columnText(0), p.columnText(1));
    statements_.release(std::move(p));
    for (const auto& [tbl, field] : stale) {
        Statement d = statements_.acquire(
            QStringLiteral("DELETE FROM __jet_field_props WHERE tbl = ?1 AND field = ?2"));
        d.bindText(1, tbl);
        d.bindText(2, field);
        d.run();
        statements_.release(std::move(d));
    }
}

namespace {

// What a table's rule triggers are depends only on its columns (its CREATE TABLE text) and its
// rule properties, so each such form is worked out once per process: a file's tables are those
// of every other file the program made. Bounded, as files from elsewhere may bring any forms.
class DesiredTriggerForms {
public:
    template <class Make> QHash<QString, QString> get(const QString& key, const Make& make) {
        {
            const std::lock_guard<std::mutex> lock(guard_);
            const auto found = forms_.constFind(key);
            if (found != forms_.constEnd())
                return *found;
        }
        QHash<QString, QString> made = make();
        const std::lock_guard<std::mutex> lock(guard_);
        if (forms_.size() >= kMostForms)
            forms_.clear();
        forms_.insert(key, made);
        return made;
    }

private:
    static constexpr qsizetype kMostForms = 4096;
    std::mutex guard_;
    QHash<QString, QHash<QString, QString>> forms_;
};

DesiredTriggerForms& desiredForms() {
    static DesiredTriggerForms forms;
    return forms;
}

} // namespace

// A rule trigger sits on the table it checks, so only the tables that hold one are worked out:
// a file's other tables have nothing to compare.
QStringList FieldRules::foreignTriggers() const {
    QHash<QString, QString> tableSql; // by folded name
    Statement t =
        statements_.acquire(QStringLiteral("SELECT name, sql FROM main.sqlite_schema WHERE type = 'table'"));
    while (t.step())
        tableSql.insert(fold(t.columnText(0)), t.columnText(1));
    statements_.release(std::move(t));
    QHash<QString, QHash<QString, QString>> desired; // by folded table name
    QStringList out;
    Statement e = statements_.acquire(QStringLiteral(
        "SELECT name, tbl_name, sql FROM main.sqlite_schema WHERE type = 'trigger' ORDER BY rowid"));
    while (e.step()) {
        const QString name = e.columnText(0);
        if (!name.startsWith(QLatin1String("__jet_rule:"))) {
            out << name;
            continue;
        }
        const QString table = fold(e.columnText(1));
        auto rules = desired.find(table);
        if (rules == desired.end()) {
            const QString tableName = e.columnText(1);
            const QString key = tableName + QLatin1Char('\x1e') + tableSql.value(table) +
                                QLatin1Char('\x1e') + ruleProperties(table);
            rules = desired.insert(table, desiredForms().get(key, [this, &tableName] {
                return desiredTriggers(schema_.table(kMain, tableName));
            }));
        }
        if (rules->value(name) != e.columnText(2))
            out << name;
    }
    statements_.release(std::move(e));
    return out;
}

QString FieldRules::ruleProperties(const QString& foldedTable) const {
    QString out;
    Statement p = statements_.acquire(
        QStringLiteral("SELECT field, name, value FROM __jet_field_props WHERE tbl = ?1 AND name IN "
                       "('allowzerolength','required') ORDER BY field, name"));
    p.bindText(1, foldedTable);
    while (p.step())
        out += p.columnText(0) + QLatin1Char('\x1f') + p.columnText(1) + QLatin1Char('\x1f') +
               QString::number(p.column(2).toBool()) + QLatin1Char('\x1d');
    statements_.release(std::move(p));
    return out;
}

void FieldRules::dropAll() {
    QStringList names;
    Statement e = statements_.acquire(QStringLiteral("SELECT name FROM main.sqlite_schema WHERE type = "
                                                     "'trigger' AND substr(name, 1, 11) = '__jet_rule:'"));
    while (e.step())
        names << e.columnText(0);
    statements_.release(std::move(e));
    for (const QString& n : names)
        Statement(db_, QStringLiteral("DROP TRIGGER %1").arg(quoteIdentifier(n))).run();
}

} // namespace lexo::jet

#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

struct sqlite3;

namespace lexo::jet {

class SchemaCache;
class StatementCache;
struct TableInfo;

// Field properties (table __jet_field_props) and the rules of Jet that some of them carry,
// enforced by triggers since SQLite cannot add a CHECK to an existing table:
// AllowZeroLength (False unless set, on every text field), Required, and the size of TEXT(n).
// A trigger raises "jet-rule:<error number>:<table>.<field>[:<size>]", which the error mapping turns into
// the named code.
class FieldRules {
public:
    static QString createTableSql();

    FieldRules(sqlite3* db, StatementCache& statements, SchemaCache& schema);

    void setProperty(const QString& table, const QString& field, const QString& name, const QVariant& value);
    // The stored value; AllowZeroLength of a text field without one is False, as Jet had it.
    QVariant property(const QString& table, const QString& field, const QString& name) const;
    // Brings the rule triggers in line with the schema and the properties, and forgets the
    // properties of tables and fields that are gone. Run after every change of schema.
    void sync();
    // Drops every rule trigger (before ALTER TABLE, which may refuse to touch a column a trigger names).
    void dropAll();
    // Triggers of the file that are not rule triggers exactly as sync makes them.
    QStringList foreignTriggers() const;

private:
    sqlite3* db_;
    StatementCache& statements_;
    SchemaCache& schema_;
    void syncTable(const QString& table);
    QHash<QString, QString> desiredTriggers(const TableInfo* info) const;
    // The table's rule properties as one text (folded table name).
    QString ruleProperties(const QString& foldedTable) const;
};

} // namespace lexo::jet

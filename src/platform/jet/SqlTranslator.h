#pragma once

#include "PrefixBounds.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace lexo::jet {

// What the translator needs to know of the database it translates for. Names are matched
// without regard to case by the implementation; schema is "main" or an attached alias.
class SchemaProvider {
public:
    virtual ~SchemaProvider() = default;
    // The columns of a table (or SQLite view) in their order; nullopt when there is none.
    virtual std::optional<QStringList> tableColumns(const QString& schema, const QString& table) const = 0;
    // The stored Jet text of a saved query of the main file; nullopt when there is none.
    virtual std::optional<QString> savedQueryText(const QString& name) const = 0;
    // Whether a saved query's text was read from the file rather than written by this program
    // since the file was opened; such a text may name no other file.
    virtual bool savedQueryFromFile(const QString& name) const {
        (void)name;
        return false;
    }
    // The attached alias for an external file named by `IN 'file'`; the database attaches it
    // on demand. Empty when the file cannot be attached.
    virtual QString aliasForExternalFile(const QString& path) const = 0;
    // Whether a name tableColumns knows is an SQLite view, which has no row id to write back by.
    virtual bool isView(const QString& schema, const QString& table) const {
        (void)schema;
        (void)table;
        return false;
    }
    // Whether a column of a main-file table is text in the file's collation.
    virtual bool isCollatedText(const QString& table, const QString& column) const {
        (void)table;
        (void)column;
        return false;
    }
    // Whether SQLite can find a column's values without reading the table: the row id or the
    // first field of an index over every row.
    virtual bool leadsIndex(const QString& schema, const QString& table, const QString& column) const {
        (void)schema;
        (void)table;
        (void)column;
        return false;
    }
    // The substring index of a column of a base table (TextIndex.h) and its change table, both
    // quoted and qualified by schema; nullopt when the file has none or it is not to be used.
    struct TextIndexTables {
        QString index, changes, indexName;
    };
    virtual std::optional<TextIndexTables> textIndex(const QString& schema, const QString& table,
                                                     const QString& column) const {
        (void)schema;
        (void)table;
        (void)column;
        return std::nullopt;
    }
    // Bounds in the file's collation for the texts that start with prefix; nullopt where the
    // sort order gives none.
    virtual std::optional<KeyRange> prefixBounds(const QString& prefix) const {
        (void)prefix;
        return std::nullopt;
    }
};

enum class StatementKind { Select, Insert, Update, Delete, SelectInto, Ddl, Other };

// LongList is the program's own: whole numbers (a QList<qint64> or a QVariantList) standing as
// the one item of IN (...), so that a statement reads the rows of many keys by their index.
enum class ParameterType { Undeclared, Long, Integer, Text, Double, Date, Boolean, LongList };

struct TranslatedParameter {
    QString name;       // as first written in the text
    ParameterType type; // from PARAMETERS, or Undeclared
};

// A base table whose fields a SELECT shows, for writing rows back through a join.
struct UpdatableSource {
    QString table;            // quoted, ready for SQL: "main"."Woerterbuch"
    QString schema, name;     // the same unquoted
    int rowidColumn = -1;     // the hidden output column that carries its row id
    std::vector<int> columns; // output columns that are fields of this table...
    QStringList fields;       // ...and the names of those fields in it
};

// A Jet SQL text turned into one SQLite statement.
struct Translation {
    QString sql;                                 // SQLite text; parameters are ?1, ?2, ...
    std::vector<TranslatedParameter> parameters; // parameters[i] is bound to ?(i+1)
    QStringList columnNames;                     // Jet names of the output columns (SELECT only)
    StatementKind kind = StatementKind::Other;
    // For a SELECT over exactly one base table whose rows can be written back: that table
    // (schema-qualified name) and the output column that carries its rowid (hidden: not in
    // columnNames). Empty when the result is not updatable.
    // updatableTable is quoted, ready for SQL: "main"."Woerterbuch"; the same unquoted, in parts:
    QString updatableTable;
    int rowidColumn = -1;
    QString updatableSchema;
    QString updatableTableName;
    // Every table that gives output fields, when each of them has a row id (also the one table
    // above); their row ids are hidden columns after the visible ones. Empty when not writable.
    std::vector<UpdatableSource> updatableSources;
};

// Where a text comes from: the program's own code, or a file (a saved query it holds).
enum class TextOrigin { Program, File };

// Translates one Jet SQL statement (a trailing ";" is allowed). Throws JetError with
// ErrorCode::SyntaxError and the position on malformed text. A text from a file that names an
// external database (`IN 'file'`) is refused with ErrorCode::CannotOpen.
Translation translateJetSql(const QString& jetSql, const SchemaProvider& schema,
                            TextOrigin origin = TextOrigin::Program);

// The SQLite column definition (without the name) for a Jet field type as CREATE TABLE writes
// it: jetType "TEXT", "LONG", "COUNTER", ...; size the TEXT size (0: none given). A TEXT(n)
// field refuses longer text by a CHECK on the column's name. Empty for an unknown type.
QString sqliteColumnType(const QString& jetType, int size, const QString& column);

// Jet index names are per table, SQLite's per file: the SQLite name of index `index` of `table`.
QString sqliteIndexName(const QString& table, const QString& index);

} // namespace lexo::jet

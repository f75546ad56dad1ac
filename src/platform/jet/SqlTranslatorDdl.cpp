#include "SqlTranslatorDdl.h"

#include "Collation.h"
#include "JetError.h"
#include "SqlTranslatorBinder.h"

namespace lexo::jet {

namespace {

bool isOneOf(const QString& upper, std::initializer_list<const char*> names) {
    for (const char* n : names) {
        if (upper == QLatin1String(n))
            return true;
    }
    return false;
}

bool isCounter(const QString& jetType) {
    return isOneOf(jetType.toUpper(), {"COUNTER", "AUTOINCREMENT", "IDENTITY"});
}

struct ColumnDef {
    QString name, type;
    int size = 0;
    QStringList extras; // NOT NULL, UNIQUE, REFERENCES ...
    bool primaryKey = false;
};

QString parseReferences(TokenStream& ts) {
    QString sql = QStringLiteral("REFERENCES ") + quoteIdent(ts.expectName("a table name"));
    if (ts.acceptSymbol("(")) {
        QStringList cols;
        do {
            cols << quoteIdent(ts.expectName("a field name"));
        } while (ts.acceptSymbol(","));
        ts.expectSymbol(")");
        sql += QStringLiteral(" (") + cols.join(QStringLiteral(", ")) + u')';
    }
    while (ts.isKeyword("ON")) {
        ts.next();
        QString action = ts.acceptKeyword("UPDATE") ? QStringLiteral(" ON UPDATE ") : QString();
        if (action.isEmpty()) {
            ts.expectKeyword("DELETE");
            action = QStringLiteral(" ON DELETE ");
        }
        if (ts.acceptKeyword("CASCADE")) {
            action += QStringLiteral("CASCADE");
        } else if (ts.acceptKeyword("SET")) {
            ts.expectKeyword("NULL");
            action += QStringLiteral("SET NULL");
        } else {
            ts.expectKeyword("NO");
            ts.expectKeyword("ACTION");
            action += QStringLiteral("NO ACTION");
        }
        sql += action;
    }
    return sql;
}

QStringList parseColumnList(TokenStream& ts, bool allowOrder) {
    ts.expectSymbol("(");
    QStringList cols;
    do {
        QString c = quoteIdent(ts.expectName("a field name"));
        if (allowOrder) {
            if (ts.acceptKeyword("DESC"))
                c += QStringLiteral(" DESC");
            else if (ts.acceptKeyword("ASC"))
                c += QStringLiteral(" ASC");
        }
        cols << c;
    } while (ts.acceptSymbol(","));
    ts.expectSymbol(")");
    return cols;
}

ColumnDef parseColumnDef(TokenStream& ts) {
    ColumnDef c;
    c.name = ts.expectName("a field name");
    if (ts.peek().kind != TokenKind::Name)
        ts.fail(QStringLiteral("Expected the type of field %1").arg(c.name));
    const int typePos = ts.peek().pos;
    c.type = ts.next().text;
    if (ts.acceptSymbol("(")) {
        if (ts.peek().kind != TokenKind::Number)
            ts.fail(QStringLiteral("Expected a field size"));
        c.size = ts.next().text.toInt();
        if (ts.acceptSymbol(",")) {
            if (ts.peek().kind != TokenKind::Number)
                ts.fail(QStringLiteral("Expected a number"));
            ts.next();
        }
        ts.expectSymbol(")");
        if (isCounter(c.type))
            c.size = 0;
    }
    if (sqliteColumnType(c.type, c.size, c.name).isEmpty())
        ts.failAt(QStringLiteral("Unknown field type '%1'").arg(c.type), typePos);
    for (;;) {
        if (ts.acceptKeyword("CONSTRAINT"))
            ts.expectName("a constraint name");
        if (ts.isKeyword("NOT")) {
            ts.next();
            ts.expectKeyword("NULL");
            c.extras << QStringLiteral("NOT NULL");
        } else if (ts.acceptKeyword("NULL")) {
        } else if (ts.acceptKeyword("PRIMARY")) {
            ts.expectKeyword("KEY");
            c.primaryKey = true;
        } else if (ts.acceptKeyword("UNIQUE")) {
            c.extras << QStringLiteral("UNIQUE");
        } else if (ts.acceptKeyword("REFERENCES")) {
            c.extras << parseReferences(ts);
        } else if (ts.acceptKeyword("WITH")) {
            if (!ts.acceptKeyword("COMPRESSION"))
                ts.expectKeyword("COMP");
        } else if (ts.acceptKeyword("DEFAULT")) {
            const Token& t = ts.peek();
            if (t.kind == TokenKind::Number)
                c.extras << QStringLiteral("DEFAULT ") + ts.next().text;
            else if (t.kind == TokenKind::String)
                c.extras << QStringLiteral("DEFAULT '") +
                                QString(ts.next().text).replace(u'\'', QStringLiteral("''")) + u'\'';
            else
                ts.fail(QStringLiteral("Expected a default value"));
        } else {
            return c;
        }
    }
}

QString columnSql(const ColumnDef& c, bool asPrimaryKey, bool inKey) {
    QString sql = quoteIdent(c.name) + u' ' + sqliteColumnType(c.type, c.size, c.name);
    if (c.primaryKey && !isCounter(c.type))
        sql += asPrimaryKey ? QStringLiteral(" PRIMARY KEY") : QStringLiteral(" UNIQUE");
    // SQLite lets Null into a key that is not the row id; the engine refuses it.
    if ((c.primaryKey || inKey) && !isCounter(c.type) && !c.extras.contains(QStringLiteral("NOT NULL")))
        sql += QStringLiteral(" NOT NULL");
    for (const QString& e : c.extras)
        sql += u' ' + e;
    return sql;
}

Translation createTable(TokenStream& ts) {
    const QString table = ts.expectName("a table name");
    ts.expectSymbol("(");
    std::vector<ColumnDef> columns;
    QStringList constraints;
    QStringList keyColumns;
    QString counter;
    do {
        if (ts.isKeyword("CONSTRAINT") || ts.isKeyword("PRIMARY") || ts.isKeyword("UNIQUE") ||
            ts.isKeyword("FOREIGN")) {
            if (ts.acceptKeyword("CONSTRAINT"))
                ts.expectName("a constraint name");
            if (ts.acceptKeyword("PRIMARY")) {
                ts.expectKeyword("KEY");
                const QStringList cols = parseColumnList(ts, false);
                keyColumns << cols;
                // A counter is the row id already; SQLite has one primary key only.
                if (!counter.isEmpty() && cols.size() == 1 &&
                    cols.front().compare(quoteIdent(counter), Qt::CaseInsensitive) == 0)
                    continue;
                constraints << (counter.isEmpty() ? QStringLiteral("PRIMARY KEY (")
                                                  : QStringLiteral("UNIQUE (")) +
                                   cols.join(QStringLiteral(", ")) + u')';
            } else if (ts.acceptKeyword("UNIQUE")) {
                constraints << QStringLiteral("UNIQUE (") +
                                   parseColumnList(ts, false).join(QStringLiteral(", ")) + u')';
            } else {
                ts.expectKeyword("FOREIGN");
                ts.expectKeyword("KEY");
                const QStringList cols = parseColumnList(ts, false);
                ts.expectKeyword("REFERENCES");
                constraints << QStringLiteral("FOREIGN KEY (") + cols.join(QStringLiteral(", ")) +
                                   QStringLiteral(") ") + parseReferences(ts);
            }
            continue;
        }
        ColumnDef c = parseColumnDef(ts);
        if (isCounter(c.type)) {
            if (!counter.isEmpty())
                ts.fail(QStringLiteral("A table can have one counter field only"));
            counter = c.name;
        }
        columns.push_back(c);
    } while (ts.acceptSymbol(","));
    ts.expectSymbol(")");
    QStringList parts;
    for (const ColumnDef& c : columns) {
        const bool inKey = keyColumns.contains(quoteIdent(c.name), Qt::CaseInsensitive);
        parts << columnSql(c, counter.isEmpty(), inKey);
    }
    parts << constraints;
    Translation t;
    t.kind = StatementKind::Ddl;
    t.sql = QStringLiteral("CREATE TABLE ") + quoteIdent(table) + QStringLiteral(" (") +
            parts.join(QStringLiteral(", ")) + u')';
    return t;
}

Translation createIndex(TokenStream& ts, bool unique) {
    ts.expectKeyword("INDEX");
    const QString index = ts.expectName("an index name");
    ts.expectKeyword("ON");
    const QString table = ts.expectName("a table name");
    const QStringList cols = parseColumnList(ts, true);
    if (ts.acceptKeyword("WITH")) {
        do {
            if (ts.acceptKeyword("PRIMARY")) {
                unique = true;
            } else if (ts.acceptKeyword("DISALLOW") || ts.acceptKeyword("IGNORE")) {
                ts.expectKeyword("NULL");
            } else {
                ts.fail(QStringLiteral("Expected PRIMARY, DISALLOW NULL or IGNORE NULL"));
            }
        } while (ts.isKeyword("PRIMARY") || ts.isKeyword("DISALLOW") || ts.isKeyword("IGNORE"));
    }
    Translation t;
    t.kind = StatementKind::Ddl;
    t.sql = (unique ? QStringLiteral("CREATE UNIQUE INDEX ") : QStringLiteral("CREATE INDEX ")) +
            quoteIdent(sqliteIndexName(table, index)) + QStringLiteral(" ON ") + quoteIdent(table) +
            QStringLiteral(" (") + cols.join(QStringLiteral(", ")) + u')';
    return t;
}

Translation alterTable(TokenStream& ts) {
    ts.expectKeyword("TABLE");
    const QString table = ts.expectName("a table name");
    Translation t;
    t.kind = StatementKind::Ddl;
    if (ts.acceptKeyword("ADD")) {
        if (ts.isKeyword("CONSTRAINT") || ts.isKeyword("PRIMARY") || ts.isKeyword("FOREIGN"))
            ts.fail(QStringLiteral("ALTER TABLE ... ADD CONSTRAINT is not supported"));
        ts.acceptKeyword("COLUMN");
        ColumnDef c = parseColumnDef(ts);
        if (isCounter(c.type))
            c.type = QStringLiteral("LONG"); // SQLite cannot add a row id column
        if (c.primaryKey || c.extras.contains(QStringLiteral("UNIQUE")))
            ts.fail(QStringLiteral("A key cannot be added with ADD COLUMN"));
        t.sql = QStringLiteral("ALTER TABLE ") + quoteIdent(table) + QStringLiteral(" ADD COLUMN ") +
                columnSql(c, false, false);
    } else if (ts.acceptKeyword("ALTER")) {
        ts.acceptKeyword("COLUMN");
        const int pos = ts.peek().pos;
        const ColumnDef c = parseColumnDef(ts);
        // SQLite keeps any value in any column, so a new number or date type changes nothing it
        // stores; a text column's size and collation live in its definition and cannot change.
        if (sqliteColumnType(c.type, c.size, c.name).startsWith(QLatin1String("TEXT COLLATE")))
            throw JetError(ErrorCode::Generic,
                           QStringLiteral("Changing a field to a text type is not supported"), ts.sql(), pos);
        t.sql = QStringLiteral("SELECT 1 WHERE 0");
    } else if (ts.acceptKeyword("DROP")) {
        if (ts.isKeyword("CONSTRAINT"))
            ts.fail(QStringLiteral("ALTER TABLE ... DROP CONSTRAINT is not supported"));
        ts.acceptKeyword("COLUMN");
        t.sql = QStringLiteral("ALTER TABLE ") + quoteIdent(table) + QStringLiteral(" DROP COLUMN ") +
                quoteIdent(ts.expectName("a field name"));
    } else {
        ts.fail(QStringLiteral("Expected ADD, ALTER or DROP"));
    }
    return t;
}

Translation drop(TokenStream& ts) {
    Translation t;
    t.kind = StatementKind::Ddl;
    if (ts.acceptKeyword("TABLE")) {
        t.sql = QStringLiteral("DROP TABLE ") + quoteIdent(ts.expectName("a table name"));
    } else if (ts.acceptKeyword("INDEX")) {
        const QString index = ts.expectName("an index name");
        ts.expectKeyword("ON");
        t.sql =
            QStringLiteral("DROP INDEX ") + quoteIdent(sqliteIndexName(ts.expectName("a table name"), index));
    } else {
        ts.fail(QStringLiteral("Expected TABLE or INDEX"));
    }
    return t;
}

} // namespace

QString sqliteColumnType(const QString& jetType, int size, const QString& column) {
    const QString t = jetType.toUpper();
    const QString textType = QStringLiteral("TEXT COLLATE ") + QLatin1String(kCollationName);
    if (isCounter(t))
        return QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
    if (isOneOf(t, {"LONG", "INTEGER", "INT", "INTEGER4", "SHORT", "SMALLINT", "INTEGER2", "BYTE", "TINYINT",
                    "INTEGER1"}))
        return QStringLiteral("INTEGER");
    if (isOneOf(t, {"BIT", "YESNO", "LOGICAL", "LOGICAL1", "BOOLEAN"}))
        return QStringLiteral("INTEGER DEFAULT 0"); // a Yes/No field is never Null: False when not written
    if (isOneOf(t, {"TEXT", "CHAR", "VARCHAR", "CHARACTER", "STRING", "NCHAR", "NVARCHAR", "ALPHANUMERIC"})) {
        const int n = size > 0 ? size : 255;
        return textType + QStringLiteral(" CHECK(length(") + quoteIdent(column) + QStringLiteral(") <= ") +
               QString::number(n) + u')';
    }
    if (isOneOf(t, {"LONGTEXT", "MEMO", "NOTE", "NTEXT", "LONGCHAR"}))
        return textType;
    if (isOneOf(t, {"DATETIME", "DATE", "TIME", "TIMESTAMP", "GUID", "UNIQUEIDENTIFIER"}))
        return QStringLiteral("TEXT");
    if (isOneOf(t, {"DOUBLE", "FLOAT", "FLOAT8", "IEEEDOUBLE", "NUMBER", "NUMERIC", "SINGLE", "REAL",
                    "FLOAT4", "IEEESINGLE", "CURRENCY", "MONEY", "DECIMAL", "DEC"}))
        return QStringLiteral("REAL");
    if (isOneOf(t, {"LONGBINARY", "OLEOBJECT", "GENERAL", "BINARY", "VARBINARY", "IMAGE"}))
        return QStringLiteral("BLOB");
    return {};
}

QString sqliteIndexName(const QString& table, const QString& index) {
    return table + u'.' + index;
}

Translation translateJetDdl(TokenStream& ts) {
    Translation t;
    if (ts.acceptKeyword("CREATE")) {
        const bool unique = ts.acceptKeyword("UNIQUE");
        if (!unique && ts.acceptKeyword("TABLE"))
            t = createTable(ts);
        else
            t = createIndex(ts, unique);
    } else if (ts.acceptKeyword("ALTER")) {
        t = alterTable(ts);
    } else {
        ts.expectKeyword("DROP");
        t = drop(ts);
    }
    ts.acceptSymbol(";");
    if (!ts.atEnd())
        ts.fail(QStringLiteral("Characters found after end of SQL statement"));
    return t;
}

} // namespace lexo::jet

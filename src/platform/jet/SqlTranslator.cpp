#include "SqlTranslator.h"

#include "JetError.h"
#include "SqlParser.h"
#include "SqlTranslatorBinder.h"
#include "SqlTranslatorDdl.h"

namespace lexo::jet {

using namespace ast;

namespace {

bool same(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

void translateSelect(const Statement& st, Binder& binder, Translation& t) {
    const SelectMode mode = st.kind == StatementKind::SelectInto ? SelectMode::Into : SelectMode::TopLevel;
    BoundSelect b = binder.bindSelect(*st.select, nullptr, mode);
    t.sql = b.sql;
    if (mode == SelectMode::Into)
        return;
    for (const OutputColumn& c : b.columns)
        t.columnNames << c.column.jetName;
    if (b.hiddenRowid) {
        t.updatableTable = b.updatableTable;
        t.updatableSchema = b.updatableSchema;
        t.updatableTableName = b.updatableName;
        t.rowidColumn = static_cast<int>(b.columns.size());
    }
    t.updatableSources = b.sources;
}

void translateInsert(const InsertStmt& ins, Binder& binder, TranslationContext& ctx, Translation& t) {
    const QString schemaAlias =
        ins.hasExternal ? binder.schemaForFile(ins.externalFile, ins.tablePos) : ctx.defaultSchema;
    const std::optional<QStringList> targetCols = ctx.schema.tableColumns(schemaAlias, ins.table);
    if (!targetCols)
        ctx.fail(ErrorCode::ObjectNotFound,
                 QStringLiteral("The database engine cannot find the output table '%1'").arg(ins.table),
                 ins.tablePos);
    auto targetColumn = [&](const QString& name) -> QString {
        for (const QString& c : *targetCols) {
            if (same(c, name))
                return c;
        }
        return {};
    };
    QStringList cols;
    for (int i = 0; i < ins.columns.size(); ++i) {
        const QString c = targetColumn(ins.columns[i]);
        if (c.isEmpty())
            ctx.fail(ErrorCode::ItemNotFound, QStringLiteral("Unknown field name '%1'").arg(ins.columns[i]),
                     ins.columnPos[static_cast<size_t>(i)]);
        cols << quoteIdent(c);
    }
    QString source;
    int valueCount = 0;
    if (ins.select) {
        BoundSelect b = binder.bindSelect(*ins.select, nullptr, SelectMode::Expression);
        source = b.sql;
        valueCount = static_cast<int>(b.columns.size());
        if (cols.isEmpty()) {
            // Without a field list the engine appends by field name when every name fits.
            QStringList byName;
            for (const OutputColumn& c : b.columns) {
                const QString target = targetColumn(c.column.jetName);
                if (target.isEmpty()) {
                    byName.clear();
                    break;
                }
                byName << quoteIdent(target);
            }
            cols = byName;
        }
    } else {
        Scope empty;
        QStringList values;
        for (const ExprPtr& v : ins.values)
            values << binder.bindExpr(*v, empty);
        source = QStringLiteral("VALUES (") + values.join(QStringLiteral(", ")) + u')';
        valueCount = static_cast<int>(values.size());
    }
    const int targetCount =
        cols.isEmpty() ? static_cast<int>(targetCols->size()) : static_cast<int>(cols.size());
    if ((!cols.isEmpty() || !ins.select) && valueCount != targetCount)
        ctx.fail(QStringLiteral("Number of query values and destination fields are not the same"),
                 ins.tablePos);
    t.sql = QStringLiteral("INSERT INTO ") + quoteIdent(schemaAlias) + u'.' + quoteIdent(ins.table);
    if (!cols.isEmpty())
        t.sql += QStringLiteral(" (") + cols.join(QStringLiteral(", ")) + u')';
    t.sql += u' ' + source;
}

// The one table whose fields the assignments name.
const Source& updateTarget(const UpdateStmt& upd, Binder& binder, const Scope& scope,
                           TranslationContext& ctx) {
    const Source* target = nullptr;
    for (const Assignment& a : upd.sets) {
        const Source* src = nullptr;
        int col = -1;
        if (!binder.findColumn(*a.target, scope, &src, &col))
            ctx.fail(ErrorCode::ItemNotFound,
                     QStringLiteral("Unknown field '%1'").arg(a.target->parts.join(u'.')), a.target->pos);
        if (target && target != src)
            ctx.fail(QStringLiteral("An UPDATE can change the fields of one table only"), a.target->pos);
        target = src;
    }
    if (target->updatableTable.isEmpty())
        ctx.fail(ErrorCode::NotUpdatable, QStringLiteral("Operation must use an updatable query"),
                 upd.sets.front().target->pos);
    return *target;
}

void translateUpdate(const UpdateStmt& upd, Binder& binder, TranslationContext& ctx, Translation& t) {
    Scope scope;
    const QString fromSql = binder.bindFromList(upd.from, scope, {}, false);
    const Source& target = updateTarget(upd, binder, scope, ctx);
    QStringList targets, values;
    for (const Assignment& a : upd.sets) {
        const Source* src = nullptr;
        int col = -1;
        binder.findColumn(*a.target, scope, &src, &col);
        targets << quoteIdent(src->subquery ? src->columns[col].originField : src->columns[col].sqlName);
        values << binder.bindExpr(*a.value, scope);
    }
    const bool simple = scope.sources.size() == 1 && !target.subquery;
    if (simple) {
        QStringList sets;
        for (int i = 0; i < targets.size(); ++i)
            sets << targets[i] + QStringLiteral(" = ") + values[i];
        t.sql = QStringLiteral("UPDATE ") + target.updatableTable + QStringLiteral(" AS ") + target.sqlAlias +
                QStringLiteral(" SET ") + sets.join(QStringLiteral(", "));
        if (upd.where)
            t.sql += QStringLiteral(" WHERE ") + binder.bindExpr(*upd.where, scope);
        return;
    }
    // A join: compute the new values per target row in a subquery and update from it.
    QStringList inner{target.rowidSql + QStringLiteral(" AS \"__lexo_rid\"")};
    QStringList sets;
    for (int i = 0; i < targets.size(); ++i) {
        const QString v = QStringLiteral("\"__lexo_v%1\"").arg(i);
        inner << values[i] + QStringLiteral(" AS ") + v;
        sets << targets[i] + QStringLiteral(" = \"__lexo_u\".") + v;
    }
    QString sub =
        QStringLiteral("SELECT ") + inner.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + fromSql;
    if (upd.where)
        sub += QStringLiteral(" WHERE ") + binder.bindExpr(*upd.where, scope);
    t.sql = QStringLiteral("UPDATE ") + target.updatableTable + QStringLiteral(" AS \"__lexo_t\" SET ") +
            sets.join(QStringLiteral(", ")) + QStringLiteral(" FROM (") + sub +
            QStringLiteral(") AS \"__lexo_u\" WHERE \"__lexo_t\".rowid = \"__lexo_u\".\"__lexo_rid\"");
}

void translateDelete(const DeleteStmt& del, Binder& binder, TranslationContext& ctx, Translation& t) {
    Scope scope;
    const QString fromSql = binder.bindFromList(del.from, scope, del.externalFile, del.hasExternal);
    const Source* target = nullptr;
    if (!del.targetQualifier.isEmpty()) {
        for (const Source& s : scope.sources) {
            if (same(s.alias, del.targetQualifier))
                target = &s;
        }
        if (!target)
            ctx.fail(ErrorCode::ObjectNotFound, QStringLiteral("Unknown table '%1'").arg(del.targetQualifier),
                     del.pos);
    } else if (scope.sources.size() == 1) {
        target = &scope.sources.front();
    } else {
        ctx.fail(QStringLiteral("Specify the table containing the records you want to delete"), del.pos);
    }
    if (target->updatableTable.isEmpty())
        ctx.fail(ErrorCode::NotUpdatable, QStringLiteral("Could not delete from specified tables"), del.pos);
    const QString where = del.where ? binder.bindExpr(*del.where, scope) : QString();
    if (scope.sources.size() == 1 && !target->subquery) {
        t.sql = QStringLiteral("DELETE FROM ") + target->updatableTable + QStringLiteral(" AS ") +
                target->sqlAlias;
        if (!where.isEmpty())
            t.sql += QStringLiteral(" WHERE ") + where;
        return;
    }
    t.sql = QStringLiteral("DELETE FROM ") + target->updatableTable +
            QStringLiteral(" WHERE rowid IN (SELECT ") + target->rowidSql + QStringLiteral(" FROM ") +
            fromSql;
    if (!where.isEmpty())
        t.sql += QStringLiteral(" WHERE ") + where;
    t.sql += u')';
}

} // namespace

Translation translateJetSql(const QString& jetSql, const SchemaProvider& schema, TextOrigin origin) {
    TokenStream ts(tokenizeJetSql(jetSql), jetSql);
    SqlParser parser(ts);
    TranslationContext ctx(schema);
    ctx.sql = jetSql;
    ctx.fromFile = origin == TextOrigin::File;
    ctx.declare(parser.parseParameters());

    Translation t;
    if (ts.isKeyword("CREATE") || ts.isKeyword("ALTER") || ts.isKeyword("DROP")) {
        t = translateJetDdl(ts);
        t.parameters = ctx.parameters;
        return t;
    }
    const Statement st = parser.parseStatement();
    Binder binder(ctx);
    t.kind = st.kind;
    switch (st.kind) {
    case StatementKind::Select:
    case StatementKind::SelectInto:
        translateSelect(st, binder, t);
        break;
    case StatementKind::Insert:
        translateInsert(*st.insert, binder, ctx, t);
        break;
    case StatementKind::Update:
        translateUpdate(*st.update, binder, ctx, t);
        break;
    case StatementKind::Delete:
        translateDelete(*st.del, binder, ctx, t);
        break;
    default:
        break;
    }
    t.parameters = ctx.parameters;
    return t;
}

} // namespace lexo::jet

#include "SqlTranslatorBinder.h"

#include "JetError.h"

#include <QSet>

namespace lexo::jet {

using namespace ast;

namespace {

bool same(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

BoundSelect Binder::bindSelect(const SelectStmt& stmt, const Scope* parent, SelectMode mode) {
    BoundSelect out;
    const bool compound = stmt.cores.size() > 1;
    std::vector<CoreResult> cores;
    cores.reserve(stmt.cores.size());
    for (const SelectCore& core : stmt.cores) {
        if (compound && core.top >= 0)
            ctx_.fail(QStringLiteral("TOP in a UNION member is not supported"), core.pos);
        SelectMode coreMode = compound ? SelectMode::Expression : mode;
        if (mode == SelectMode::Into && cores.empty())
            coreMode = SelectMode::Into;
        mergeOrder_ = !compound && mode == SelectMode::TopLevel && core.top < 0 && !stmt.orderBy.empty()
                          ? &stmt.orderBy
                          : nullptr;
        cores.push_back(bindCore(core, parent, coreMode));
        mergeOrder_ = nullptr;
        cores.back().scope->outputs = &cores.back().columns; // the result has moved
    }
    CoreResult& first = cores.front();
    QString sql = first.sql;
    for (size_t i = 1; i < cores.size(); ++i)
        sql +=
            (stmt.unionAll[i - 1] ? QStringLiteral(" UNION ALL ") : QStringLiteral(" UNION ")) + cores[i].sql;

    if (!first.mergedOrderBy.isEmpty()) {
        sql += first.mergedOrderBy;
    } else if (!stmt.orderBy.empty()) {
        if (compound) {
            sql += orderByCompound(stmt, first);
        } else {
            QStringList terms;
            for (const OrderTerm& t : stmt.orderBy)
                terms << bindExpr(*t.expr, *first.scope) + (t.desc ? QStringLiteral(" DESC") : QString());
            sql += QStringLiteral(" ORDER BY ") + terms.join(QStringLiteral(", "));
        }
    }
    if (!compound && stmt.cores.front().top >= 0)
        sql += QStringLiteral(" LIMIT ") + QString::number(stmt.cores.front().top);

    if (mode == SelectMode::Into) {
        const SelectCore& core = stmt.cores.front();
        const QString schemaAlias =
            core.hasIntoExternal ? schemaForFile(core.intoExternal, core.pos) : ctx_.defaultSchema;
        sql = QStringLiteral("CREATE TABLE ") + quoteIdent(schemaAlias) + u'.' + quoteIdent(core.intoTable) +
              QStringLiteral(" AS ") + sql;
    }
    out.sql = sql;
    out.columns = first.columns;
    if (!compound) {
        for (size_t k = 0; k < first.rowidSources.size(); ++k) {
            const Source& src = first.scope->sources[static_cast<size_t>(first.rowidSources[k])];
            UpdatableSource u{src.updatableTable,
                              src.updatableSchema,
                              src.updatableName,
                              static_cast<int>(out.columns.size() + k),
                              {},
                              {}};
            for (size_t i = 0; i < out.columns.size(); ++i) {
                const OutputColumn& c = out.columns[i];
                if (c.source != first.rowidSources[k] || c.sourceColumn < 0)
                    continue;
                const QString field = src.columns[static_cast<size_t>(c.sourceColumn)].originField;
                if (field.isEmpty())
                    continue;
                u.columns.push_back(static_cast<int>(i));
                u.fields << field;
            }
            out.sources.push_back(u);
        }
    }
    if (!compound && first.rowidSource) {
        out.hiddenRowid = true;
        out.updatableTable = first.rowidSource->updatableTable;
        out.updatableSchema = first.rowidSource->updatableSchema;
        out.updatableName = first.rowidSource->updatableName;
    }
    // The scopes die here; outputs must not point into them.
    for (OutputColumn& c : out.columns)
        c.source = -1;
    return out;
}

Binder::CoreResult Binder::bindCore(const SelectCore& core, const Scope* parent, SelectMode mode) {
    CoreResult r;
    r.scope = std::make_unique<Scope>();
    Scope& scope = *r.scope;
    scope.parent = parent;
    const QString fromSql = bindFromList(core.from, scope, core.fromExternal, core.hasFromExternal);

    std::vector<OutputColumn>& out = r.columns;
    expandItems(core, scope, out);
    nameOutputs(out, scope, mode);
    scope.outputs = &out;

    bool aggregate = !core.groupBy.empty() || core.having;
    for (const SelectItem& item : core.items) {
        if (item.expr && containsAggregate(*item.expr))
            aggregate = true;
    }

    QString sql = QStringLiteral("SELECT ");
    if (core.distinct)
        sql += QStringLiteral("DISTINCT ");
    QStringList items;
    for (const OutputColumn& c : out)
        items << c.exprSql + QStringLiteral(" AS ") + quoteIdent(c.column.sqlName);

    // Rows can be written back when every output column is a field of one source with a row id.
    QSet<int> contributing;
    for (const OutputColumn& c : out) {
        if (c.source >= 0)
            contributing.insert(c.source);
    }
    const bool writable = (mode == SelectMode::TopLevel || mode == SelectMode::Inline) && !core.distinct &&
                          !aggregate && contributing.size() == 1 &&
                          !scope.sources[*contributing.begin()].rowidSql.isEmpty();
    if (writable) {
        const Source& s = scope.sources[*contributing.begin()];
        r.rowidSql = s.rowidSql;
        r.rowidSource = &s;
        r.rowidSources.push_back(*contributing.begin());
        items << s.rowidSql + QStringLiteral(" AS ") + quoteIdent(QLatin1String(kRowidAlias));
    } else if (mode == SelectMode::TopLevel && !core.distinct && !aggregate && contributing.size() > 1) {
        // A join whose every table has a row id: rows can be written back table by table.
        bool all = true;
        for (int s : contributing)
            all = all && !scope.sources[s].rowidSql.isEmpty();
        for (int s = 0; all && s < static_cast<int>(scope.sources.size()); ++s) {
            if (!contributing.contains(s))
                continue;
            items << scope.sources[s].rowidSql + QStringLiteral(" AS ") +
                         quoteIdent(QLatin1String(kRowidAlias) + u':' +
                                    QString::number(r.rowidSources.size()));
            r.rowidSources.push_back(s);
        }
    }
    sql += items.join(QStringLiteral(", "));
    if (!fromSql.isEmpty())
        sql += QStringLiteral(" FROM ") + fromSql;
    if (core.where) {
        // Marked for this WHERE only: an inlined query's nodes are freed after binding.
        const std::vector<const Expr*> marked = markRangesBesideList(*core.where, scope);
        const QString merged =
            writable && marked.empty() && !core.distinct && !aggregate && core.groupBy.empty()
                ? orderedMerge(core, scope, out, sql, r.mergedOrderBy)
                : QString();
        sql = merged.isEmpty() ? sql + QStringLiteral(" WHERE ") + bindExpr(*core.where, scope) : merged;
        for (const Expr* like : marked)
            rangesAsTests_.remove(like);
    }
    QString groupBy;
    if (!core.groupBy.empty()) {
        QStringList terms;
        for (const ExprPtr& g : core.groupBy)
            terms << bindExpr(*g, scope);
        groupBy = terms.join(QStringLiteral(", "));
    } else if (core.distinctRow && !aggregate) {
        groupBy = distinctRowGroupBy(out, scope);
    }
    if (!groupBy.isEmpty()) {
        sql += QStringLiteral(" GROUP BY ") + groupBy;
        r.grouping = true;
    }
    if (core.having)
        sql += QStringLiteral(" HAVING ") + bindExpr(*core.having, scope);
    r.sql = sql;
    return r;
}

void Binder::expandItems(const SelectCore& core, Scope& scope, std::vector<OutputColumn>& out) {
    auto addSource = [&](int s) {
        const Source& src = scope.sources[s];
        for (const BoundColumn& c : src.columns) {
            OutputColumn o;
            o.column = c;
            o.source = s;
            o.sourceColumn = static_cast<int>(&c - src.columns.data());
            o.exprSql = src.sqlAlias + u'.' + quoteIdent(c.sqlName);
            out.push_back(o);
        }
    };
    for (const SelectItem& item : core.items) {
        if (item.star) {
            bool any = false;
            for (int s = 0; s < static_cast<int>(scope.sources.size()); ++s) {
                if (item.starQualifier.isEmpty() || same(scope.sources[s].alias, item.starQualifier)) {
                    addSource(s);
                    any = true;
                }
            }
            if (!any) {
                if (item.starQualifier.isEmpty())
                    ctx_.fail(QStringLiteral("SELECT * needs a FROM clause"), item.pos);
                ctx_.fail(QStringLiteral("Unknown table '%1' in %1.*").arg(item.starQualifier), item.pos);
            }
            continue;
        }
        OutputColumn o;
        const Source* src = nullptr;
        int col = -1;
        if (item.expr->kind == ExprKind::Name && findColumn(*item.expr, scope, &src, &col)) {
            o.column = src->columns[col];
            for (int s = 0; s < static_cast<int>(scope.sources.size()); ++s) {
                if (&scope.sources[s] == src) {
                    o.source = s; // stays -1 for a column of an outer query
                    o.sourceColumn = col;
                }
            }
            o.exprSql = src->sqlAlias + u'.' + quoteIdent(o.column.sqlName);
        } else {
            o.exprSql = bindExpr(*item.expr, scope);
        }
        if (!item.alias.isEmpty()) {
            o.aliased = true;
            o.column.jetName = o.column.baseName = item.alias;
            o.column.originTable.clear();
            o.column.originField.clear();
        }
        out.push_back(o);
    }
}

// Output column names as callers expect them: the bare field name, qualified by its source
// when two outputs clash ("ExportView1.Kategorie", "T_F" under INTO), Expr1000... for
// unaliased expressions.
void Binder::nameOutputs(std::vector<OutputColumn>& out, const Scope& scope, SelectMode mode) {
    QHash<QString, int> baseCount;
    for (const OutputColumn& o : out) {
        if (!o.aliased && o.source >= 0)
            ++baseCount[o.column.baseName.toLower()];
    }
    const QChar sep = mode == SelectMode::Into ? u'_' : u'.';
    int exprNumber = 1000;
    QHash<QString, int> used;
    for (OutputColumn& o : out) {
        if (o.aliased) {
            // keeps its alias
        } else if (o.source >= 0) {
            if (baseCount.value(o.column.baseName.toLower()) > 1)
                o.column.jetName = scope.sources[o.source].alias + sep + o.column.jetName;
            else
                o.column.jetName = o.column.baseName;
        } else if (o.column.jetName.isEmpty()) {
            o.column.jetName = o.column.baseName = QStringLiteral("Expr%1").arg(exprNumber++);
        }
        const QString key = o.column.jetName.toLower();
        const int n = used.value(key, 0);
        used.insert(key, n + 1);
        o.column.sqlName = n == 0 && key != QLatin1String(kRowidAlias)
                               ? o.column.jetName
                               : o.column.jetName + u':' + QString::number(n + 1);
    }
}

// DISTINCTROW: each combination of underlying rows of the tables that give output fields once.
// When every table gives fields, the rows are distinct already.
QString Binder::distinctRowGroupBy(const std::vector<OutputColumn>& out, const Scope& scope) {
    QSet<int> contributing;
    for (const OutputColumn& o : out) {
        if (o.source >= 0)
            contributing.insert(o.source);
    }
    if (contributing.isEmpty() || contributing.size() == static_cast<qsizetype>(scope.sources.size()))
        return {};
    QStringList terms;
    for (int s = 0; s < static_cast<int>(scope.sources.size()); ++s) {
        if (!contributing.contains(s))
            continue;
        const Source& src = scope.sources[s];
        if (!src.rowidSql.isEmpty()) {
            terms << src.rowidSql;
        } else {
            for (const BoundColumn& c : src.columns)
                terms << src.sqlAlias + u'.' + quoteIdent(c.sqlName);
        }
    }
    return terms.join(QStringLiteral(", "));
}

// A compound SELECT can only be ordered by its output columns: each term becomes the number of
// the output column of the first member that it names.
QString Binder::orderByCompound(const SelectStmt& stmt, const CoreResult& first) {
    QStringList terms;
    for (const OrderTerm& t : stmt.orderBy) {
        int ordinal = -1;
        if (t.expr->kind == ExprKind::Name) {
            const QString whole = t.expr->parts.join(u'.');
            for (size_t i = 0; i < first.columns.size() && ordinal < 0; ++i) {
                if (same(first.columns[i].column.jetName, whole))
                    ordinal = static_cast<int>(i);
            }
        }
        if (ordinal < 0) {
            const QString sql = bindExpr(*t.expr, *first.scope);
            for (size_t i = 0; i < first.columns.size() && ordinal < 0; ++i) {
                if (first.columns[i].exprSql == sql)
                    ordinal = static_cast<int>(i);
            }
        }
        if (ordinal < 0)
            ctx_.fail(QStringLiteral("ORDER BY of a UNION must name an output field"), t.expr->pos);
        terms << QString::number(ordinal + 1) + (t.desc ? QStringLiteral(" DESC") : QString());
    }
    return QStringLiteral(" ORDER BY ") + terms.join(QStringLiteral(", "));
}

} // namespace lexo::jet

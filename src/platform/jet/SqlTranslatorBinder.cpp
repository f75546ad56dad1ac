#include "SqlTranslatorBinder.h"

#include "JetError.h"
#include "SqlParser.h"

#include <QRegularExpression>
#include <QSet>

namespace lexo::jet {

using namespace ast;

namespace {

constexpr int kMaxInlined = 64;

bool same(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

const QSet<QString>& aggregateNames() {
    static const QSet<QString> names = {"COUNT", "SUM",    "AVG", "MIN",  "MAX",          "FIRST", "LAST",
                                        "STDEV", "STDEVP", "VAR", "VARP", "GROUP_CONCAT", "TOTAL"};
    return names;
}

bool isBinary(const Expr& e, const char* op) {
    return e.kind == ExprKind::Binary && e.text == QLatin1String(op);
}

void conjuncts(const Expr& e, std::vector<const Expr*>& out) {
    if (isBinary(e, "AND")) {
        conjuncts(*e.args[0], out);
        conjuncts(*e.args[1], out);
        return;
    }
    out.push_back(&e);
}

} // namespace

void TranslationContext::declare(const std::vector<ParamDecl>& decls) {
    for (const ParamDecl& d : decls) {
        const QString key = d.name.toLower();
        if (!declared.contains(key))
            declared.insert(key, d.type);
        if (!parameterIndex.contains(key)) {
            parameterIndex.insert(key, static_cast<int>(parameters.size()));
            parameters.push_back({d.name, d.type});
        } else if (parameters[parameterIndex.value(key)].type == ParameterType::Undeclared) {
            parameters[parameterIndex.value(key)].type = d.type;
        }
    }
}

int TranslationContext::parameterNumber(const QString& name) {
    const QString key = name.toLower();
    auto it = parameterIndex.constFind(key);
    if (it != parameterIndex.constEnd())
        return it.value() + 1;
    parameterIndex.insert(key, static_cast<int>(parameters.size()));
    parameters.push_back({name, declared.value(key, ParameterType::Undeclared)});
    return static_cast<int>(parameters.size());
}

void TranslationContext::fail(const QString& message, int pos) const {
    fail(ErrorCode::SyntaxError, message, pos);
}

void TranslationContext::fail(ErrorCode code, const QString& message, int pos) const {
    throw JetError(code, message, sql, pos);
}

bool containsAggregate(const Expr& e) {
    if (e.kind == ExprKind::Function && aggregateNames().contains(e.text.toUpper()))
        return true;
    for (const ExprPtr& a : e.args) {
        if (a && containsAggregate(*a))
            return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// FROM

QString Binder::schemaForFile(const QString& file, int pos) const {
    if (file.trimmed().isEmpty()) // IN '' names the current database
        return ctx_.defaultSchema;
    // A received file must not reach another file through its own queries.
    if (ctx_.fromFile)
        ctx_.fail(ErrorCode::CannotOpen,
                  QStringLiteral("A query of the file names the external database '%1'").arg(file), pos);
    const QString alias = ctx_.schema.aliasForExternalFile(file);
    if (alias.isEmpty())
        ctx_.fail(ErrorCode::CannotOpen, QStringLiteral("Cannot open the external database '%1'").arg(file),
                  pos);
    return alias;
}

QString Binder::bindFromList(const std::vector<FromPtr>& from, Scope& scope, const QString& externalFile,
                             bool hasExternal) {
    const QString schemaAlias =
        hasExternal ? schemaForFile(externalFile, from.empty() ? 0 : from.front()->pos) : ctx_.defaultSchema;
    for (const FromPtr& node : from)
        collectSources(*node, scope, schemaAlias);
    QStringList parts;
    for (const FromPtr& node : from)
        parts << emitFrom(*node, scope);
    return parts.join(QStringLiteral(", "));
}

void Binder::collectSources(const FromNode& node, Scope& scope, const QString& schemaAlias) {
    if (node.kind == FromNode::Kind::Join) {
        collectSources(*node.left, scope, schemaAlias);
        collectSources(*node.right, scope, schemaAlias);
        return;
    }
    Source src;
    if (node.kind == FromNode::Kind::Subquery) {
        src = subquerySource(bindSelect(*node.select, nullptr, SelectMode::Inline), node.alias);
    } else {
        const QString schemaAliasHere =
            node.hasExternal ? schemaForFile(node.externalFile, node.pos) : schemaAlias;
        src = bindTable(node, schemaAliasHere);
    }
    src.node = &node;
    for (const Source& other : scope.sources) {
        if (same(other.alias, src.alias))
            ctx_.fail(QStringLiteral("The name '%1' is used twice in the FROM clause").arg(src.alias),
                      node.pos);
    }
    scope.sources.push_back(std::move(src));
}

Source Binder::bindTable(const FromNode& node, const QString& schemaAlias) {
    const std::optional<QStringList> cols = ctx_.schema.tableColumns(schemaAlias, node.name);
    if (!cols) {
        // A saved query; the catalogue of every collection holds the same queries, so one named
        // in another file is read from this file's catalogue and run over that file's tables.
        if (const std::optional<QString> text = ctx_.schema.savedQueryText(node.name))
            return bindSavedQuery(node, *text, schemaAlias);
        ctx_.fail(
            ErrorCode::ObjectNotFound,
            QStringLiteral("The database engine cannot find the input table or query '%1'").arg(node.name),
            node.pos);
    }
    Source src;
    src.alias = node.alias.isEmpty() ? node.name : node.alias;
    src.sqlAlias = quoteIdent(src.alias);
    src.schema = schemaAlias;
    src.table = node.name;
    const bool mainFile = schemaAlias == QLatin1String("main");
    for (const QString& c : *cols)
        src.columns.push_back({c, c, c, src.alias, c, mainFile && ctx_.schema.isCollatedText(node.name, c)});
    const QString qualified = quoteIdent(schemaAlias) + u'.' + quoteIdent(node.name);
    if (!ctx_.schema.isView(schemaAlias, node.name)) {
        src.rowidSql = src.sqlAlias + QStringLiteral(".rowid");
        src.updatableTable = qualified;
        src.updatableSchema = schemaAlias;
        src.updatableName = node.name;
    }
    if (schemaAlias == QLatin1String("main") && node.alias.isEmpty())
        src.fromSql = quoteIdent(node.name);
    else
        src.fromSql = qualified + QStringLiteral(" AS ") + src.sqlAlias;
    return src;
}

Source Binder::bindSavedQuery(const FromNode& node, const QString& text, const QString& schemaAlias) {
    for (const QString& open : ctx_.inlineStack) {
        if (same(open, node.name))
            ctx_.fail(QStringLiteral("Circular reference caused by query '%1'").arg(node.name), node.pos);
    }
    if (++ctx_.inlineCount > kMaxInlined)
        ctx_.fail(QStringLiteral("Too many nested queries"), node.pos);

    const QString outerSql = ctx_.sql;
    const QString outerSchema = ctx_.defaultSchema;
    const bool outerFromFile = ctx_.fromFile;
    ctx_.fromFile = outerFromFile || ctx_.schema.savedQueryFromFile(node.name);
    BoundSelect inner;
    try {
        TokenStream ts(tokenizeJetSql(text), text);
        SqlParser parser(ts);
        ctx_.sql = text;
        ctx_.declare(parser.parseParameters());
        Statement st = parser.parseStatement();
        if (st.kind != StatementKind::Select)
            ctx_.fail(QStringLiteral("Query '%1' is not a SELECT query").arg(node.name), 0);
        ctx_.defaultSchema = schemaAlias;
        ctx_.inlineStack << node.name;
        inner = bindSelect(*st.select, nullptr, SelectMode::Inline);
        ctx_.inlineStack.removeLast();
    } catch (const JetError& e) {
        ctx_.sql = outerSql;
        ctx_.defaultSchema = outerSchema;
        ctx_.fromFile = outerFromFile;
        if (!ctx_.inlineStack.isEmpty() && same(ctx_.inlineStack.last(), node.name))
            ctx_.inlineStack.removeLast();
        throw JetError(e.code(), QStringLiteral("In query '%1': %2").arg(node.name, e.message()), e.sql(),
                       e.position());
    }
    ctx_.sql = outerSql;
    ctx_.defaultSchema = outerSchema;
    ctx_.fromFile = outerFromFile;

    return subquerySource(inner, node.alias.isEmpty() ? node.name : node.alias);
}

// A bound SELECT as a FROM source under an alias; it stays writable when it has one base table.
Source Binder::subquerySource(const BoundSelect& inner, const QString& alias) {
    Source src;
    src.alias = alias;
    src.sqlAlias = quoteIdent(alias);
    src.subquery = true;
    for (const OutputColumn& c : inner.columns)
        src.columns.push_back(c.column);
    if (inner.hiddenRowid) {
        src.rowidSql = src.sqlAlias + u'.' + quoteIdent(QLatin1String(kRowidAlias));
        src.updatableTable = inner.updatableTable;
        src.updatableSchema = inner.updatableSchema;
        src.updatableName = inner.updatableName;
    }
    src.fromSql = u'(' + inner.sql + QStringLiteral(") AS ") + src.sqlAlias;
    return src;
}

namespace {

bool allInner(const FromNode& n) {
    if (n.kind != FromNode::Kind::Join)
        return true;
    return n.join == JoinType::Inner && allInner(*n.left) && allInner(*n.right);
}

void leavesOf(const FromNode& n, std::vector<const FromNode*>& leaves, std::vector<const Expr*>& ons) {
    if (n.kind != FromNode::Kind::Join) {
        leaves.push_back(&n);
        return;
    }
    leavesOf(*n.left, leaves, ons);
    leavesOf(*n.right, leaves, ons);
    ons.push_back(n.on.get());
}

} // namespace

Source& Binder::sourceOf(const FromNode& node, Scope& scope) {
    for (Source& s : scope.sources) {
        if (s.node == &node)
            return s;
    }
    ctx_.fail(QStringLiteral("Internal error: unbound table"), node.pos);
}

// Joins are written left-deep where the meaning allows it: SQLite hides the row ids of the
// tables inside a parenthesised join, and an all-inner group can be flattened.
QString Binder::emitFrom(const FromNode& node, Scope& scope) {
    if (node.kind != FromNode::Kind::Join)
        return sourceOf(node, scope).fromSql;
    const bool right = node.join == JoinType::Right; // turned round: the planner handles LEFT JOIN best
    const FromNode& first = right ? *node.right : *node.left;
    const FromNode& second = right ? *node.left : *node.right;
    const QString keyword =
        node.join == JoinType::Inner ? QStringLiteral(" INNER JOIN ") : QStringLiteral(" LEFT JOIN ");
    QString sql = emitFrom(first, scope);
    if (second.kind != FromNode::Kind::Join)
        return sql + keyword + sourceOf(second, scope).fromSql + QStringLiteral(" ON ") +
               bindExpr(*node.on, scope);
    std::vector<const FromNode*> leaves;
    std::vector<const Expr*> ons;
    leavesOf(second, leaves, ons);
    if (node.join == JoinType::Inner && allInner(second)) {
        ons.push_back(node.on.get());
        QStringList conditions;
        for (const Expr* on : ons)
            conditions << bindExpr(*on, scope);
        for (size_t i = 0; i < leaves.size(); ++i) {
            sql += keyword + sourceOf(*leaves[i], scope).fromSql + QStringLiteral(" ON ");
            sql += i + 1 < leaves.size() ? QStringLiteral("1")
                                         : u'(' + conditions.join(QStringLiteral(" AND ")) + u')';
        }
        return sql;
    }
    const bool unnest = canUnnestOuterJoin(node, second, scope);
    const QString inner = unnest ? QString() : emitFrom(second, scope);
    for (const FromNode* leaf : leaves) {
        Source& s = sourceOf(*leaf, scope);
        s.rowidSql.clear();
        s.updatableTable.clear();
    }
    if (unnest) {
        // A LEFT JOIN (B LEFT JOIN C ON b = c) ON a = b is (A LEFT JOIN B ON a = b) LEFT JOIN C
        // ON b = c, which SQLite plans without copying the inner join first. The tables keep
        // the row ids hidden, so DISTINCTROW and updates read them as before.
        const bool innerRight = second.join == JoinType::Right;
        const FromNode& b = innerRight ? *second.right : *second.left;
        const FromNode& c = innerRight ? *second.left : *second.right;
        return sql + keyword + sourceOf(b, scope).fromSql + QStringLiteral(" ON ") +
               bindExpr(*node.on, scope) + QStringLiteral(" LEFT JOIN ") + sourceOf(c, scope).fromSql +
               QStringLiteral(" ON ") + bindExpr(*second.on, scope);
    }
    return sql + keyword + u'(' + inner + QStringLiteral(") ON ") + bindExpr(*node.on, scope);
}

bool Binder::refersOnlyTo(const Expr& e, const Scope& scope, const std::vector<const Source*>& sources) {
    if (e.select)
        return false;
    if (e.kind == ExprKind::Name) {
        const Source* src = nullptr;
        int col = -1;
        return findColumn(e, scope, &src, &col) &&
               std::find(sources.begin(), sources.end(), src) != sources.end();
    }
    for (const ExprPtr& a : e.args) {
        if (a && !refersOnlyTo(*a, scope, sources))
            return false;
    }
    return true;
}

// The outer join of a table or join with a parenthesised outer join of two tables can be
// written flat when the inner condition names only its two tables and rejects a missing
// preserved row (an equality on one of its fields), and the outer condition does not name the
// inner join's optional table.
bool Binder::canUnnestOuterJoin(const FromNode& node, const FromNode& second, Scope& scope) {
    if (node.join == JoinType::Inner || second.kind != FromNode::Kind::Join ||
        second.join == JoinType::Inner || !node.on || !second.on ||
        second.left->kind == FromNode::Kind::Join || second.right->kind == FromNode::Kind::Join)
        return false;
    const bool innerRight = second.join == JoinType::Right;
    const Source* b = &sourceOf(innerRight ? *second.right : *second.left, scope);
    const Source* c = &sourceOf(innerRight ? *second.left : *second.right, scope);
    if (!refersOnlyTo(*second.on, scope, {b, c}))
        return false;
    std::vector<const Source*> outer;
    for (const Source& s : scope.sources) {
        if (&s != c)
            outer.push_back(&s);
    }
    if (!refersOnlyTo(*node.on, scope, outer))
        return false;
    // Some term of the inner condition's AND chain is an equality naming a field of b.
    std::vector<const Expr*> terms;
    conjuncts(*second.on, terms);
    for (const Expr* t : terms) {
        if (!isBinary(*t, "="))
            continue;
        for (const ExprPtr& side : t->args) {
            if (side->kind == ExprKind::Name && refersOnlyTo(*side, scope, {b}))
                return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Names

bool Binder::findColumn(const Expr& e, const Scope& scope, const Source** srcOut, int* colOut) {
    const QStringList& parts = e.parts;
    const QString whole = parts.join(u'.');
    const QString rest = parts.mid(1).join(u'.');
    auto found = [&](const Source& s, int c) {
        *srcOut = &s;
        *colOut = c;
        return true;
    };
    // 1. source.field
    if (parts.size() >= 2) {
        for (const Scope* sc = &scope; sc; sc = sc->parent) {
            for (const Source& s : sc->sources) {
                if (!same(s.alias, parts.front()))
                    continue;
                for (int c = 0; c < static_cast<int>(s.columns.size()); ++c) {
                    if (same(s.columns[c].jetName, rest))
                        return found(s, c);
                }
            }
        }
    }
    // 2. the whole text as a field name ("ExportView1.Kategorie" of a layered query)
    for (const Scope* sc = &scope; sc; sc = sc->parent) {
        const Source* hitSrc = nullptr;
        int hitCol = -1;
        for (const Source& s : sc->sources) {
            for (int c = 0; c < static_cast<int>(s.columns.size()); ++c) {
                if (!same(s.columns[c].jetName, whole))
                    continue;
                if (hitSrc && hitSrc != &s)
                    ctx_.fail(QStringLiteral("The field '%1' could refer to more than one table").arg(whole),
                              e.pos);
                if (!hitSrc) {
                    hitSrc = &s;
                    hitCol = c;
                }
                break;
            }
        }
        if (hitSrc)
            return found(*hitSrc, hitCol);
    }
    // 3. table.field of a table inside an inlined query
    if (parts.size() >= 2) {
        for (const Scope* sc = &scope; sc; sc = sc->parent) {
            for (const Source& s : sc->sources) {
                if (!s.subquery)
                    continue;
                for (int c = 0; c < static_cast<int>(s.columns.size()); ++c) {
                    if (same(s.columns[c].originTable, parts.front()) && same(s.columns[c].originField, rest))
                        return found(s, c);
                }
            }
        }
    }
    // 4. a field name that a layered query qualified, when it is still unique
    if (parts.size() == 1) {
        for (const Scope* sc = &scope; sc; sc = sc->parent) {
            const Source* hitSrc = nullptr;
            int hitCol = -1;
            int hits = 0;
            for (const Source& s : sc->sources) {
                if (!s.subquery)
                    continue;
                for (int c = 0; c < static_cast<int>(s.columns.size()); ++c) {
                    if (same(s.columns[c].baseName, whole)) {
                        ++hits;
                        hitSrc = &s;
                        hitCol = c;
                    }
                }
            }
            if (hits == 1)
                return found(*hitSrc, hitCol);
        }
    }
    return false;
}

bool Binder::isListParameter(const Expr& e, const Scope& scope) {
    if (e.kind != ExprKind::Name)
        return false;
    const Source* src = nullptr;
    int col = -1;
    return !findColumn(e, scope, &src, &col) &&
           ctx_.declared.value(e.parts.join(u'.').toLower()) == ParameterType::LongList;
}

bool Binder::isWholeNumberParameter(const Expr& e, const Scope& scope) {
    if (e.kind != ExprKind::Name)
        return false;
    const Source* src = nullptr;
    int col = -1;
    if (findColumn(e, scope, &src, &col))
        return false;
    const ParameterType type = ctx_.declared.value(e.parts.join(u'.').toLower(), ParameterType::Undeclared);
    return type == ParameterType::Long || type == ParameterType::Integer;
}

QString Binder::bindName(const Expr& e, const Scope& scope) {
    const Source* src = nullptr;
    int col = -1;
    if (findColumn(e, scope, &src, &col))
        return src->sqlAlias + u'.' + quoteIdent(src->columns[col].sqlName);
    const QString whole = e.parts.join(u'.');
    if (scope.outputs) {
        for (const OutputColumn& o : *scope.outputs) {
            if (o.aliased && same(o.column.jetName, whole))
                return u'(' + o.exprSql + u')';
        }
    }
    return u'?' + QString::number(ctx_.parameterNumber(whole));
}

// ---------------------------------------------------------------------------------------------
// Expressions

QString Binder::bindExpr(const Expr& e, const Scope& scope) {
    switch (e.kind) {
    case ExprKind::Name:
        return bindName(e, scope);
    case ExprKind::Literal:
        return e.text;
    case ExprKind::Unary: {
        const QString a = bindExpr(*e.args[0], scope);
        if (e.text == QLatin1String("NOT"))
            return QStringLiteral("(NOT ") + a + u')';
        return u'(' + e.text + a + u')';
    }
    case ExprKind::Binary:
        return bindBinary(e, scope);
    case ExprKind::Function:
        return bindFunction(e, scope);
    case ExprKind::Between:
        return u'(' + bindDateOperand(*e.args[0], *(e.args[1]->date ? e.args[1] : e.args[2]), scope) +
               (e.negated ? QStringLiteral(" NOT BETWEEN ") : QStringLiteral(" BETWEEN ")) +
               bindExpr(*e.args[1], scope) + QStringLiteral(" AND ") + bindExpr(*e.args[2], scope) + u')';
    case ExprKind::InList: {
        if (e.args.size() == 2 && isListParameter(*e.args[1], scope))
            return u'(' + bindExpr(*e.args[0], scope) +
                   (e.negated ? QStringLiteral(" NOT IN (") : QStringLiteral(" IN (")) +
                   QStringLiteral("SELECT value FROM json_each(") + bindExpr(*e.args[1], scope) +
                   QStringLiteral(")))");
        QStringList items;
        for (size_t i = 1; i < e.args.size(); ++i)
            items << bindExpr(*e.args[i], scope);
        return u'(' + bindExpr(*e.args[0], scope) +
               (e.negated ? QStringLiteral(" NOT IN (") : QStringLiteral(" IN (")) +
               items.join(QStringLiteral(", ")) + QStringLiteral("))");
    }
    case ExprKind::InSelect:
        return u'(' + bindExpr(*e.args[0], scope) +
               (e.negated ? QStringLiteral(" NOT IN (") : QStringLiteral(" IN (")) +
               bindSelect(*e.select, &scope, SelectMode::Expression).sql + QStringLiteral("))");
    case ExprKind::Exists:
        return QStringLiteral("EXISTS (") + bindSelect(*e.select, &scope, SelectMode::Expression).sql + u')';
    case ExprKind::Subquery:
        return u'(' + bindSelect(*e.select, &scope, SelectMode::Expression).sql + u')';
    case ExprKind::IsNull:
        return u'(' + bindExpr(*e.args[0], scope) +
               (e.negated ? QStringLiteral(" IS NOT NULL)") : QStringLiteral(" IS NULL)"));
    case ExprKind::Like:
        return bindLike(e, scope);
    }
    return {};
}

namespace {

// The fixed start of a pattern that is only that start and a final "*" ("M*", "Haus*"); empty
// for any other pattern. Literal holds the SQLite form of the text ('…' with '' for ').
QString plainPrefix(const Expr& pattern) {
    if (pattern.kind != ExprKind::Literal || pattern.date || !pattern.text.startsWith(u'\'') ||
        !pattern.text.endsWith(QLatin1String("*'")))
        return {};
    QString text = pattern.text.mid(1, pattern.text.size() - 3);
    text.replace(QLatin1String("''"), QLatin1String("'"));
    for (const QChar c : text)
        if (c == u'*' || c == u'?' || c == u'#' || c == u'[')
            return {};
    return text;
}

} // namespace

// A prefix pattern on a field in the file's collation also gets the range of texts it can
// match, so that SQLite walks the field's index instead of testing every row; the Like itself
// stays, so the answer is the same.
QString Binder::bindLike(const Expr& e, const Scope& scope) {
    const QString value = bindExpr(*e.args[0], scope);
    const QString call =
        QStringLiteral("jetlike(") + value + QStringLiteral(", ") + bindExpr(*e.args[1], scope) + u')';
    if (e.negated)
        return QStringLiteral("(NOT ") + call + u')';
    const Source* src = nullptr;
    int col = -1;
    if (e.args[0]->kind != ExprKind::Name || !findColumn(*e.args[0], scope, &src, &col))
        return call;
    // An id compared by Like with a whole-number parameter ("ID_Woerterbuch Like [lWordID]"):
    // the number's text has no wildcard, so only the equal id matches, and the equality lets
    // SQLite use the id's index instead of testing every row.
    if (isWholeNumberParameter(*e.args[1], scope) && !src->subquery && !src->table.isEmpty() &&
        ctx_.schema.leadsIndex(src->schema, src->table, src->columns[col].sqlName))
        return u'(' + value + QStringLiteral(" = ") + bindExpr(*e.args[1], scope) + QStringLiteral(" AND ") +
               call + u')';
    if (!src->columns[col].collated)
        return call;
    const QString prefix = plainPrefix(*e.args[1]);
    const std::optional<KeyRange> range = prefix.isEmpty() ? std::nullopt : ctx_.schema.prefixBounds(prefix);
    if (!range)
        return call;
    // A unary + keeps the column's collation but not its index.
    const QString bound = rangesAsTests_.contains(&e) ? u'+' + value : value;
    return u'(' + bound + QStringLiteral(" >= ") + sqlString(range->low) + QStringLiteral(" AND ") + bound +
           QStringLiteral(" < ") + sqlString(range->high) + QStringLiteral(" AND ") + call + u')';
}

namespace {

bool isSourceOf(const Scope& scope, const Source* src) {
    for (const Source& s : scope.sources)
        if (&s == src)
            return true;
    return false;
}

// The Likes of a condition, not those of its subqueries.
void likesIn(const Expr& e, std::vector<const Expr*>& out) {
    if (e.kind == ExprKind::Like)
        out.push_back(&e);
    for (const ExprPtr& a : e.args)
        likesIn(*a, out);
}

} // namespace

// A WHERE that keeps the rows whose indexed field is in a list (`x IN (SELECT ...)`) is served
// best from that list. Without statistics SQLite guesses ten rows for an equality, so where an
// OR beside the list can be read through indexes (a letter's key range or the sub-entries'
// level) it reads those instead, tens of thousands of rows on a large collection; so the
// ranges under such an OR are written as tests only.
std::vector<const Expr*> Binder::markRangesBesideList(const Expr& where, const Scope& scope) {
    std::vector<const Expr*> terms;
    conjuncts(where, terms);
    QSet<const Source*> listed;
    for (const Expr* t : terms) {
        const Source* src = nullptr;
        int col = -1;
        if (t->kind == ExprKind::InSelect && !t->negated && t->args[0]->kind == ExprKind::Name &&
            findColumn(*t->args[0], scope, &src, &col) && isSourceOf(scope, src) && !src->subquery &&
            ctx_.schema.leadsIndex(src->schema, src->table, src->columns[col].sqlName))
            listed.insert(src);
    }
    std::vector<const Expr*> marked;
    if (listed.isEmpty())
        return marked;
    for (const Expr* t : terms) {
        if (!isBinary(*t, "OR"))
            continue;
        std::vector<const Expr*> likes;
        likesIn(*t, likes);
        for (const Expr* like : likes) {
            const Source* src = nullptr;
            int col = -1;
            if (like->args[0]->kind == ExprKind::Name && findColumn(*like->args[0], scope, &src, &col) &&
                listed.contains(src)) {
                rangesAsTests_.insert(like);
                marked.push_back(like);
            }
        }
    }
    return marked;
}

namespace {

void alternatives(const Expr& e, std::vector<const Expr*>& out) {
    if (e.kind == ExprKind::Binary && e.text == QLatin1String("OR")) {
        alternatives(*e.args[0], out);
        alternatives(*e.args[1], out);
        return;
    }
    out.push_back(&e);
}

bool isPlainPrefixLike(const Expr& e) {
    return e.kind == ExprKind::Like && !e.negated && !plainPrefix(*e.args[1]).isEmpty();
}

} // namespace

// A list ordered by an indexed text and kept by "prefix Like on it ... OR field = value" (a
// letter's entries and every sub-entry) is read by SQLite as a set of row ids and sorted whole
// before its first row. Written as two members, the rows of the Likes that the equality does not
// keep and the rows the equality keeps, merged by the same ORDER BY, each member is read in
// order from an index and the first rows come at once. The members hold each row once, so the
// rows are the same; head is the SELECT and FROM of the member. Empty when the WHERE is not of
// that form.
QString Binder::orderedMerge(const SelectCore& core, const Scope& scope, const std::vector<OutputColumn>& out,
                             const QString& head, QString& orderBy) {
    if (!mergeOrder_ || scope.sources.size() != 1 || core.having)
        return {};
    const Source& source = scope.sources.front();
    if (source.subquery)
        return {};
    // The first ORDER BY term: a field of the source that leads an index.
    const Expr& firstTerm = *mergeOrder_->front().expr;
    const Source* orderSource = nullptr;
    int orderColumn = -1;
    if (mergeOrder_->front().desc || firstTerm.kind != ExprKind::Name ||
        !findColumn(firstTerm, scope, &orderSource, &orderColumn) || orderSource != &source ||
        !ctx_.schema.leadsIndex(source.schema, source.table, source.columns[orderColumn].sqlName))
        return {};
    std::vector<const Expr*> terms;
    conjuncts(*core.where, terms);
    const Expr* split = nullptr;
    for (const Expr* t : terms) {
        if (!isBinary(*t, "OR"))
            continue;
        std::vector<const Expr*> left;
        alternatives(*t->args[0], left);
        const Expr& right = *t->args[1];
        bool likes = true;
        for (const Expr* l : left) {
            const Source* s = nullptr;
            int c = -1;
            // Each Like must get its key range, or its member walks the whole index.
            likes = likes && isPlainPrefixLike(*l) && l->args[0]->kind == ExprKind::Name &&
                    findColumn(*l->args[0], scope, &s, &c) && s == &source && c == orderColumn &&
                    source.columns[c].collated && ctx_.schema.prefixBounds(plainPrefix(*l->args[1]));
        }
        const Source* s = nullptr;
        int c = -1;
        const bool equality = isBinary(right, "=") && right.args[0]->kind == ExprKind::Name &&
                              right.args[1]->kind == ExprKind::Literal &&
                              findColumn(*right.args[0], scope, &s, &c) && s == &source &&
                              ctx_.schema.leadsIndex(source.schema, source.table, source.columns[c].sqlName);
        if (likes && equality) {
            if (split)
                return {}; // two such ORs: left as it is
            split = t;
        }
    }
    if (!split)
        return {};
    // The members can only be ordered by output columns.
    QStringList order;
    for (const OrderTerm& t : *mergeOrder_) {
        const QString sql = bindExpr(*t.expr, scope);
        int ordinal = -1;
        for (size_t i = 0; i < out.size() && ordinal < 0; ++i)
            if (out[i].exprSql == sql)
                ordinal = static_cast<int>(i);
        if (ordinal < 0)
            return {};
        order << QString::number(ordinal + 1) + (t.desc ? QStringLiteral(" DESC") : QString());
    }
    // Rows equal in the terms (case forms of one text) keep the order of their row ids, which
    // the plain statement gives them; each member's index already holds them so.
    order << QString::number(out.size() + 1);
    QStringList common;
    for (const Expr* t : terms)
        if (t != split)
            common << bindExpr(*t, scope);
    const QString likes = bindExpr(*split->args[0], scope);
    const QString equality = bindExpr(*split->args[1], scope);
    const QStringList first = common + QStringList{likes, u'(' + equality + QStringLiteral(") IS NOT TRUE")};
    const QStringList second = common + QStringList{equality};
    orderBy = QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", "));
    return head + QStringLiteral(" WHERE ") + first.join(QStringLiteral(" AND ")) +
           QStringLiteral(" UNION ALL ") + head + QStringLiteral(" WHERE ") +
           second.join(QStringLiteral(" AND "));
}

namespace {

void concatOperands(const Expr& e, std::vector<const Expr*>& out) {
    if (e.kind == ExprKind::Binary && e.text == QLatin1String("&")) {
        concatOperands(*e.args[0], out);
        concatOperands(*e.args[1], out);
        return;
    }
    out.push_back(&e);
}

} // namespace

// Jet's &: Null reads as "", and the result is Null only when every operand is Null.
QString Binder::bindConcat(const Expr& e, const Scope& scope) {
    std::vector<const Expr*> operands;
    concatOperands(e, operands);
    QStringList parts, nullTests;
    bool neverNull = false;
    for (const Expr* o : operands) {
        const QString sql = bindExpr(*o, scope);
        const bool literal = o->kind == ExprKind::Literal && sql != QLatin1String("NULL");
        neverNull = neverNull || literal;
        parts << (literal ? sql : QStringLiteral("coalesce(") + sql + QStringLiteral(", '')"));
        nullTests << sql + QStringLiteral(" IS NULL");
    }
    const QString joined = u'(' + parts.join(QStringLiteral(" || ")) + u')';
    if (neverNull)
        return joined;
    return QStringLiteral("(CASE WHEN ") + nullTests.join(QStringLiteral(" AND ")) +
           QStringLiteral(" THEN NULL ELSE ") + joined + QStringLiteral(" END)");
}

namespace {
bool isComparison(const QString& op) {
    return op == QLatin1String("=") || op == QLatin1String("<>") || op == QLatin1String("<") ||
           op == QLatin1String(">") || op == QLatin1String("<=") || op == QLatin1String(">=");
}
} // namespace

// Compared with a #date#, a value is read as a date the way the engine coerces it: text fields
// that hold a formatted date compare by their date, not by their characters.
QString Binder::bindDateOperand(const Expr& operand, const Expr& other, const Scope& scope) {
    const QString sql = bindExpr(operand, scope);
    if (other.kind == ExprKind::Literal && other.date && operand.kind != ExprKind::Literal)
        return QStringLiteral("CDate(") + sql + u')';
    return sql;
}

QString Binder::bindBinary(const Expr& e, const Scope& scope) {
    const QString& op = e.text;
    if (op == QLatin1String("&"))
        return bindConcat(e, scope);
    if (isComparison(op)) {
        return u'(' + bindDateOperand(*e.args[0], *e.args[1], scope) + u' ' + op + u' ' +
               bindDateOperand(*e.args[1], *e.args[0], scope) + u')';
    }
    const QString l = bindExpr(*e.args[0], scope);
    const QString r = bindExpr(*e.args[1], scope);
    if (op == QLatin1String("/")) // always a floating-point division in Jet
        return QStringLiteral("(CAST(") + l + QStringLiteral(" AS REAL) / ") + r + u')';
    if (op == QLatin1String("\\"))
        return QStringLiteral("(CAST(") + l + QStringLiteral(" AS INTEGER) / CAST(") + r +
               QStringLiteral(" AS INTEGER))");
    if (op == QLatin1String("MOD"))
        return u'(' + l + QStringLiteral(" % ") + r + u')';
    if (op == QLatin1String("^"))
        return QStringLiteral("power(") + l + QStringLiteral(", ") + r + u')';
    if (op == QLatin1String("XOR"))
        return QStringLiteral("((") + l + QStringLiteral(" <> 0) <> (") + r + QStringLiteral(" <> 0))");
    return u'(' + l + u' ' + op + u' ' + r + u')';
}

// jettextmatch(field, query): the rows of the field's table that its substring index finds for
// the query (TextIndex.h), and every row changed since the index last took the changes in, so
// the rows a Like beside it keeps are all among them. Without an index: every row.
QString Binder::bindTextMatch(const Expr& e, const Scope& scope) {
    if (e.args.size() != 2 || e.args[0]->kind != ExprKind::Name)
        ctx_.fail(QStringLiteral("jettextmatch takes a field and a query"), e.pos);
    const Source* src = nullptr;
    int col = -1;
    if (!findColumn(*e.args[0], scope, &src, &col))
        ctx_.fail(QStringLiteral("jettextmatch names no field of the query"), e.pos);
    const auto tables = src->subquery || src->rowidSql.isEmpty()
                            ? std::nullopt
                            : ctx_.schema.textIndex(src->schema, src->table, src->columns[col].sqlName);
    if (!tables)
        return QStringLiteral("1");
    return u'(' + src->rowidSql + QStringLiteral(" IN (SELECT rowid FROM ") + tables->index +
           QStringLiteral(" WHERE ") + tables->indexName + QStringLiteral(" MATCH ") +
           bindExpr(*e.args[1], scope) + QStringLiteral(" UNION ALL SELECT id FROM ") + tables->changes +
           QStringLiteral("))");
}

QString Binder::bindFunction(const Expr& e, const Scope& scope) {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!plain.match(e.text).hasMatch())
        ctx_.fail(QStringLiteral("Invalid function name '%1'").arg(e.text), e.pos);
    if (e.text.compare(QLatin1String("jettextmatch"), Qt::CaseInsensitive) == 0)
        return bindTextMatch(e, scope);
    if (e.star)
        return e.text + QStringLiteral("(*)");
    QStringList args;
    for (const ExprPtr& a : e.args)
        args << bindExpr(*a, scope);
    // Left, Right and IsNull are SQLite keywords; a quoted name still calls the function.
    const bool aggregate = aggregateNames().contains(e.text.toUpper());
    const QString name = aggregate ? e.text : u'"' + e.text + u'"';
    return name + u'(' + args.join(QStringLiteral(", ")) + u')';
}

} // namespace lexo::jet

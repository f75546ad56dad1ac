#include "filter/QueryRewriter.h"

#include "filter/FilterError.h"
#include "filter/FilterWhere.h"
#include "filter/SqlText.h"

#include <QRegularExpression>

#include <algorithm>

namespace lexo::filter {

namespace {

int firstOf(const QString& text, std::initializer_list<const char*> keywords) {
    int best = -1;
    for (const char* keyword : keywords) {
        const int pos = findKeyword(text, QString::fromLatin1(keyword), Depth::TopLevel);
        if (pos >= 0 && (best < 0 || pos < best))
            best = pos;
    }
    return best;
}

// A condition joined by OR at its top level is put in parentheses, so that the clauses added
// with AND restrict all of it.
void parenthesiseWhere(QString& sql) {
    const int where = findKeyword(sql, QStringLiteral("WHERE"), Depth::TopLevel);
    if (where < 0)
        return;
    const int condition = where + 5;
    const int tail = firstOf(sql.mid(condition), {"GROUP BY", "HAVING"});
    const int end = tail < 0 ? sql.size() : condition + tail;
    const QString body = sql.mid(condition, end - condition);
    if (!containsKeyword(body, QStringLiteral("OR"), Depth::TopLevel))
        return;
    int bodyEnd = findSemicolon(body);
    if (bodyEnd < 0)
        bodyEnd = body.size();
    const QString inner = body.left(bodyEnd).trimmed();
    sql = sql.left(condition) + QLatin1String(" (") + inner + QLatin1Char(')') + body.mid(bodyEnd) +
          sql.mid(end);
}

QString cutAtSemicolon(const QString& text) {
    const int pos = findSemicolon(text);
    return pos < 0 ? text : text.left(pos);
}

bool ordersBySortKeyByDefault(CallerWindow caller) {
    return caller == CallerWindow::Print || caller == CallerWindow::StandardReports;
}

} // namespace

namespace {

struct SplitQuery {
    QString parameters;
    QString select; // without ORDER BY and ";"
    QString orderBy;
};

SplitQuery splitQuery(const QString& sql) {
    SplitQuery q;
    QString text = upperOutsideLiterals(trimBlanks(sql));
    const int order = findKeyword(text, QStringLiteral("ORDER BY"), Depth::TopLevel);
    if (order >= 0) {
        q.orderBy = text.mid(order);
        text.truncate(order);
    }
    // The declaration is split off first, so that its own ";" is never taken for the end of
    // the SELECT.
    const int select = findKeyword(text, QStringLiteral("SELECT"), Depth::TopLevel);
    if (select < 0)
        throw FilterError(QStringLiteral("The query has no SELECT: %1").arg(sql));
    if (containsKeyword(text.left(select), QStringLiteral("PARAMETERS"), Depth::TopLevel))
        q.parameters = text.left(select);
    q.select = cutAtSemicolon(text.mid(select));
    parenthesiseWhere(q.select);
    return q;
}

// The SELECT of one further collection: its FROM part and the subqueries of the clauses read
// that file.
QString memberFor(const QString& select, const FilterContext& context, const QString& path) {
    QString member = readingFile(select, path);
    BuildFilterWhere(member, context, path);
    return member;
}

} // namespace

RewrittenQuery rewriteQuery(const QString& sql, const FilterContext& context) {
    const SplitQuery q = splitQuery(sql);
    QString main = q.select;
    BuildFilterWhere(main, context);

    QString result = main;
    for (const QString& path : context.furtherCollections)
        result += QLatin1String(" UNION ") + memberFor(q.select, context, path);

    if (ordersBySortKeyByDefault(context.caller) && q.orderBy.isEmpty())
        result += QLatin1String(" order by Sortbegriff;");
    else
        result += QLatin1Char(' ') + q.orderBy;
    return {q.parameters + result, main};
}

QString rewriteSelectForFile(const QString& sql, const FilterContext& context, const QString& path) {
    return memberFor(splitQuery(sql).select, context, path);
}

QString readingFile(const QString& select, const QString& path) {
    const QString file = QLatin1String(" IN ") + sqlTextLiteral(path);
    const int fromEnd = firstOf(select, {"WHERE", "GROUP BY", "HAVING", "ORDER BY"});
    if (fromEnd < 0)
        return select + file;
    return select.left(fromEnd) + file + QLatin1Char(' ') + select.mid(fromEnd);
}

std::optional<UnionMembers> splitUnion(const QString& statement) {
    const QString union_ = QStringLiteral("UNION");
    int at = findKeyword(statement, union_, Depth::TopLevel);
    if (at < 0)
        return std::nullopt;
    UnionMembers u;
    QString text = trimBlanks(statement);
    const int select = findKeyword(text, QStringLiteral("SELECT"), Depth::TopLevel);
    if (select < 0)
        return std::nullopt;
    if (containsKeyword(text.left(select), QStringLiteral("PARAMETERS"), Depth::TopLevel)) {
        u.parameters = text.left(select);
        text = text.mid(select);
    }
    const int semicolon = findSemicolon(text);
    if (semicolon >= 0)
        text.truncate(semicolon);
    QStringList selects;
    for (int from = 0;;) {
        at = findKeyword(text, union_, Depth::TopLevel, from);
        selects << text.mid(from, at < 0 ? -1 : at - from).trimmed();
        if (at < 0)
            break;
        from = at + union_.size();
    }
    QString& last = selects.back();
    if (const int order = findKeyword(last, QStringLiteral("ORDER BY"), Depth::TopLevel); order >= 0) {
        u.orderBy = last.mid(order).trimmed();
        last = last.left(order).trimmed();
    }
    // "IN '<path>'" as the rewriting puts it after a further member's FROM part.
    static const QRegularExpression file(QStringLiteral("^\\s*'((?:[^']|'')*)'"));
    for (qsizetype i = 1; i < selects.size(); ++i) {
        QString path;
        for (int in = findKeyword(selects[i], QStringLiteral("IN"), Depth::TopLevel); in >= 0;
             in = findKeyword(selects[i], QStringLiteral("IN"), Depth::TopLevel, in + 2)) {
            const QRegularExpressionMatch m = file.match(selects[i].mid(in + 2));
            if (m.hasMatch()) {
                path = m.captured(1).replace(QStringLiteral("''"), QStringLiteral("'"));
                break;
            }
        }
        u.files << path;
    }
    u.selects = std::move(selects);
    return u;
}

QString withCondition(const QString& select, const QString& condition) {
    const int where = findKeyword(select, QStringLiteral("WHERE"), Depth::TopLevel);
    const int from = where < 0 ? 0 : where + 5;
    const int tail = firstOf(select.mid(from), {"GROUP BY", "HAVING"});
    const int end = tail < 0 ? select.size() : from + tail;
    const QString after = select.mid(end);
    if (where < 0)
        return select.left(end).trimmed() + QStringLiteral(" WHERE ") + condition +
               (after.isEmpty() ? QString() : QLatin1Char(' ') + after);
    return select.left(where) + QStringLiteral("WHERE (") + condition + QStringLiteral(") AND (") +
           select.mid(from, end - from).trimmed() + QStringLiteral(")") +
           (after.isEmpty() ? QString() : QLatin1Char(' ') + after);
}

QString ApplyFilterToSQL(const QString& sql, const FilterContext& context, const ErrorLogger& log) {
    try {
        return rewriteQuery(sql, context).statement;
    } catch (const std::exception& e) {
        if (log)
            log(QStringLiteral("Module1"), QString::fromUtf8(e.what()));
        return {};
    }
}

} // namespace lexo::filter

#pragma once

#include "filter/FilterContext.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace lexo::filter {

struct RewrittenQuery {
    QString statement;  // the text to open: filtered, with the unions, ordered, with its PARAMETERS
    QString mainSelect; // the main SELECT with the filter clauses, without PARAMETERS, ORDER BY and ";"
};

// Rewrites a list query (a saved query's Jet text or a SELECT built in code) for the caller:
// upper-cased outside its literals, the filter clauses of BuildFilterWhere added, one UNION
// member per further open collection (its tables, and those of the clauses' subqueries, read
// from that file through IN '<path>'), the ORDER BY put back after the last member (or
// "order by Sortbegriff;" for print and standard reports) and the PARAMETERS declaration put
// back in front.
// Throws FilterError for a text without SELECT or criteria that are not valid.
RewrittenQuery rewriteQuery(const QString& sql, const FilterContext& context);

// The filtered SELECT alone (no PARAMETERS, ORDER BY or unions) as it reads the collection at
// path: the FROM part and the subqueries of the clauses read that file.
QString rewriteSelectForFile(const QString& sql, const FilterContext& context, const QString& path);

// The SELECT with its FROM part reading the collection at path (IN '<path>'), as the union's
// member for a further collection reads it.
QString readingFile(const QString& select, const QString& path);

// A statement rewritten over further collections, taken apart: the SELECTs joined by UNION
// (the program's own collection first), the file each further one reads through IN '<path>'
// and the ORDER BY after the last one.
struct UnionMembers {
    QString parameters; // the PARAMETERS declaration with its ";", or empty
    QStringList selects;
    QStringList files; // of selects[1] on
    QString orderBy;   // from "ORDER BY" on, without ";"; or empty
};
// Nothing for a statement without a UNION at its top level.
std::optional<UnionMembers> splitUnion(const QString& statement);

// A SELECT with the condition joined to its WHERE (its own condition kept whole in brackets),
// or put in as its WHERE.
QString withCondition(const QString& select, const QString& condition);

// Logs a failure: the source name (window or "Module1") and the error's text.
using ErrorLogger = std::function<void(const QString& source, const QString& message)>;

// The rewriting as the program's windows call it: the rewritten statement, or the empty text
// after logging the failure under "Module1".
QString ApplyFilterToSQL(const QString& sql, const FilterContext& context, const ErrorLogger& log);

} // namespace lexo::filter

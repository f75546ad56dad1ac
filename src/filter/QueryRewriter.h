#pragma once

#include "filter/FilterContext.h"

#include <QString>

#include <functional>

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

// Logs a failure: the source name (window or "Module1") and the error's text.
using ErrorLogger = std::function<void(const QString& source, const QString& message)>;

// The rewriting as the program's windows call it: the rewritten statement, or the empty text
// after logging the failure under "Module1".
QString ApplyFilterToSQL(const QString& sql, const FilterContext& context, const ErrorLogger& log);

} // namespace lexo::filter

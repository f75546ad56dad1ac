#pragma once

#include "SearchField.h"

#include <QString>

namespace lexo::search {

// Like patterns that match the typed text as it stands: the old engine's wildcards * ? # [ are
// bracketed, and % _ and quotes are no wildcards there. The pattern is bound, never spliced.
QString containsPattern(const QString& text);
QString prefixPattern(const QString& text);

// Where a field search finds its rows: by reading every row, or first through the field's
// substring index (parameter pQuery, jet::textMatchQuery), with the same Like deciding.
enum class RowSource { Scan, TextIndex };

// The first rows (at most top) of a field search, one per matching value, in the order of the
// entries' sort keys (then of the rows' own ids). Columns: ID_Woerterbuch, Fund (the matching
// text), Begriff, DatabaseName. Parameter pPattern.
QString fieldSearchSql(SearchField field, CollectionKind kind, int top, RowSource source = RowSource::Scan);
// The same first rows among the entries whose sort key lies below pEnd (every entry with a key
// when the walk is Open), read in key order through the sort-key index. Those entries come
// first in the search's own order, so what the walk finds is always where the whole search
// starts. Parameters pPattern and (Bounded) pEnd.
enum class WalkEnd { Open, Bounded };
QString fieldWalkSql(SearchField field, CollectionKind kind, int top, WalkEnd end);
// The table and column a field search matches.
struct SearchedColumn {
    QString table;
    QString column;
};
SearchedColumn searchedColumn(SearchField field, CollectionKind kind);
// The number of those rows.
QString fieldCountSql(SearchField field, CollectionKind kind, RowSource source = RowSource::Scan);

// The go-to list: entries whose sort key starts with the typed text, in sort-key order. With
// bounds the sort-key index narrows the rows first (parameters pLow, pHigh and pPattern);
// without, the pattern alone decides (pPattern); the empty text lists every entry.
enum class KeyBounds { None, Range };
QString goToSql(KeyBounds bounds);
QString goToAllSql();
QString goToCountSql(KeyBounds bounds);
QString goToAllCountSql();

} // namespace lexo::search

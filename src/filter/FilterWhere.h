#pragma once

#include "filter/FilterContext.h"

#include <QString>

namespace lexo::filter {

// Appends the clauses of the filter, the letter, the skip text and the trainer's choice that
// the caller's window gets to a SELECT without its ORDER BY part. Every value from the user or
// a file reaches the text escaped; the letter alternatives form one parenthesised group.
// file names the collection the SELECT reads when it is not the open one (a union member): the
// subqueries of the criteria and of the filter selection then read that file's tables too.
// Throws FilterError when a date of the range is not a date.
void BuildFilterWhere(QString& sql, const FilterContext& context, const QString& file = {});

} // namespace lexo::filter

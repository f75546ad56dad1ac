#pragma once

#include "filter/FilterContext.h"

#include <QString>

namespace lexo::filter {

// Appends the clauses of the filter, the letter, the skip text and the trainer's choice that
// the caller's window gets to a SELECT without its ORDER BY part. Every value from the user or
// a file reaches the text escaped; the letter alternatives form one parenthesised group.
// Throws FilterError when a date of the range is not a date.
void BuildFilterWhere(QString& sql, const FilterContext& context);

} // namespace lexo::filter

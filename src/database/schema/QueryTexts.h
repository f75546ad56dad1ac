#pragma once

#include <span>

namespace lexo::database::detail {

// One saved query as written in the catalogue: its number gives the creation order.
struct QueryText {
    int number;
    const char* name;
    const char* text;
};

// The texts, in groups by subject; together they hold every number of the catalogue once.
std::span<const QueryText> entryQueryTexts();
std::span<const QueryText> viewQueryTexts();
std::span<const QueryText> exportQueryTexts();
std::span<const QueryText> letterQueryTexts();

} // namespace lexo::database::detail

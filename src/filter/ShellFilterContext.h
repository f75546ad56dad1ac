#pragma once

#include "filter/FilterContext.h"

#include <QStringList>

namespace lexo::shell {
struct Shared;
}

namespace lexo::filter {

// The letter filter as the shared state holds it (the letter and its five equivalents).
LetterFilter letterFilterFrom(const shell::Shared& shared);

// The paths of the further open collections, slot 0 first. Throws FilterError when the count
// of open collections names a slot that is empty or beyond the slots.
QStringList furtherCollectionPaths(const shell::Shared& shared);

// The whole context for a caller: the dialog's state, the shared letter filter and the further
// open collections; the caller adds its skip text or trainer choice.
FilterContext filterContextFrom(const shell::Shared& shared, CallerWindow caller, const FilterState& state);

} // namespace lexo::filter

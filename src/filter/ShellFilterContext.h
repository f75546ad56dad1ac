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

} // namespace lexo::filter

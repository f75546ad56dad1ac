#include "LetterSet.h"

namespace lexo::browser {

bool LetterSet::admits(const QString& sortKey) const {
    if (letter.isEmpty())
        return true;
    const QString first = sortKey.left(1).toUpper();
    if (first.compare(letter, Qt::CaseInsensitive) == 0)
        return true;
    for (const QString& e : equivalents)
        if (first.compare(e, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace lexo::browser

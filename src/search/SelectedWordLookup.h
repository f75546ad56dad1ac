#pragma once

#include "EntryHit.h"

#include <QString>

namespace lexo::shell {
class DialogTextList;
}

namespace lexo::search {

class EntrySearch;

// The three hit lists of a word looked up from the word browser: entries whose term, remark
// or search text contains it.
struct LookupLists {
    HitPage terms;
    HitPage remarks;
    HitPage searchTexts;
    bool empty() const { return terms.hits.empty() && remarks.hits.empty() && searchTexts.hits.empty(); }
};

LookupLists lookUpWord(const EntrySearch& search, const QString& word, int limit);

// The message for a word without any hit: the two texts around the word in single quotes.
QString noHitMessage(const shell::DialogTextList& dialogTexts, const QString& word);

} // namespace lexo::search

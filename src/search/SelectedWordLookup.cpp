#include "SelectedWordLookup.h"

#include "EntrySearch.h"

#include "shell/DialogTextList.h"

namespace lexo::search {

namespace {
constexpr int kTermText = 79;      // "The term"
constexpr int kNotFoundText = 119; // "was not found."
} // namespace

LookupLists lookUpWord(const EntrySearch& search, const QString& word, int limit) {
    LookupLists lists;
    lists.terms = search.find(SearchField::Term, word, limit);
    lists.remarks = search.find(SearchField::Remark, word, limit);
    lists.searchTexts = search.find(SearchField::SearchText, word, limit);
    return lists;
}

QString noHitMessage(const shell::DialogTextList& dialogTexts, const QString& word) {
    return dialogTexts.text(kTermText) + QStringLiteral(" '") + word + QStringLiteral("' ") +
           dialogTexts.text(kNotFoundText);
}

} // namespace lexo::search

#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace lexo::search {

// The field the search dialog searches, in the order of its six options (Option1..Option6).
enum class SearchField {
    Term = 1,
    MeaningOrLinkName = 2,     // a meaning; a link's name in a link collection
    ExampleOrAddress = 3,      // an example; a link's address
    TranslationOrLinkNote = 4, // an example's translation; a link's note
    Remark = 5,
    SearchText = 6,
};

inline constexpr SearchField kSearchFields[] = {SearchField::Term,
                                                SearchField::MeaningOrLinkName,
                                                SearchField::ExampleOrAddress,
                                                SearchField::TranslationOrLinkNote,
                                                SearchField::Remark,
                                                SearchField::SearchText};
inline constexpr std::size_t kSearchFieldCount = std::size(kSearchFields);

// Dictionaries keep meanings and examples, link collections keep links in their place.
enum class CollectionKind { Dictionary, LinkCollection };

// The kind for the collection header's ProjektTyp.
CollectionKind collectionKindOf(std::int16_t projektTyp);

} // namespace lexo::search

#pragma once

#include <QString>

#include <cstdint>

namespace lexo::exchange {

// The collection kind as Sprache.ProjektTyp holds it.
enum class CollectionKind : std::int16_t { Dictionary = 1, LinkCollection = 2 };

// A link collection's choice on the wizard's first tab: import links (URL, name, note) or take
// the second column as the entry's remark.
enum class LinkImportOption { Urls, Remark };

// The five column positions the header clicks choose, zero-based; -1 is none.
struct ImportColumns {
    std::int32_t term = -1;
    std::int32_t second = -1;
    std::int32_t remark = -1;
    std::int32_t urlName = -1;
    std::int32_t urlNote = -1;
};

} // namespace lexo::exchange

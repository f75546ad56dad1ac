#pragma once

namespace lexo::search {

// What the search windows need of the rest of the program; the application implements it.
class SearchHost {
public:
    virtual ~SearchHost() = default;
    // Sends the word browser's JumpToEntrySignal for gWortID and gCurrentDBName; false when no
    // word browser is there to receive it.
    virtual bool jumpToEntry() = 0;
};

} // namespace lexo::search

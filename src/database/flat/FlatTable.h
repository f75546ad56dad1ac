#pragma once

namespace lexo::database {

// WoerterbuchFlat has a row per entry, WortbedeutungFlat a row per meaning.
enum class FlatTable { Entries, Meanings };

} // namespace lexo::database

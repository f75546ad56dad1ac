#pragma once

namespace lexo::database {

// The two flat report tables: WoerterbuchFlat (one row per entry) and WortbedeutungFlat
// (one row per meaning).
enum class FlatTable { Entries, Meanings };

} // namespace lexo::database

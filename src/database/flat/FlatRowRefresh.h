#pragma once

#include <cstdint>
#include <functional>

namespace lexo::jet {
class Database;
class JetError;
} // namespace lexo::jet

namespace lexo::database {

// Told of a row refresh that failed; the caller logs it (LogError with "Module1").
using FlatRowErrorHandler = std::function<void(const jet::JetError&)>;

enum class FlatRowOutcome { Written, Failed };

// Recomputes the WoerterbuchFlat row of entry id from its subject areas, attributes,
// cross-references and URLs, rewriting the first row that carries id or adding one. Never
// throws: a failure (the relation refuses an id no entry carries, an engine error) goes to
// onError and leaves the flat table as it was.
FlatRowOutcome UpdateWoerterbuchFlatRow(jet::Database& db, std::int32_t id,
                                        const FlatRowErrorHandler& onError);
// The same for the WortbedeutungFlat row of meaning id: attributes, subject areas, examples.
FlatRowOutcome UpdateWortbedeutungFlatRow(jet::Database& db, std::int32_t id,
                                          const FlatRowErrorHandler& onError);

} // namespace lexo::database

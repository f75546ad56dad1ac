#pragma once

#include <cstdint>

namespace lexo::publish {

// The five forms a run writes in. The menu command chooses one through gOutputMode; the
// writers switch over every kind, so a new kind is a compile warning wherever it is not handled.
enum class OutputKind { PrinterOrPreview, Xml, Html, DelimitedText, Rss };

// The kind of a gOutputMode value (1 to 5); PublishError for any other number.
OutputKind outputKindOf(std::int16_t outputMode);

} // namespace lexo::publish

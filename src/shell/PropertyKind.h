#pragma once

namespace lexo::shell {

// Which list a chooser, a removal or a deletion works on. A window keeps the kind it was
// filled with, so that chosen ids are never used against the other list.
enum class PropertyKind { Attributes, SubjectAreas };

} // namespace lexo::shell

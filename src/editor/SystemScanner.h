#pragma once

#include "Scanner.h"

#include <memory>

namespace lexo::editor {

// The scanner of this build: SANE's first device where the build found SANE, else none (the
// scan command then stays disabled).
std::unique_ptr<Scanner> makeSystemScanner();

} // namespace lexo::editor

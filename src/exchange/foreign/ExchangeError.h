#pragma once

#include "shell/ShellError.h"

#include <QString>

namespace lexo::exchange {

// A failure of a foreign source or target (a file that cannot be read or written, a name that
// leaves the source's folder, a format this build does not write). Carries the old runtime's
// file error numbers so that the error log keeps them.
class ExchangeError : public shell::ShellError {
public:
    using shell::ShellError::ShellError;
};

} // namespace lexo::exchange

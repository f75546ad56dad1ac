#pragma once

#include <QString>

namespace lexo::shell {

// The one audited escaping of text that must stay inside an SQL text literal between single
// quotes: every single quote doubled, nothing else touched. Values that can be bound as
// parameters are bound instead.
QString EscapeSQLText(const QString& text);

} // namespace lexo::shell

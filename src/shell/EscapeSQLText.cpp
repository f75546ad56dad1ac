#include "EscapeSQLText.h"

namespace lexo::shell {

QString EscapeSQLText(const QString& text) {
    QString escaped = text;
    escaped.replace(QLatin1Char('\''), QLatin1String("''"));
    return escaped;
}

} // namespace lexo::shell

#include "CopyDatabaseError.h"

namespace lexo::database {

namespace {

QString describe(const QString& what, const QStringList& failures) {
    constexpr int kShown = 5;
    QString text = what;
    for (int i = 0; i < failures.size() && i < kShown; ++i)
        text += QLatin1Char('\n') + failures[i];
    if (failures.size() > kShown)
        text += QStringLiteral("\n(%1 more)").arg(failures.size() - kShown);
    return text;
}

} // namespace

CopyDatabaseError::CopyDatabaseError(const QString& what, const QStringList& failures, Cause cause)
    : shell::ShellError(shell::RuntimeError::PathFileAccess, describe(what, failures)), failures_(failures),
      cause_(cause) {}

} // namespace lexo::database

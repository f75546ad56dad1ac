#pragma once

#include <QString>

#include <exception>

namespace lexo::jet {
class JetError;
}

namespace lexo::shell {

class ShellError;

// The source names of the error log for code outside a window.
inline constexpr const char* SharedModuleSource = "Module1";

// The error trap's end: appends the line to the error log in the configuration folder and shows
// the error; errors 3265 and 32755 are passed over. Resets the wait cursor.
void LogError(int number, const QString& text, const QString& source);
void LogError(const jet::JetError& error, const QString& source);
void LogError(const ShellError& error, const QString& source);
void LogError(const std::exception& error, const QString& source);

// The logging half alone: the line for the current collection and entry, without a message.
// False when the error is one that is passed over, or when the log cannot be written.
bool writeErrorLogLine(int number, const QString& text, const QString& source);

// The text LogError shows: DialogTxt 1, a blank line, the error text, DialogTxt 2 and the number.
QString errorMessageText(int number, const QString& text);

} // namespace lexo::shell

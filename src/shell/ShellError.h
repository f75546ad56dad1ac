#pragma once

#include <QString>

#include <stdexcept>

namespace lexo::shell {

// Error numbers of the old runtime that the error log keeps for failures outside the database.
namespace RuntimeError {
inline constexpr int Internal = 51;
inline constexpr int FileNotFound = 53;
inline constexpr int PathFileAccess = 75;
inline constexpr int PathNotFound = 76;
} // namespace RuntimeError

// A failure of the shell's own file work (folders, INI file, resource database copy).
class ShellError : public std::runtime_error {
public:
    ShellError(int number, const QString& message)
        : std::runtime_error(message.toStdString()), number_(number), message_(message) {}

    int number() const { return number_; }
    QString message() const { return message_; }

private:
    int number_;
    QString message_;
};

} // namespace lexo::shell

#pragma once

#include <QString>

#include <stdexcept>

namespace lexo::report {

// What went wrong inside the report engine; the windows turn it into their error-log line.
enum class ReportErrorCode {
    SectionNotFound,
    ObjectNotFound,
    SubreportNotFound,
    FormulaFieldNotFound,
    NotATextObject,
    Overflow,
    TypeMismatch,
    FileUnreadable,
    FileNotWritable,
};

class ReportError : public std::runtime_error {
public:
    ReportError(ReportErrorCode code, const QString& message)
        : std::runtime_error(message.toStdString()), code_(code) {}
    ReportErrorCode code() const { return code_; }

private:
    ReportErrorCode code_;
};

} // namespace lexo::report

#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>

namespace lexo::shell {

// The error numbers that are neither logged nor shown: a missing item of a collection and a
// cancelled file dialog, which callers use as ordinary outcomes.
inline constexpr int ErrItemNotFound = 3265;
inline constexpr int ErrDialogCancelled = 32755;

bool isSilentError(int number);

// One entry of the error log.
struct ErrorLogEntry {
    QDateTime when;
    QString dbPath;
    QString source; // window name, "Module1" for the shared procedures, "StartBrowser"
    std::int32_t wortId = 0;
    QString errorText;
    int errorNumber = 0;
};

// The line as written: "mm-dd-yyyy","hh:mm:ss","db path","source",id,"error text",number CR LF.
// Text fields go between double quotes as they are, inner double quotes included.
QString formatErrorLogLine(const ErrorLogEntry& entry);

// Appends one line to the log file, creating it when missing. False when it cannot be written.
bool appendErrorLogLine(const QString& logPath, const ErrorLogEntry& entry);

} // namespace lexo::shell

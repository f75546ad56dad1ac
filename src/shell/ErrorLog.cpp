#include "ErrorLog.h"

#include <QFile>

namespace lexo::shell {

namespace {

QString quoted(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

bool isSilentError(int number) {
    return number == ErrItemNotFound || number == ErrDialogCancelled;
}

QString formatErrorLogLine(const ErrorLogEntry& e) {
    const QStringList fields{
        quoted(e.when.date().toString(QStringLiteral("MM-dd-yyyy"))),
        quoted(e.when.time().toString(QStringLiteral("HH:mm:ss"))),
        quoted(e.dbPath),
        quoted(e.source),
        QString::number(e.wortId),
        quoted(e.errorText),
        QString::number(e.errorNumber),
    };
    return fields.join(QLatin1Char(',')) + QLatin1String("\r\n");
}

bool appendErrorLogLine(const QString& logPath, const ErrorLogEntry& entry) {
    QFile file(logPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const QByteArray line = formatErrorLogLine(entry).toUtf8();
    return file.write(line) == line.size();
}

} // namespace lexo::shell

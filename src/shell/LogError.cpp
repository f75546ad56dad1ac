#include "LogError.h"

#include "DatabaseErrorText.h"
#include "ErrorLog.h"
#include "Messages.h"
#include "ProgramFolders.h"
#include "Shared.h"
#include "ShellError.h"
#include "TextPositions.h"

#include "jet/JetError.h"

#include <QApplication>
#include <QDateTime>
#include <QtDebug>

namespace lexo::shell {

bool writeErrorLogLine(int number, const QString& text, const QString& source) {
    if (isSilentError(number))
        return false;
    const Shared& g = shared();
    ErrorLogEntry entry{QDateTime::currentDateTime(), g.gDBPath, source, g.gWortID, text, number};
    const QString path = errorLogPath(g.gAppConfigPath);
    if (g.gAppConfigPath.isEmpty() || !appendErrorLogLine(path, entry)) {
        // The log itself cannot be written: keep the line on the console at least.
        qWarning().noquote() << "error log not writable:" << path << formatErrorLogLine(entry).trimmed();
        return false;
    }
    return true;
}

QString errorMessageText(int number, const QString& text) {
    const Shared& g = shared();
    const QString crLf = QStringLiteral("\r\n");
    const QString intro = g.gDialogTxt.text(DialogTxt::ErrorIntro);
    QString numberLabel = g.gDialogTxt.text(DialogTxt::ErrorNumber);
    // Before the texts are loaded (or when they cannot be) the message still says what failed.
    if (numberLabel.isEmpty())
        numberLabel = QStringLiteral("Error");
    const QString head = intro.isEmpty() ? QString() : intro + crLf + crLf;
    return head + text + crLf + numberLabel + QLatin1Char(' ') + QString::number(number);
}

namespace {

// One text for the log and one for the user; the wait cursor goes before the message.
void logAndShow(int number, const QString& logged, const QString& shown, const QString& source) {
    if (isSilentError(number))
        return;
    writeErrorLogLine(number, logged, source);
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    showMessage(errorMessageText(number, shown));
}

} // namespace

void LogError(int number, const QString& text, const QString& source) {
    logAndShow(number, text, text, source);
}

// The log keeps the engine's text for whoever reads it later; the user reads the program's words.
void LogError(const jet::JetError& error, const QString& source) {
    if (isSilentError(error.number()))
        return;
    QString text = databaseErrorText(error, shared().gDialogTxt);
    if (text.isEmpty())
        text = error.message(); // the texts are not loaded yet
    logAndShow(error.number(), error.message(), text, source);
}

void LogError(const ShellError& error, const QString& source) {
    LogError(error.number(), error.message(), source);
}

void LogError(const std::exception& error, const QString& source) {
    if (const auto* jet = dynamic_cast<const jet::JetError*>(&error))
        return LogError(*jet, source);
    if (const auto* shell = dynamic_cast<const ShellError*>(&error))
        return LogError(*shell, source);
    LogError(RuntimeError::Internal, QString::fromLocal8Bit(error.what()), source);
}

} // namespace lexo::shell

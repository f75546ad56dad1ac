#include "BrowserMessages.h"

#include "BrowserTexts.h"

#include "shell/DialogTextList.h"

namespace lexo::browser {

QString creationQuestionText(const shell::DialogTextList& dialogTxt, const QString& skipText) {
    return dialogTxt.text(BrowserDialog::CreateQuestionStart) + QStringLiteral(" '") + skipText +
           QStringLiteral("' ") + dialogTxt.text(BrowserDialog::CreateQuestionEnd);
}

QString deleteQuestionText(const shell::DialogTextList& dialogTxt, const QString& lineText) {
    return dialogTxt.text(BrowserDialog::DeleteQuestionStart) + lineText +
           dialogTxt.text(BrowserDialog::DeleteQuestionEnd);
}

QString lastEntryText(const shell::DialogTextList& dialogTxt, const QString& path) {
    return dialogTxt.text(BrowserDialog::LastEntryStart) + QLatin1Char(' ') + path +
           dialogTxt.text(BrowserDialog::LastEntryEnd);
}

} // namespace lexo::browser

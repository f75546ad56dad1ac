#pragma once

#include <QString>

namespace lexo::shell {
class DialogTextList;
}

namespace lexo::browser {

// The creation question of the skip box: text 79, the skip text in single quotes, text 80.
QString creationQuestionText(const shell::DialogTextList& dialogTxt, const QString& skipText);
// The delete question: text 27, the line as shown, text 28.
QString deleteQuestionText(const shell::DialogTextList& dialogTxt, const QString& lineText);
// The refusal of the collection's last entry: text 47, the path, text 86.
QString lastEntryText(const shell::DialogTextList& dialogTxt, const QString& path);

} // namespace lexo::browser

#pragma once

#include "DialogTextList.h"
#include "TextList.h"

#include <QString>

namespace lexo::jet {
class Database;
}

namespace lexo::shell {

struct Shared;

// The four interface-text lists as read from the resource database.
struct UITexts {
    TextList menu;
    TextList label;
    DialogTextList dialog;
    TextList print;
};

// Reads the German texts of MenuTxt, labelTxt, DialogTxt and PrintTxt in ascending ID order.
// Throws JetError when a table cannot be read. A Null text is read as an empty text.
UITexts readUITexts(jet::Database& resourceDb);
TextList readPrintTexts(jet::Database& resourceDb);

// Opens the resource database at path read-only and reads the texts into g; on any failure
// throws (JetError, or ShellError when the file is missing) and leaves g's lists as they were.
void loadUITexts(Shared& g, const QString& resourceDbPath);

// The start-up load from gResDBPath; a failure is logged under "Module1" and shown, and the
// lists keep what they held.
void LoadUITexts();
// The configuration dialog's reload of gPrintTxt after it has saved; failures as LoadUITexts.
void LoadPrintTexts();

} // namespace lexo::shell

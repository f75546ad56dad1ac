#pragma once

#include <QString>

namespace lexo::browser {

// How much of one collection text the browser lays out: a longer text (a note of many
// megabytes) would hold the interface for minutes, so it shows its beginning and says that
// there is more. The editor reads the whole text from the file.
inline constexpr qsizetype kShownTextLimit = 100'000; // the remark tab and the entry's page
inline constexpr qsizetype kShownCellLimit = 2'000;   // a cell of the detail grids

struct ShownText {
    QString text;        // the beginning that is shown
    bool cut = false;    // whether the text goes on
    qsizetype whole = 0; // the text's length in characters
};

// At most limit characters of the text, a character outside the basic plane kept whole.
ShownText shownText(const QString& text, qsizetype limit);

// The note that follows a cut text: the interface text with %1 the characters shown and %2
// the whole length, as numbers of the user's language.
QString longTextNote(const QString& noteText, const ShownText& shown);

// The text cut to limit characters, an ellipsis marking a cut: for a line of a grid or label.
QString shownLine(const QString& text, qsizetype limit);

// The text as a label shows it: the beginning, then the note on a line of its own.
QString shownWithNote(const QString& text, qsizetype limit, const QString& noteText);

} // namespace lexo::browser

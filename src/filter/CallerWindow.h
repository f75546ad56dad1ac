#pragma once

#include <QString>

namespace lexo::filter {

// The window on whose behalf a query is rewritten; it chooses the filter clauses.
enum class CallerWindow {
    Filter,          // frmFilter: the filter dialog's Apply
    Statist,         // frmStatist: letter statistics
    StandardReports, // frmStandardReports
    Woerter,         // frmWoerter: the word browser
    Eintrag,         // frmEintrag: the entry editor
    WordTrainer,     // frmWordTrainer
    Print,           // frmPrint: print and publishing
    Other,           // any other window: no clause
};

// The window's name as the program shows it ("frmWoerter", ...); empty for Other.
QString windowName(CallerWindow window);
// The window for a name (matched without regard to case); Other when it is none of them.
CallerWindow callerFromWindowName(const QString& name);

} // namespace lexo::filter

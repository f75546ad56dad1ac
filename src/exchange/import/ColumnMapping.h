#pragma once

#include "exchange/common/ImportChoices.h"

#include <QString>

#include <array>
#include <optional>

namespace lexo::exchange {

// The wizard's tabs, by their fixed numbers.
enum class WizardTab { Option = 0, Term = 1, Second = 2, Third = 3, UrlNote = 4, Assignments = 5, Start = 6 };

// The Next and start buttons the mapping unlocks.
enum class WizardButton { NextTerm, NextSecond, NextThird, NextUrlNote, Start };

// The header clicks of the wizard's four source grids: which column feeds which field, the label
// that shows it and the buttons it unlocks. A choice can be replaced, never removed; nothing here
// ever disables a button or empties a label.
class ColumnMapping {
public:
    // labelSuffix is the text shown after "<n>. " for a chosen column.
    ColumnMapping(CollectionKind kind, QString labelSuffix);

    // A click on column `column` of grid `grid` (0..3) while `current` is the current tab.
    void headClick(int grid, int column, WizardTab current, LinkImportOption option);

    const ImportColumns& columns() const { return columns_; }
    // Label2 (term) and Label5(0..2): index 0 term, 1 second, 2 remark or URL name, 3 URL note.
    QString label(int index) const { return labels_.at(index); }
    bool unlocked(WizardButton button) const { return unlocked_.at(static_cast<int>(button)); }

    // " 1. " + suffix for column 0: the decimal form with its leading blank.
    static QString columnLabel(int column, const QString& suffix);

private:
    void unlock(WizardButton b) { unlocked_[static_cast<int>(b)] = true; }

    CollectionKind kind_;
    QString suffix_;
    ImportColumns columns_;
    std::array<QString, 4> labels_;
    std::array<bool, 5> unlocked_{};
};

// Which tabs stand in the wizard for the kind and option.
bool tabVisible(WizardTab tab, CollectionKind kind, LinkImportOption option);
// Where a Next button on tab `from` goes; nothing where it has no effect.
std::optional<WizardTab> nextTab(WizardTab from, CollectionKind kind, LinkImportOption option);

} // namespace lexo::exchange

#include "ColumnMapping.h"

namespace lexo::exchange {

ColumnMapping::ColumnMapping(CollectionKind kind, QString labelSuffix)
    : kind_(kind), suffix_(std::move(labelSuffix)) {}

QString ColumnMapping::columnLabel(int column, const QString& suffix) {
    const int n = column + 1;
    return (n >= 0 ? QStringLiteral(" ") : QString()) + QString::number(n) + QStringLiteral(". ") + suffix;
}

void ColumnMapping::headClick(int grid, int column, WizardTab current, LinkImportOption option) {
    const QString text = columnLabel(column, suffix_);
    if (grid == 0) {
        labels_[0] = text;
        columns_.term = column;
        if (!labels_[1].isEmpty() && !labels_[0].isEmpty())
            unlock(WizardButton::Start);
        if (!labels_[0].isEmpty())
            unlock(WizardButton::NextTerm);
        return;
    }
    if (current == WizardTab::Second) {
        labels_[1] = text;
        columns_.second = column;
        if (!labels_[1].isEmpty() && !labels_[0].isEmpty())
            unlock(WizardButton::Start);
        if (!labels_[1].isEmpty())
            unlock(WizardButton::NextSecond);
    }
    if (current == WizardTab::Third && kind_ == CollectionKind::Dictionary) {
        labels_[2] = text;
        columns_.remark = column;
        unlock(WizardButton::NextThird);
    }
    if (kind_ != CollectionKind::LinkCollection || option != LinkImportOption::Urls)
        return;
    if (current == WizardTab::Third) {
        columns_.urlName = column;
        labels_[2] = text;
        if (!labels_[2].isEmpty())
            unlock(WizardButton::NextThird);
    }
    if (current == WizardTab::UrlNote) {
        columns_.urlNote = column;
        labels_[3] = text;
        unlock(WizardButton::NextUrlNote);
    }
}

bool tabVisible(WizardTab tab, CollectionKind kind, LinkImportOption option) {
    const bool dictionary = kind == CollectionKind::Dictionary;
    switch (tab) {
    case WizardTab::Option:
        return !dictionary;
    case WizardTab::UrlNote:
        return !dictionary && option == LinkImportOption::Urls;
    case WizardTab::Third:
        return dictionary || option == LinkImportOption::Urls;
    default:
        return true;
    }
}

std::optional<WizardTab> nextTab(WizardTab from, CollectionKind kind, LinkImportOption option) {
    const bool dictionary = kind == CollectionKind::Dictionary;
    switch (from) {
    case WizardTab::Option:
        return WizardTab::Term;
    case WizardTab::Term:
        return WizardTab::Second;
    case WizardTab::Second:
        if (dictionary || option == LinkImportOption::Urls)
            return WizardTab::Third;
        return WizardTab::Assignments;
    case WizardTab::Third:
        return dictionary ? WizardTab::Assignments : WizardTab::UrlNote;
    case WizardTab::UrlNote:
        if (dictionary)
            return std::nullopt;
        return WizardTab::Assignments;
    case WizardTab::Assignments:
        return WizardTab::Start;
    case WizardTab::Start:
        break;
    }
    return std::nullopt;
}

} // namespace lexo::exchange

#include "filter/FilterIndicator.h"

#include "filter/FilterError.h"

#include <QLabel>
#include <QWidget>

namespace lexo::filter {

const char* filterIndicatorLabelName(CallerWindow window) {
    switch (window) {
    case CallerWindow::Woerter:
    case CallerWindow::Statist:
    case CallerWindow::Print:
        return "Label1";
    case CallerWindow::WordTrainer:
        return "Label6";
    case CallerWindow::StandardReports:
        return "Label2";
    default:
        return nullptr;
    }
}

std::optional<int> filterIndicatorText(CallerWindow window, const FilterState& state) {
    if (!filterIndicatorLabelName(window))
        return std::nullopt;
    return IsFilterActive(state) ? LabelTxt::FilterOn : LabelTxt::NoFilter;
}

void ShowFilterIndicator(QWidget* activeWindow, CallerWindow kind, const FilterState& state,
                         const TextLookup& labelText) {
    const auto text = filterIndicatorText(kind, state);
    if (!text)
        return;
    if (!activeWindow)
        throw FilterError(QStringLiteral("No active window for the filter indicator"));
    const QString name = QString::fromLatin1(filterIndicatorLabelName(kind));
    auto* label = activeWindow->findChild<QLabel*>(name);
    if (!label)
        throw FilterError(QStringLiteral("%1 has no label %2").arg(windowName(kind), name));
    label->setText(labelText(*text));
}

} // namespace lexo::filter

#pragma once

#include "filter/CallerWindow.h"
#include "filter/FilterState.h"
#include "filter/FilterTexts.h"

#include <optional>

class QWidget;

namespace lexo::filter {

// The name of the filter-state label of a window that shows one; nullptr for other windows.
const char* filterIndicatorLabelName(CallerWindow window);

// The label text position for the window, or nullopt when the window shows no indicator.
std::optional<int> filterIndicatorText(CallerWindow window, const FilterState& state);

// Sets the filter-state label of the active window; other windows are not touched. Throws
// FilterError when a window of the table lacks its label.
void ShowFilterIndicator(QWidget* activeWindow, CallerWindow kind, const FilterState& state,
                         const TextLookup& labelText);

} // namespace lexo::filter

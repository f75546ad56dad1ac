#pragma once

#include "filter/FilterState.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace lexo::trainer {

// What the trainer window needs of other windows. Each may be left empty: without a filter
// state no filter applies, without a dialog the filter button does nothing.
struct TrainerHooks {
    std::function<filter::FilterState()> filterState;
    std::function<void()> showFilterDialog; // modal, with the trainer's frames
    std::function<void(std::int16_t key, const QString& text)> showStatusHint;
};

} // namespace lexo::trainer

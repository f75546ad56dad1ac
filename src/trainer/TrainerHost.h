#pragma once

#include "filter/FilterState.h"

#include <QString>

#include <cstdint>

namespace lexo::trainer {

// What the trainer window needs of the other windows. The program implements every member.
class TrainerHost {
public:
    virtual ~TrainerHost() = default;
    // The filter dialog's criteria, which choose the entries trained.
    virtual filter::FilterState filterState() = 0;
    // The filter dialog, modal, with the trainer's frames.
    virtual void showFilterDialog() = 0;
    virtual void showStatusHint(std::int16_t key, const QString& text) = 0;
};

} // namespace lexo::trainer

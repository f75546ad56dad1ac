#pragma once

#include "trainer/TrainerHost.h"

namespace lexo::app {

class AppController;

// The vocabulary trainer's way to the filter dialog and the status line.
class AppTrainerHost final : public trainer::TrainerHost {
public:
    explicit AppTrainerHost(AppController& app) : app_(app) {}

    filter::FilterState filterState() override;
    void showFilterDialog() override;
    void showStatusHint(std::int16_t key, const QString& text) override;

private:
    AppController& app_;
};

} // namespace lexo::app

#pragma once

#include "AppSupport.h"
#include "WidgetSupport.h"

#include <chrono>
#include <deque>
#include <utility>

namespace lexo::services::fixture {

inline void app() {
    testsupport::ensureApplication("services_maintenance_tests");
}

// Answers every message box that comes up with the next answer (the last one repeats) and
// keeps their texts.
class MessageAnswerer : public testsupport::MessageAnswerer {
public:
    explicit MessageAnswerer(std::deque<QMessageBox::StandardButton> answers)
        : testsupport::MessageAnswerer(std::move(answers), std::chrono::milliseconds(10)) {}
};

} // namespace lexo::services::fixture

#pragma once

#include "search/SearchHost.h"

namespace lexo::app {

class AppController;

// The search windows' way to the word browser.
class AppSearchHost final : public search::SearchHost {
public:
    explicit AppSearchHost(AppController& app) : app_(app) {}

    bool jumpToEntry() override;

private:
    AppController& app_;
};

} // namespace lexo::app

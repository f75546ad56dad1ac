#pragma once

// A fresh shared state for each test, so that a test passes alone, after any other and in any
// order: the state a test leaves behind never reaches the next one.
#include "shell/Shared.h"

#include <memory>

namespace lexo::testsupport {

// Puts a default-made shared state in place for its lifetime and brings the one it found back
// at its end, every field of it.
class SharedStateScope {
public:
    SharedStateScope() : saved_(std::make_unique<shell::Shared>(std::move(shell::shared()))) {
        replace(shell::Shared{});
    }
    ~SharedStateScope() { replace(std::move(*saved_)); }
    SharedStateScope(const SharedStateScope&) = delete;
    SharedStateScope& operator=(const SharedStateScope&) = delete;

private:
    // The recordsets go before the databases they read.
    static void replace(shell::Shared&& next) {
        shell::Shared& s = shell::shared();
        s.gWordRS = jet::Recordset();
        s.gTempRS = jet::Recordset();
        s.gTempRS2 = jet::Recordset();
        s = std::move(next);
    }

    std::unique_ptr<shell::Shared> saved_;
};

} // namespace lexo::testsupport

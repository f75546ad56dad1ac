// The main function of the test programs whose code meets in the shared state: every test runs
// in a fresh one (see SharedState.h), and nothing a test opens reaches the desktop
// (DesktopGuard.h).
#include "DesktopGuard.h"
#include "SharedState.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

class FreshSharedState : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { scope_.emplace(); }
    void OnTestEnd(const ::testing::TestInfo&) override { scope_.reset(); }

    std::optional<lexo::testsupport::SharedStateScope> scope_;
};

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    lexo::testsupport::DesktopGuard desktop;
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshSharedState);
    return RUN_ALL_TESTS();
}

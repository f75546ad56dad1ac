#include "TestApp.h"

#include "shell/CenterForm.h"

#include <gtest/gtest.h>

using namespace lexo::shell;

namespace {

struct CenterCase {
    QRect screen;
    QSize window;
    QPoint expected;
};

void PrintTo(const CenterCase& c, std::ostream* os) {
    *os << c.window.width() << "x" << c.window.height() << " on " << c.screen.width() << "x"
        << c.screen.height();
}

class CenterFormTest : public ::testing::TestWithParam<CenterCase> {};

TEST_P(CenterFormTest, HalfTheFreeWidthAndTheFreeHeightOverTwoAndAHalf) {
    EXPECT_EQ(centeredPosition(GetParam().screen, GetParam().window), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CenterFormTest,
                         ::testing::Values(CenterCase{{0, 0, 1920, 1080}, {800, 580}, {560, 200}},
                                           CenterCase{{0, 0, 1024, 768}, {1024, 768}, {0, 0}},
                                           // A window larger than the screen goes to negative coordinates.
                                           CenterCase{{0, 0, 800, 600}, {1000, 850}, {-100, -100}},
                                           // On a second screen the position is within that screen.
                                           CenterCase{{1920, 0, 1280, 1024}, {640, 524}, {2240, 200}},
                                           CenterCase{{0, 0, 1000, 700}, {301, 200}, {350, 200}}));

} // namespace

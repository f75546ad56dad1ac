#include "report/Twips.h"
#include "report/ReportError.h"

#include <gtest/gtest.h>

using namespace lexo::report;

struct TwipsCase {
    const char* text;
    std::int32_t twips;
};

class TwipsFromText : public ::testing::TestWithParam<TwipsCase> {};

TEST_P(TwipsFromText, MillimetresTimesFiftySixPointSevenRoundedHalfToEven) {
    EXPECT_EQ(twipsFromMillimetreText(QString::fromUtf8(GetParam().text)), GetParam().twips);
}

INSTANTIATE_TEST_SUITE_P(Values, TwipsFromText,
                         ::testing::Values(TwipsCase{"10", 567}, TwipsCase{"4", 227}, TwipsCase{"2", 113},
                                           TwipsCase{"0", 0}, TwipsCase{"", 0}, TwipsCase{"abc", 0},
                                           TwipsCase{" 5mm", 284}, TwipsCase{"1.5", 85},
                                           TwipsCase{"-2", -113}, TwipsCase{"3,5", 170}));

TEST(Twips, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(3.5), 4);
    EXPECT_EQ(roundHalfEven(-2.5), -2);
}

TEST(Twips, OutOfRangeIsAnOverflowAndAColourMustBeANumber) {
    try {
        twipsFromMillimetreText(QStringLiteral("99999999999"));
        FAIL();
    } catch (const ReportError& e) {
        EXPECT_EQ(e.code(), ReportErrorCode::Overflow);
    }
    EXPECT_EQ(wholeNumberFromText(QStringLiteral("16711680")), 16711680);
    EXPECT_EQ(wholeNumberFromText(QStringLiteral("2.5")), 2);
    EXPECT_THROW(wholeNumberFromText(QStringLiteral("blue")), ReportError);
}

#include "TestApp.h"

#include "shell/Shared.h"
#include "shell/TextPositions.h"
#include "shell/UITexts.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace lexo::shell;

namespace {

struct MinimumCase {
    const char* table;
    int rows;
};

void PrintTo(const MinimumCase& c, std::ostream* os) {
    *os << c.table;
}

class BuiltResourceDbTest : public ::testing::TestWithParam<MinimumCase> {};

// The resource database the build made holds a text for every position the program names.
TEST_P(BuiltResourceDbTest, HoldsAtLeastTheTextsTheProgramNames) {
    const MinimumCase& c = GetParam();
    const QString source =
        QStringLiteral(LEXOMANT_SOURCE_RESOURCES "/texts/%1.tsv").arg(QLatin1String(c.table));
    if (!QFileInfo::exists(source))
        GTEST_SKIP() << "the texts of " << c.table << " have not been written yet";
    Shared g;
    loadUITexts(g, QStringLiteral(LEXOMANT_BUILT_RESOURCE_DB));
    const int rows = QLatin1String(c.table) == QLatin1String("MenuTxt")    ? g.gMenuTxt.size()
                     : QLatin1String(c.table) == QLatin1String("labelTxt") ? g.gLabelTxt.size()
                                                                           : g.gDialogTxt.size();
    EXPECT_GE(rows, c.rows);
}

INSTANTIATE_TEST_SUITE_P(Tables, BuiltResourceDbTest,
                         ::testing::Values(MinimumCase{"MenuTxt", MinimumRows::MenuTxt},
                                           MinimumCase{"labelTxt", MinimumRows::LabelTxt},
                                           MinimumCase{"DialogTxt", MinimumRows::DialogTxt}),
                         [](const auto& info) { return std::string(info.param.table); });

} // namespace

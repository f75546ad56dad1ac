#include "reports/StandardReportChoice.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace lexo::reports;

struct FileCase {
    StandardReportChoice choice;
    const char* name; // nullptr: no file
};

class ReportFileName : public ::testing::TestWithParam<FileCase> {};

TEST_P(ReportFileName, FollowsKindNumberSubreportsAbbreviationsAndLayout) {
    const std::optional<QString> name = standardReportFileName(GetParam().choice);
    if (!GetParam().name)
        EXPECT_FALSE(name.has_value());
    else
        EXPECT_EQ(name.value_or(QString()), QString::fromLatin1(GetParam().name));
}

using L = ReportLayoutVariant;
INSTANTIATE_TEST_SUITE_P(Names, ReportFileName,
                         ::testing::Values(FileCase{{1, 0, false, false, L::N}, "lexomantreport1N.rpt"},
                                           FileCase{{1, 1, true, false, L::B}, "lexomantreportT3B.rpt"},
                                           FileCase{{1, 1, true, true, L::B}, "lexomantreportT3abkB.rpt"},
                                           FileCase{{1, 2, true, true, L::N}, "lexomantreport4TabkN.rpt"},
                                           FileCase{{1, 2, true, true, L::B}, "lexomantreportT4abkB.rpt"},
                                           FileCase{{1, 3, false, true, L::N}, "lexomantreport5abkN.rpt"},
                                           FileCase{{2, 0, false, true, L::B}, "lexomantreport6abkB.rpt"},
                                           FileCase{{2, 1, false, false, L::N}, "lexomantreport8N.rpt"},
                                           FileCase{{2, 2, false, false, L::N}, "lexomantreport7N.rpt"},
                                           FileCase{{2, 3, true, false, L::B}, "lexomantreportT9B.rpt"},
                                           FileCase{{1, 0, false, false, L::Third}, nullptr},
                                           FileCase{{3, 0, false, false, L::N}, nullptr},
                                           FileCase{{1, kNoReportKind, false, false, L::N}, nullptr}));

TEST(ReportFileName, SixtyFourDistinctNames) {
    const QStringList names = allStandardReportFileNames();
    EXPECT_EQ(names.size(), 64);
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 64);
    EXPECT_TRUE(names.contains("lexomantreport4TabkN.rpt"));
    EXPECT_FALSE(names.contains("lexomantreportT4abkN.rpt"));
}

TEST(SectionSlots, ByCollectionKindAndLayoutAndKeptOtherwise) {
    SectionSlots slotNames;
    BereicheSetzen(slotNames, 1, L::N);
    EXPECT_EQ(slotNames, (SectionSlots{"GH5b", "GH5a", "GH3", "GH4", "GH5c"}));
    BereicheSetzen(slotNames, 1, L::B);
    EXPECT_EQ(slotNames, (SectionSlots{"GH3", "GH5b", "GH4", "GH5a", "GH5c"}));
    BereicheSetzen(slotNames, 2, L::N);
    EXPECT_EQ(slotNames, (SectionSlots{"D", "GH5", "GH3", "GH4", "GH6"}));
    BereicheSetzen(slotNames, 2, L::B);
    EXPECT_EQ(slotNames, (SectionSlots{"GH3", "GH6", "GH4", "GH5", "D"}));
    BereicheSetzen(slotNames, 2, L::Third);
    BereicheSetzen(slotNames, 3, L::N);
    EXPECT_EQ(slotNames, (SectionSlots{"GH3", "GH6", "GH4", "GH5", "D"}));
}

TEST(ReportQuery, ByKindAndSingleEntry) {
    EXPECT_EQ(reportQueryName(1, 1, false), "QueryReportingSachgebieteZumBegriff");
    EXPECT_EQ(reportQueryName(2, 3, false), "QueryReportingURLQuerverweise");
    EXPECT_EQ(reportQueryName(2, 0, false), "QueryReportingURL");
    EXPECT_EQ(reportQueryName(1, 3, true), "QueryReportingEinzelBegriff");
    EXPECT_EQ(reportQueryName(2, 2, true), "QueryReportingURLEinzelBegriff");
}

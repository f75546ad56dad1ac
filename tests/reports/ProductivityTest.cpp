#include "ReportsFixture.h"

#include "reports/ProductivityReport.h"

#include "report/ReportError.h"
#include "report/ReportLayout.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace lexo;
using namespace lexo::reports;
using namespace lexo::reports::testing;

namespace {

// A program folder whose reports folder holds the productivity report of the sources.
struct ProgramFolder {
    QTemporaryDir dir;
    ProgramFolder() {
        QDir(dir.path()).mkpath("reports");
        QFile::copy(QStringLiteral(LEXOMANT_REPORTS_SOURCE "/") + kProductivityReportFile,
                    dir.filePath(QStringLiteral("reports/") + kProductivityReportFile));
    }
};

void addDay(jet::Database& db, const QDate& day, int week, const QString& name) {
    addRow(db, "WZeit",
           {{"date_key", day.toJulianDay()},
            {"full_date", day},
            {"day_num_of_week", day.dayOfWeek()},
            {"day_of_week_name", name},
            {"week_num_of_year", week},
            {"month_num_of_year", day.month()},
            {"quarter_num_of_year", (day.month() + 2) / 3},
            {"year_num", day.year()}});
}

} // namespace

TEST(Productivity, PeriodsShowTheirHeadersAndFormulas) {
    struct Case {
        Period period;
        std::array<bool, 4> suppressed;
        const char* formula;
    };
    for (const Case& c :
         {Case{Period::Day, {true, false, false, false}, "{Bound_Control.day_of_week_name}"},
          Case{Period::Week, {true, false, false, true}, "{Bound_Control.week_num_of_year}"},
          Case{Period::Month, {true, false, true, true}, "{Bound_Control.month_num_of_year}"},
          Case{Period::Quarter, {false, true, true, true}, "{Bound_Control.quarter_num_of_year}"},
          Case{Period::Year, {true, true, true, true}, "{Bound_Control.year_num}"}}) {
        const PeriodSettings s = periodSettings(c.period);
        EXPECT_EQ(s.suppressed, c.suppressed) << c.formula;
        EXPECT_EQ(s.periodFormula, c.formula);
        EXPECT_EQ(s.yearFormula, "{Bound_Control.year_num}");
    }
    EXPECT_TRUE(
        productivityQuery(TimeStamp::LastChanged).contains("datevalue(woerterbuch.DateTimeStampLastChange)"));
}

TEST(Productivity, EntriesByCreationDayNewestFirstAndOnlyDaysOfTheCalendar) {
    Collection c;
    addDay(*c.db, QDate(2026, 11, 2), 45, "Montag");
    addDay(*c.db, QDate(2026, 12, 1), 49, "Dienstag");
    addEntry(*c.db, "Alt", QDate(2026, 11, 2));
    addEntry(*c.db, "Neu", QDate(2026, 12, 1));
    addEntry(*c.db, "Ohne Tag", QDate(2025, 1, 1));
    ProgramFolder program;
    report::ReportDocument doc =
        productivityReport(*c.db, program.dir.path(), Period::Month, TimeStamp::Created);
    ASSERT_EQ(doc.data.rowCount(), 2);
    EXPECT_TRUE(doc.definition.section("GH4").suppressed);
    EXPECT_FALSE(doc.definition.section("GH3").suppressed);
    const std::vector<report::LaidOutPage> pages = report::layoutReport(doc);
    EXPECT_EQ(texts(pages, "month"), QStringList({"12", "11"}));
    EXPECT_EQ(texts(pages, "period"), QStringList({"12", "11"}));
    EXPECT_EQ(texts(pages, "day"), QStringList()); // GH5 is suppressed for months

    doc = productivityReport(*c.db, program.dir.path(), Period::Day, TimeStamp::Created);
    EXPECT_EQ(texts(report::layoutReport(doc), "period"), QStringList({"Dienstag", "Montag"}));
    // No change time stamps: the change report is empty.
    EXPECT_EQ(
        productivityReport(*c.db, program.dir.path(), Period::Year, TimeStamp::LastChanged).data.rowCount(),
        0);
}

TEST(Productivity, AMissingReportFileEndsTheRun) {
    Collection c;
    QTemporaryDir empty;
    EXPECT_THROW(productivityReport(*c.db, empty.path(), Period::Month, TimeStamp::Created),
                 report::ReportError);
}

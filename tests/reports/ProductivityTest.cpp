#include "ReportsFixture.h"

#include "reports/ProductivityReport.h"

#include "report/ReportError.h"
#include "report/ReportLayout.h"
#include "shell/TextList.h"

#include <QLocale>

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
            {"month_name", QLocale(QLocale::German).monthName(day.month())},
            {"quarter_num_of_year", (day.month() + 2) / 3},
            {"year_num", day.year()}});
}

const shell::TextList& labels() {
    static const shell::TextList list = [] {
        QStringList t;
        for (int i = 0; i < 1000; ++i)
            t << QStringLiteral("text%1").arg(i);
        return shell::TextList(t);
    }();
    return list;
}

// Each period's header line as "name | count", newest first, and the total.
QStringList headerLines(const std::vector<report::LaidOutPage>& pages) {
    QStringList lines;
    for (const report::LaidOutPage& page : pages)
        for (const report::PlacedSection& s : page.sections) {
            if (s.name == QLatin1String("PH") || s.name == QLatin1String("D"))
                continue;
            QStringList parts;
            QString count;
            for (const report::LaidOutItem& i : page.items)
                if (i.rect.top() >= s.top && i.rect.top() < s.top + s.height &&
                    i.kind == report::ItemKind::Text) {
                    if (i.object == QLatin1String("count"))
                        count = i.text;
                    else
                        parts << i.text;
                }
            lines << s.name + QLatin1Char(' ') + parts.join(QLatin1Char(' ')) + QStringLiteral(" | ") + count;
        }
    return lines;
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

TEST(Productivity, EachPeriodCountsItsEntriesNewestFirstWithATotal) {
    Collection c;
    // Three entries in two December days of one week, one in November, one in the year before;
    // one entry on a day the calendar lacks, which no period counts.
    addDay(*c.db, QDate(2025, 6, 3), 23, "Dienstag");
    addDay(*c.db, QDate(2026, 11, 2), 45, "Montag");
    addDay(*c.db, QDate(2026, 12, 1), 49, "Dienstag");
    addDay(*c.db, QDate(2026, 12, 3), 49, "Donnerstag");
    addEntry(*c.db, "Alt", QDate(2025, 6, 3));
    addEntry(*c.db, "Nov", QDate(2026, 11, 2));
    addEntry(*c.db, "Dez1", QDate(2026, 12, 1));
    addEntry(*c.db, "Dez2", QDate(2026, 12, 3));
    addEntry(*c.db, "Dez3", QDate(2026, 12, 3));
    addEntry(*c.db, "Ohne Tag", QDate(2024, 1, 1));
    ProgramFolder program;
    struct Case {
        Period period;
        QStringList lines;
    };
    const std::vector<Case> cases{
        {Period::Year, {"GH1 2026 | 4", "GH1 2025 | 1", "RF text964 | 5"}},
        {Period::Quarter,
         {"GH1 2026 | 4", "GH2 text962 4 2026 | 4", "GH1 2025 | 1", "GH2 text962 2 2025 | 1",
          "RF text964 | 5"}},
        {Period::Month,
         {"GH1 2026 | 4", "GH3 Dezember 2026 | 3", "GH3 November 2026 | 1", "GH1 2025 | 1",
          "GH3 Juni 2025 | 1", "RF text964 | 5"}},
        {Period::Week,
         {"GH1 2026 | 4", "GH3 Dezember 2026 | 3", "GH4 text963 49 2026 | 3", "GH3 November 2026 | 1",
          "GH4 text963 45 2026 | 1", "GH1 2025 | 1", "GH3 Juni 2025 | 1", "GH4 text963 23 2025 | 1",
          "RF text964 | 5"}},
        {Period::Day,
         {"GH1 2026 | 4", "GH3 Dezember 2026 | 3", "GH4 text963 49 2026 | 3", "GH5 Donnerstag 03.12.2026 | 2",
          "GH5 Dienstag 01.12.2026 | 1", "GH3 November 2026 | 1", "GH4 text963 45 2026 | 1",
          "GH5 Montag 02.11.2026 | 1", "GH1 2025 | 1", "GH3 Juni 2025 | 1", "GH4 text963 23 2025 | 1",
          "GH5 Dienstag 03.06.2025 | 1", "RF text964 | 5"}},
    };
    for (const Case& k : cases) {
        const report::ReportDocument doc =
            productivityReport(*c.db, program.dir.path(), k.period, TimeStamp::Created, labels());
        EXPECT_EQ(headerLines(report::layoutReport(doc)), k.lines) << int(k.period);
    }
    // The page header names the time stamp; with no change stamps the change report is empty.
    const report::ReportDocument changed =
        productivityReport(*c.db, program.dir.path(), Period::Year, TimeStamp::LastChanged, labels());
    EXPECT_EQ(changed.data.rowCount(), 0);
    EXPECT_EQ(texts(report::layoutReport(changed), "stamp"), QStringList{"text729"});
}

TEST(Productivity, AMissingReportFileEndsTheRun) {
    Collection c;
    QTemporaryDir empty;
    EXPECT_THROW(productivityReport(*c.db, empty.path(), Period::Month, TimeStamp::Created, labels()),
                 report::ReportError);
}

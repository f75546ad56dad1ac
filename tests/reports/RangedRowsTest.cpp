// A report read a range of entries at a time has the rows and pages of reading it whole.
#include "ReportsFixture.h"

#include "reports/ElementFonts.h"
#include "reports/ReportRows.h"
#include "reports/StandardReportChoice.h"
#include "reports/StandardReportRun.h"

#include "jet/Recordset.h"
#include "report/ReportLayout.h"

#include <gtest/gtest.h>

using namespace lexo;
using namespace lexo::reports;
using namespace lexo::reports::testing;

namespace {

QStringList described(const report::LaidOutPage& page) {
    QStringList lines;
    for (const report::LaidOutItem& i : page.items)
        lines << QStringLiteral("%1 %2 %3,%4 %5x%6")
                     .arg(i.object, i.text)
                     .arg(i.rect.left())
                     .arg(i.rect.top())
                     .arg(i.rect.width())
                     .arg(i.rect.height());
    return lines;
}

// Entries with umlauts, case forms, equal keys, sub-entries and no sort key, with none, one or
// several meanings.
void addEntries(jet::Database& db) {
    const QStringList terms{"Apfel", "apfel", "Äpfel",  "Ähre",    "Baum", "baum", "Bäume", "Öl",
                            "ol",    "Zaun",  "Straße", "Strasse", "Ufer", "über", "Übel",  "Ende"};
    for (int i = 0; i < terms.size() * 3; ++i) {
        const QString term =
            terms[i % terms.size()] + (i < terms.size() ? QString() : QString::number(i / terms.size()));
        const qint64 id = addEntry(db, term);
        for (int m = 0; m < i % 4; ++m)
            addMeaning(db, id, QStringLiteral("%1 meaning %2").arg(term).arg(m));
        if (i % 5 == 0) {
            const qint64 sub = addEntry(db, term + QStringLiteral(" sub"));
            db.execute("PARAMETERS pId Long, pMain Long; UPDATE Woerterbuch SET Ebene = 2, ID_Woerterbuch1 = "
                       "pMain WHERE ID_Woerterbuch = pId",
                       jet::Params{{"pId", sub}, {"pMain", id}});
            addMeaning(db, sub, QStringLiteral("sub meaning"));
        }
    }
    db.execute("UPDATE Woerterbuch SET SortBegriff = Null WHERE Begriff IN ('Ende', 'Zaun1')");
}

} // namespace

TEST(RangedReportRows, ReadByRangesTheReportHasTheRowsAndPagesOfReadingItWhole) {
    Collection c;
    addEntries(*c.db);
    StandardReportSession session;
    LoadDruckSchriften(*c.db, session.fonts);
    session.geometry = LoadReportAttributes(*c.db);
    const report::ReportDocument doc = session.run(*c.db, {}, {}, orderedBySortKey());
    EXPECT_TRUE(doc.data.readsOnDemand());

    const QString statement = orderedBySortKey()(c.db->queryDefText(reportQueryName(1, 0, false)));
    jet::Recordset rs = c.db->openRecordset(statement, jet::RecordsetType::ForwardOnly);
    const report::ReportTable whole = tableFromRecordset(rs);
    // Two entries a range: far more ranges than are held, so that rows are read again.
    const std::optional<report::ReportTable> ranged = RangedReportRows::open(*c.db, statement, 2);
    ASSERT_TRUE(ranged);
    ASSERT_GT(whole.rowCount(), 60);
    EXPECT_TRUE(ranged->hasRow(0));
    EXPECT_EQ(ranged->rowCount(), whole.rowCount());
    EXPECT_EQ(doc.data.rowCount(), whole.rowCount());
    EXPECT_FALSE(ranged->hasRow(whole.rowCount()));
    for (int r = whole.rowCount() - 1; r >= 0; --r)
        ASSERT_EQ(ranged->row(r), whole.row(r)) << "row " << r;
    for (int r = 0; r < whole.rowCount(); r += 7)
        ASSERT_EQ(ranged->row(r), whole.row(r)) << "row " << r;

    report::ReportDocument held = doc;
    held.data = whole;
    const std::vector<report::LaidOutPage> expected = report::layoutReport(held);
    ASSERT_GE(expected.size(), 3u);
    report::ReportDocument byRanges = doc;
    byRanges.data = *ranged;
    const report::PagedLayout paged(byRanges);
    ASSERT_EQ(paged.pageCount(), int(expected.size()));
    for (int k = int(expected.size()) - 1; k >= 0; --k)
        EXPECT_EQ(described(paged.page(k)), described(expected[k])) << "page " << k + 1;
    EXPECT_EQ(described(report::layoutReport(doc).back()), described(expected.back()));
}

TEST(RangedReportRows, AStatementOverFurtherCollectionsIsReadWhole) {
    Collection c;
    EXPECT_FALSE(
        RangedReportRows::open(*c.db,
                               "SELECT Begriff FROM Woerterbuch UNION SELECT Begriff FROM Woerterbuch "
                               "ORDER BY Begriff",
                               2));
}

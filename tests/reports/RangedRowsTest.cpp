// A report read a range of entries at a time has the rows and pages of reading it whole.
#include "ReportsFixture.h"

#include "reports/ElementFonts.h"
#include "reports/ReportRows.h"
#include "reports/StandardReportChoice.h"
#include "reports/StandardReportRun.h"

#include "filter/QueryRewriter.h"
#include "jet/JetError.h"
#include "jet/Recordset.h"
#include "report/ReportLayout.h"

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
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

void addAssignments(jet::Database& db);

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
    const std::optional<report::ReportTable> ranged = RangedReportRows::open(*c.db, statement, {}, 2);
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

    // The run reads only the columns its report shows, links its subreports by and groups by:
    // with the subreports printed, its pages are those of every column read.
    addAssignments(*c.db);
    StandardReportOptions withSubreports;
    withSubreports.subreports = true;
    const report::ReportDocument linked = session.run(*c.db, withSubreports, {}, orderedBySortKey());
    ASSERT_FALSE(linked.subreportData.empty());
    report::ReportDocument linkedWhole = linked;
    jet::Recordset again = c.db->openRecordset(statement, jet::RecordsetType::ForwardOnly);
    linkedWhole.data = tableFromRecordset(again);
    const std::vector<report::LaidOutPage> linkedPages = report::layoutReport(linkedWhole);
    const std::vector<report::LaidOutPage> readPages = report::layoutReport(linked);
    ASSERT_EQ(readPages.size(), linkedPages.size());
    for (size_t k = 0; k < linkedPages.size(); ++k)
        EXPECT_EQ(described(readPages[k]), described(linkedPages[k])) << "page " << k + 1;
}

TEST(RangedReportRows, AReportOverFurtherCollectionsReadByRangesHasTheRowsOfReadingItWhole) {
    Collection c;
    addEntries(*c.db);
    // A further collection in a folder whose name holds a quote and SQL words, with keys equal
    // to the program's own, keys beyond its last one and entries without a key.
    QTemporaryDir odd;
    const QString folder = odd.filePath(QStringLiteral("Bob's UNION WHERE"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString furtherPath = folder + QStringLiteral("/further.lxd");
    auto further = testsupport::newCollection(furtherPath);
    for (const QString term : {"Apfel", "Baum", "zz letzt", "zzz", "Öl", "ohne"}) {
        const qint64 id = addEntry(*further, term);
        addMeaning(*further, id, term + QStringLiteral(" anderswo"));
    }
    further->execute("UPDATE Woerterbuch SET SortBegriff = Null WHERE Begriff = 'ohne'");
    further.reset();
    // The program's own collection without entries: the further one's keys cut the ranges.
    Collection empty;

    filter::FilterContext context;
    context.caller = filter::CallerWindow::StandardReports;
    context.furtherCollections = {furtherPath};
    // The dictionary's statement, and the link collection's, which brackets its names.
    struct Case {
        jet::Database* db;
        std::int16_t kind;
    };
    for (const Case& k : {Case{c.db.get(), 1}, Case{empty.db.get(), 1}, Case{c.db.get(), 2}}) {
        SCOPED_TRACE(::testing::Message() << "kind " << k.kind << (k.db == c.db.get() ? "" : ", none here"));
        jet::Database* db = k.db;
        const QString statement =
            filter::rewriteQuery(db->queryDefText(reportQueryName(k.kind, 0, false)), context).statement;
        jet::Recordset rs = db->openRecordset(statement, jet::RecordsetType::ForwardOnly);
        const report::ReportTable whole = tableFromRecordset(rs);
        rs.close();
        const std::optional<report::ReportTable> ranged = RangedReportRows::open(*db, statement, {}, 2);
        ASSERT_TRUE(ranged);
        ASSERT_GE(whole.rowCount(), 6);
        EXPECT_EQ(ranged->rowCount(), whole.rowCount());
        for (int r = whole.rowCount() - 1; r >= 0; --r)
            ASSERT_EQ(ranged->row(r), whole.row(r)) << "row " << r;
        EXPECT_EQ(ranged->row(whole.rowCount() - 1).value(whole.column("Begriff")), QVariant("zzz"));
    }

    // A further file that is no collection ends the report with its error.
    QFile garbage(furtherPath);
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly | QIODevice::Truncate));
    garbage.write(QByteArray("SQLite format 3").append(8192, '\xff'));
    garbage.close();
    const QString statement =
        filter::rewriteQuery(c.db->queryDefText(reportQueryName(1, 0, false)), context).statement;
    EXPECT_THROW(RangedReportRows::open(*c.db, statement, {}, 2), jet::JetError);
}

TEST(RangedReportRows, AUnionNotOrderedBySortKeyOrWithoutItsFileIsReadWhole) {
    Collection c;
    EXPECT_FALSE(
        RangedReportRows::open(*c.db,
                               "SELECT Begriff FROM Woerterbuch UNION SELECT Begriff FROM Woerterbuch "
                               "ORDER BY Begriff",
                               {}, 2));
    EXPECT_FALSE(RangedReportRows::open(*c.db,
                                        "SELECT Begriff, SortBegriff FROM Woerterbuch UNION SELECT Begriff, "
                                        "SortBegriff FROM Woerterbuch order by Sortbegriff",
                                        {}, 2));
}

namespace {

// Subject areas and attributes whose names differ in case and umlauts, one name twice (one
// group), one without a name and one no entry has; each entry in one or two of them, sub-entries
// and entries without a sort key too.
void addAssignments(jet::Database& db) {
    const QStringList names{"Recht", "recht", "Ökologie", "Obst", "Zoll", "Zoll", "", "Äpfel", "Leer"};
    for (int k = 0; k < names.size(); ++k) {
        const QVariant name = names[k].isEmpty() ? QVariant() : QVariant(names[k]);
        addRow(db, "WSachgebiet", {{"ID_Sachgebiet", k + 1}, {"Sachgebiet", name}});
        addRow(db, "WKategorie", {{"ID_WKategorie", k + 1}, {"Kategorie", name}});
    }
    jet::Recordset entries = db.openRecordset(
        "SELECT ID_Woerterbuch FROM Woerterbuch ORDER BY ID_Woerterbuch", jet::RecordsetType::ForwardOnly);
    for (int n = 0; !entries.eof(); entries.moveNext(), ++n) {
        const qint64 id = entries.value(0).toLongLong();
        addRow(db, "relWoertSachgebiet", {{"ID_Woerterbuch", id}, {"ID_WSachgebiet", 1 + n % 8}});
        addRow(db, "relWoertWKat", {{"ID_Woerterbuch", id}, {"ID_WKategorie", 1 + (n * 3) % 8}});
        if (n % 3 == 0) {
            addRow(db, "relWoertSachgebiet", {{"ID_Woerterbuch", id}, {"ID_WSachgebiet", 1 + (n + 5) % 8}});
            addRow(db, "relWoertWKat", {{"ID_Woerterbuch", id}, {"ID_WKategorie", 1 + (n + 2) % 8}});
        }
    }
}

// The statement's rows read whole, in the order a stable sort by the columns gives them.
report::ReportTable sortedWhole(jet::Database& db, const QString& statement, const QStringList& columns) {
    jet::Recordset rs = db.openRecordset(statement, jet::RecordsetType::ForwardOnly);
    const report::ReportTable whole = tableFromRecordset(rs);
    std::vector<int> order(size_t(whole.rowCount()));
    for (int i = 0; i < whole.rowCount(); ++i)
        order[size_t(i)] = i;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        for (const QString& column : columns)
            if (const int c = report::compareSortValues(whole.value(a, column), whole.value(b, column));
                c != 0)
                return c < 0;
        return false;
    });
    report::ReportTable sorted(whole.columns());
    for (int i : order)
        sorted.addRow(whole.row(i));
    return sorted;
}

} // namespace

TEST(RangedReportRows, ReadGroupByGroupAReportSortedByAListHasTheRowsOfSortingItWhole) {
    Collection c;
    addEntries(*c.db);
    addAssignments(*c.db);
    struct Case {
        int kind;
        int wholeGroupUpTo; // 0: every group by stretches of its entries; else each in one statement
        int rowsPerStretch;
    };
    for (const Case& k :
         {Case{1, 0, 1}, Case{1, 0, 3}, Case{1, 1000, 1}, Case{2, 0, 1}, Case{2, 0, 7}, Case{2, 1000, 1}}) {
        SCOPED_TRACE(::testing::Message() << "kind " << k.kind << ", whole up to " << k.wholeGroupUpTo
                                          << ", stretch " << k.rowsPerStretch);
        const ReportGroups groups = *reportGroupsOf(k.kind);
        const QString statement = orderedBySortKey()(c.db->queryDefText(reportQueryName(1, k.kind, false)));
        const report::ReportTable expected = sortedWhole(*c.db, statement, {groups.column});
        const std::optional<report::ReportTable> grouped =
            RangedReportRows::openGrouped(*c.db, statement, groups, {}, k.rowsPerStretch, k.wholeGroupUpTo);
        ASSERT_TRUE(grouped);
        ASSERT_GT(expected.rowCount(), 60);
        EXPECT_EQ(grouped->columns(), expected.columns());
        EXPECT_EQ(grouped->rowCount(), expected.rowCount());
        for (int r = expected.rowCount() - 1; r >= 0; --r)
            ASSERT_EQ(grouped->row(r), expected.row(r)) << "row " << r;
        for (int r = 0; r < expected.rowCount(); r += 5)
            ASSERT_EQ(grouped->row(r), expected.row(r)) << "row " << r;

        // Read for a layout that shows only the term: the other columns stay null, rows read
        // again by their entries still come back in their places.
        const report::ReportTable named(expected.columns());
        const int term = named.column(QStringLiteral("Begriff"));
        const int entry = named.column(QStringLiteral("Woerterbuch.ID_Woerterbuch"));
        ASSERT_GE(term, 0);
        const auto termOnly = [term](const QStringList& columns) {
            std::vector<bool> read(size_t(columns.size()), false);
            read[size_t(term)] = true;
            return read;
        };
        const std::optional<report::ReportTable> shown = RangedReportRows::openGrouped(
            *c.db, statement, groups, termOnly, k.rowsPerStretch, k.wholeGroupUpTo);
        ASSERT_TRUE(shown);
        ASSERT_EQ(shown->rowCount(), expected.rowCount());
        const auto expectShown = [&](int r) {
            const QVariantList& row = shown->row(r);
            ASSERT_EQ(row.size(), expected.row(r).size());
            for (int i = 0; i < int(row.size()); ++i)
                if (i == term || i == entry)
                    ASSERT_EQ(row[i], expected.value(r, i)) << "row " << r << ", column " << i;
                else
                    ASSERT_TRUE(row[i].isNull()) << "row " << r << ", column " << i;
        };
        for (int r = expected.rowCount() - 1; r >= 0; --r)
            expectShown(r);
        for (int r = 0; r < expected.rowCount(); r += 3)
            expectShown(r);
    }
}

namespace {

// The standard report of the kind, its rows read as the run reads them, has the pages of
// reading them whole and sorting them by the column; it sorts none itself.
void expectThePagesOfSortingWhole(jet::Database& db, int kind, const QString& column) {
    StandardReportSession session;
    LoadDruckSchriften(db, session.fonts);
    session.geometry = LoadReportAttributes(db);
    StandardReportOptions options;
    options.reportKind = kind;
    const report::ReportDocument doc = session.run(db, options, {}, orderedBySortKey());
    EXPECT_TRUE(doc.data.readsOnDemand());
    EXPECT_TRUE(doc.definition.sortFields.isEmpty());

    report::ReportDocument held = doc;
    jet::Recordset rs = db.openRecordset(orderedBySortKey()(db.queryDefText(reportQueryName(1, kind, false))),
                                         jet::RecordsetType::ForwardOnly);
    held.data = tableFromRecordset(rs);
    held.definition.sortFields = {column};
    const std::vector<report::LaidOutPage> expected = report::layoutReport(held);
    ASSERT_GE(expected.size(), 3u);
    const report::PagedLayout paged(doc);
    ASSERT_EQ(paged.pageCount(), int(expected.size()));
    for (int k = int(expected.size()) - 1; k >= 0; --k)
        EXPECT_EQ(described(paged.page(k)), described(expected[k])) << "page " << k + 1;
}

} // namespace

TEST(RangedReportRows, AReportBySubjectAreaReadGroupByGroupHasThePagesOfSortingItsRowsWhole) {
    Collection c;
    addEntries(*c.db);
    addAssignments(*c.db);
    expectThePagesOfSortingWhole(*c.db, 1, QStringLiteral("Sachgebiet"));
}

namespace {

// Cross-references whose texts differ in case and umlauts, one text on many entries, one entry
// with the same text twice, empty and Null texts; entries with none, one or several, and
// sub-entries and entries without a sort key among them.
void addCrossReferences(jet::Database& db) {
    const QStringList texts{"Apfel",   "apfel", "Äpfel", "Ähre", "Öl",   "ol",   "Straße",
                            "Strasse", "über",  "Ufer",  "",     "null", "Zaun", "Zaun"};
    jet::Recordset entries = db.openRecordset(
        "SELECT ID_Woerterbuch FROM Woerterbuch ORDER BY ID_Woerterbuch", jet::RecordsetType::ForwardOnly);
    for (int n = 0; !entries.eof(); entries.moveNext(), ++n) {
        const qint64 id = entries.value(0).toLongLong();
        for (int k = 0; k < n % 4; ++k) {
            const QString& text = texts[(n * 5 + k * 3) % texts.size()];
            addRow(db, "Querverweis",
                   {{"ID_Woerterbuch", id},
                    {"Querverweis", text == QLatin1String("null") ? QVariant() : QVariant(text)}});
        }
        if (n % 7 == 0)
            for (int twice = 0; twice < 2; ++twice)
                addRow(db, "Querverweis", {{"ID_Woerterbuch", id}, {"Querverweis", "Zaun"}});
    }
}

} // namespace

// Read once for its order and again a stretch at a time, a report sorted by a column no index
// follows has the rows of sorting it whole; a report with groups has no such column.
TEST(RangedReportRows, AReportByCrossReferenceOrByAnotherColumnIsSortedWhole) {
    EXPECT_FALSE(reportGroupsOf(0));
    EXPECT_FALSE(reportGroupsOf(3));
    Collection c;
    addEntries(*c.db);
    addAssignments(*c.db);
    addCrossReferences(*c.db);
    // A statement that does not join the list reads nothing group by group.
    EXPECT_FALSE(RangedReportRows::openGrouped(
        *c.db, orderedBySortKey()(c.db->queryDefText(reportQueryName(1, 0, false))), *reportGroupsOf(1)));

    struct Case {
        std::int16_t dictionaryKind;
        int reportKind;
        QStringList columns;
        int rowsPerStretch;
    };
    const QStringList byText{"Querverweis"};
    const Case cases[] = {
        {1, 3, byText, 1},
        {1, 3, byText, 7},
        {1, 3, byText, 1000},
        {2, 3, byText, 3}, // the link collection's statement, ordered by sort key
        {1, 3, {"Querverweis", "Begriff"}, 5},
        {1, 1, {"Sachgebiet"}, 4},   // a column a group follows, sorted all the same
        {1, 3, {"NoSuchColumn"}, 6}, // ties all: the statement's own order
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "kind " << k.dictionaryKind << "/" << k.reportKind << ", by "
                     << k.columns.join(',').toStdString() << ", stretch " << k.rowsPerStretch);
        const QString statement =
            orderedBySortKey()(c.db->queryDefText(reportQueryName(k.dictionaryKind, k.reportKind, false)));
        const report::ReportTable expected = sortedWhole(*c.db, statement, k.columns);
        const std::optional<report::ReportTable> sorted =
            openSortedReportRows(*c.db, statement, k.columns, k.rowsPerStretch);
        ASSERT_TRUE(sorted);
        ASSERT_GT(expected.rowCount(), 40);
        EXPECT_TRUE(sorted->readsOnDemand());
        EXPECT_EQ(sorted->columns(), expected.columns());
        EXPECT_EQ(sorted->rowCount(), expected.rowCount());
        EXPECT_FALSE(sorted->hasRow(expected.rowCount()));
        for (int r = expected.rowCount() - 1; r >= 0; --r)
            ASSERT_EQ(sorted->row(r), expected.row(r)) << "row " << r;
        for (int r = 0; r < expected.rowCount(); r += 11)
            ASSERT_EQ(sorted->row(r), expected.row(r)) << "row " << r;
    }

    // Statements it cannot read again by entries are sorted whole by the layout.
    for (const QString& statement :
         {QStringLiteral(
              "SELECT Begriff FROM Woerterbuch UNION SELECT Begriff FROM Woerterbuch ORDER BY Begriff"),
          QStringLiteral("SELECT Querverweis FROM Querverweis ORDER BY Querverweis"),
          QStringLiteral(
              "PARAMETERS p Text; SELECT Woerterbuch.ID_Woerterbuch FROM Woerterbuch WHERE Begriff "
              "> p ORDER BY Woerterbuch.SortBegriff")})
        EXPECT_FALSE(openSortedReportRows(*c.db, statement, byText)) << statement.toStdString();
}

TEST(RangedReportRows, AReportByCrossReferenceReadAStretchAtATimeHasThePagesOfSortingItsRowsWhole) {
    Collection c;
    addEntries(*c.db);
    addCrossReferences(*c.db);
    expectThePagesOfSortingWhole(*c.db, 3, QStringLiteral("Querverweis"));
}

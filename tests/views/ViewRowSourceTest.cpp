#include "ViewFixture.h"

#include "database/rows/SortKeyRanges.h"
#include "jet/Database.h"
#include "views/ViewRowSource.h"

#include <QStringList>

#include <algorithm>
#include <string>
#include <vector>

using lexo::views::ViewReading;
using lexo::views::ViewRowSource;

namespace {

// The rows with those of equal sort keys (the collation ignores case) in one sorted block:
// the order the views' ORDER BY gives. Within equal keys a range keeps an entry's rows
// together, where the whole query left them in the order of its plan.
std::vector<std::string> inKeyOrder(const QStringList& rows, int keyColumn) {
    std::vector<std::string> out;
    std::vector<std::string> block;
    QString blockKey;
    const auto flush = [&] {
        std::sort(block.begin(), block.end());
        out.insert(out.end(), block.begin(), block.end());
        block.clear();
    };
    for (const QString& row : rows) {
        const QString key = row.section(QLatin1Char('|'), keyColumn, keyColumn).toLower();
        if (key != blockKey)
            flush();
        blockKey = key;
        block.push_back(row.toStdString());
    }
    flush();
    return out;
}

QStringList readAll(ViewRowSource& source) {
    QStringList rows;
    std::vector<QVariant> row;
    while (source.next(row)) {
        QStringList cells;
        for (const QVariant& v : row)
            cells << (v.isNull() ? QStringLiteral("~") : v.toString());
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// Read range by range, the view gives the rows of the whole query in the same order: entries
// without a sort key first, equal keys kept in one range, DISTINCTROW's duplicates dropped.
class ViewRowSourceTest : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        const auto entry = [&](const QVariant& term) {
            const qint64 id = addRow("Woerterbuch", {{"Begriff", term.isNull() ? QVariant("ohne") : term},
                                                     {"SortBegriff", term},
                                                     {"Ebene", 1},
                                                     {"Prioritaet", 1}});
            db().execute("UPDATE Woerterbuch SET ID_Woerterbuch1 = pId WHERE ID_Woerterbuch = pId",
                         {{"pId", id}});
            return id;
        };
        entry(QVariant());
        const qint64 birke = entry("Birke");
        const qint64 birke2 = entry("Birke");
        const qint64 dach = entry("Dach");
        entry("Esel");
        const qint64 aermel = entry(QStringLiteral("Ärmel"));
        const qint64 aermelSmall = entry(QStringLiteral("ärmel"));
        entry(QStringLiteral("Öl"));
        entry("Zaun");
        const qint64 sub = addRow("Woerterbuch", {{"Begriff", "Dachboden"},
                                                  {"SortBegriff", "Dach 2Dachboden"},
                                                  {"Ebene", 2},
                                                  {"Prioritaet", 2},
                                                  {"ID_Woerterbuch1", dach}});
        const qint64 subject = addRow("WSachgebiet", {{"Sachgebiet", "Bau"}, {"Abkuerzung", "B"}});
        for (int i = 0; i < 2; ++i) // the same assignment twice
            addRow("relWoertSachgebiet", {{"ID_Woerterbuch", dach}, {"ID_WSachgebiet", subject}});
        addRow("relWoertSachgebiet", {{"ID_Woerterbuch", aermel}, {"ID_WSachgebiet", subject}});
        addRow("relWoertWKat", {{"ID_Woerterbuch", aermelSmall}, {"ID_WKategorie", attribute_}});
        addRow("relWoertWKat", {{"ID_Woerterbuch", sub}, {"ID_WKategorie", attribute_}});
        // Meanings of entries with equal or case-equal keys, one of them twice assigned.
        for (const qint64 owner : {birke, birke2, aermel, aermelSmall, birke}) {
            const qint64 meaning =
                addRow("Wortbedeutung", {{"ID_Woerterbuch", owner}, {"Wortbedeutung", "birch"}});
            addRow("relWortbedWKat", {{"ID_Wortbedeutung", meaning}, {"ID_WKategorie", attribute_}});
            for (int i = 0; i < 2; ++i)
                addRow("relWortbedSachgebiet", {{"ID_Wortbedeutung", meaning}, {"ID_Sachgebiet", subject}});
            addRow("WortBedBsp", {{"ID_Wortbedeutung", meaning}, {"Beispiel", "b"}});
        }
        for (const qint64 owner : {dach, birke2, aermelSmall, sub})
            addRow("Querverweis", {{"ID_Woerterbuch", owner}, {"Querverweis", "siehe"}});
        addRow("URL", {{"ID_Woerterbuch", dach}, {"URLName", "Dach"}, {"URL", "http://example.org/"}});
        addRow("URL", {{"ID_Woerterbuch", birke2}, {"URLName", "Birke"}, {"URL", "http://example.org/b"}});
    }
};

TEST_F(ViewRowSourceTest, RangesGiveTheRowsOfTheWholeQuery) {
    const std::pair<const char*, int> views[] = {
        {"ViewBegriffWortbedBsp", 6},
        {"ViewBegriffKategorie", 3},
        {"ViewBegriffSachgebiet", 2},
        {"ViewBegriffWortbedKategorie", 5},
        {"ViewBegriffWortbedSachgebiet", 5},
        {"ViewBegriffWortbedeutung", 6},
        {"ViewAlleInformationen", 8},
        {"ViewAlleInformationenURL", 8},
        {"ViewBegriffURL", 2},
        {"ViewBegriffQuerverweise", 4},
        {"ViewBegriffOhneWortBedeutung", 8},
    };
    for (const auto& [view, least] : views) {
        SCOPED_TRACE(view);
        ViewRowSource whole(db(), QString::fromLatin1(view), ViewReading::WholeQuery);
        const QStringList rows = readAll(whole);
        ASSERT_GE(rows.size(), least);
        const int key = int(whole.fieldNames().indexOf(QStringLiteral("SortBegriff")));
        const std::vector<std::string> expected = inKeyOrder(rows, key);
        for (const int perRange : {1, 2, 3, 100}) {
            SCOPED_TRACE(perRange);
            ViewRowSource ranged(db(), QString::fromLatin1(view), ViewReading::ByEntryRange, perRange);
            EXPECT_EQ(ranged.fieldNames(), whole.fieldNames());
            const QStringList got = readAll(ranged);
            EXPECT_EQ(got.size(), rows.size());
            EXPECT_EQ(inKeyOrder(got, key), expected);
            EXPECT_TRUE(ranged.atEnd());
        }
    }
}

QStringList readAll(lexo::database::RangedRows& rows) {
    QStringList out;
    for (; !rows.eof(); rows.moveNext()) {
        QStringList cells;
        for (int c = 0; c < rows.current().fieldCount(); ++c) {
            const QVariant v = rows.current().value(c);
            cells << (v.isNull() ? QStringLiteral("~") : v.toString());
        }
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

// The export reads its statement range of entries by range, as the views do, and gets the
// rows of the whole statement in the collation's order.
TEST_F(ViewRowSourceTest, TheExportByRangesGivesTheRowsOfTheWholeStatement) {
    for (const char* query :
         {"ExportInDBViewAlleInformationen2003", "ExportInDBViewAlleInformationenURL2003"}) {
        SCOPED_TRACE(query);
        const QString text = db().queryDefText(QString::fromLatin1(query));
        ASSERT_FALSE(
            lexo::database::entryRangeOf(db(), text, QStringLiteral("Woerterbuch.SortBegriff Is Null"))
                .isEmpty());
        lexo::database::RangedRows whole = db().openRecordset(text, lexo::jet::RecordsetType::ForwardOnly);
        const int key = int(whole.current().fieldNames().indexOf(QStringLiteral("SortBegriff")));
        ASSERT_GE(key, 0);
        const QStringList rows = readAll(whole);
        ASSERT_GE(rows.size(), 12);
        const std::vector<std::string> expected = inKeyOrder(rows, key);
        for (const int perRange : {1, 2, 3, 100}) {
            SCOPED_TRACE(perRange);
            lexo::database::RangedRows ranged = lexo::database::openRangedRows(db(), text, perRange);
            const QStringList got = readAll(ranged);
            EXPECT_EQ(inKeyOrder(got, key), expected);
        }
    }
}

// Read from the ids of its entries, the view of entries without meanings holds the rows of its
// whole query; once every entry has a meaning with text it is empty and still names its fields.
TEST_F(ViewRowSourceTest, EntriesWithoutMeaningsComeAsTheWholeQueryGivesThem) {
    const QString view = QStringLiteral("ViewBegriffOhneWortBedeutung");
    ViewRowSource whole(db(), view, ViewReading::WholeQuery);
    ViewRowSource ranged(db(), view, ViewReading::ByEntryRange);
    const auto same = [&](qsizetype expected) {
        whole.restart();
        ranged.restart();
        const QStringList rows = readAll(whole);
        EXPECT_EQ(rows.size(), expected);
        EXPECT_EQ(readAll(ranged), rows);
        EXPECT_EQ(ranged.fieldNames(), whole.fieldNames());
    };
    same(8);
    lexo::jet::Recordset without = db().openRecordset(
        "SELECT ID_Woerterbuch FROM Woerterbuch WHERE ID_Woerterbuch NOT IN (SELECT ID_Woerterbuch FROM "
        "Wortbedeutung)",
        lexo::jet::RecordsetType::Snapshot);
    QVariant last;
    for (; !without.eof(); without.moveNext()) {
        last = without.value(0);
        addRow("Wortbedeutung", {{"ID_Woerterbuch", last}, {"Wortbedeutung", "m"}});
    }
    same(0);
    // A meaning without text: the entry is in the view again, beside its other meaning.
    addRow("Wortbedeutung", {{"ID_Woerterbuch", last}, {"Wortbedeutung", QVariant()}});
    same(1);
}

TEST_F(ViewRowSourceTest, ClosedSourceGoesOnAfterTheRowsRead) {
    ViewRowSource whole(db(), QStringLiteral("ViewAlleInformationen"), ViewReading::WholeQuery);
    const QStringList expected = readAll(whole);
    ViewRowSource ranged(db(), QStringLiteral("ViewAlleInformationen"), ViewReading::ByEntryRange, 2);
    QStringList rows;
    std::vector<QVariant> row;
    while (ranged.next(row)) {
        rows << row.front().toString();
        ranged.close();
    }
    ASSERT_EQ(rows.size(), expected.size());
    for (qsizetype i = 0; i < rows.size(); ++i)
        EXPECT_TRUE(expected[i].startsWith(rows[i] == QString() ? QStringLiteral("~") : rows[i]));
    ranged.restart();
    EXPECT_EQ(readAll(ranged), expected);
}

} // namespace

#include "ViewFixture.h"

#include "views/ViewRowSource.h"

#include <QStringList>

using lexo::views::ViewReading;
using lexo::views::ViewRowSource;

namespace {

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
        entry("Birke");
        const qint64 dach = entry("Dach");
        entry("Esel");
        entry("Zaun");
        const qint64 subject = addRow("WSachgebiet", {{"Sachgebiet", "Bau"}, {"Abkuerzung", "B"}});
        for (int i = 0; i < 2; ++i) // the same assignment twice
            addRow("relWoertSachgebiet", {{"ID_Woerterbuch", dach}, {"ID_WSachgebiet", subject}});
        const qint64 meaning =
            addRow("Wortbedeutung", {{"ID_Woerterbuch", birke}, {"Wortbedeutung", "birch"}});
        addRow("relWortbedWKat", {{"ID_Wortbedeutung", meaning}, {"ID_WKategorie", attribute_}});
        addRow("relWortbedSachgebiet", {{"ID_Wortbedeutung", meaning}, {"ID_Sachgebiet", subject}});
        addRow("URL", {{"ID_Woerterbuch", dach}, {"URLName", "Dach"}, {"URL", "http://example.org/"}});
    }
};

TEST_F(ViewRowSourceTest, RangesGiveTheRowsOfTheWholeQuery) {
    for (const char* view : {"ViewAlleInformationen", "ViewAlleInformationenURL"}) {
        SCOPED_TRACE(view);
        ViewRowSource whole(db(), QString::fromLatin1(view), ViewReading::WholeQuery);
        const QStringList expected = readAll(whole);
        ASSERT_GE(expected.size(), 8);
        for (const int perRange : {1, 2, 3, 100}) {
            SCOPED_TRACE(perRange);
            ViewRowSource ranged(db(), QString::fromLatin1(view), ViewReading::ByEntryRange, perRange);
            EXPECT_EQ(ranged.fieldNames(), whole.fieldNames());
            EXPECT_EQ(readAll(ranged), expected);
            EXPECT_TRUE(ranged.atEnd());
        }
    }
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

#include "exchange/import/ImportPreview.h"
#include "exchange/import/TargetPreviewModel.h"

#include "ExchangeFixture.h"

#include <gtest/gtest.h>

using namespace lexo;
using namespace lexo::exchange;
using namespace lexo::exchange::testing;

namespace {

const QString kHostile = QStringLiteral("<b>\"fett\"</b> & 'x' 😀 \u202Eabc");

// A foreign table as a reader hands it over: umlauts with blanks around them, an empty cell,
// a hostile cell, rows the run leaves out, a row cut short, then more rows than the preview holds.
ForeignTable sourceTable() {
    ForeignTable t;
    t.columns = {"Wort", "Bedeutung", "Notiz"};
    t.rows = {{" Übung ", " exercise", QVariant()},  {"Straße", "street", kHostile},
              {QVariant(), "no term", "x"},          {"Haus", QVariant(), "no meaning"},
              {"Zitat\"", "quote in the term", "x"}, {"kurz", "cut short"}};
    for (int i = 0; i < 150; ++i)
        t.rows.push_back({QStringLiteral("Wort %1").arg(i), QStringLiteral("word %1").arg(i), QVariant()});
    return t;
}

ImportRunSettings dictionary(int term, int second, int remark) {
    ImportRunSettings s;
    s.columns.term = term;
    s.columns.second = second;
    s.columns.remark = remark;
    return s;
}

QStringList texts(const PreviewRow& r) {
    QStringList out;
    for (const QVariant& v : r.values)
        out << (v.isNull() ? QStringLiteral("<null>") : v.toString());
    return out;
}

} // namespace

TEST(ImportPreview, ShowsTheFirstRowsAsTheRunWouldStoreThem) {
    const ForeignTable source = sourceTable();
    const ImportPreview p = previewImport(source, dictionary(0, 1, 2), 10);
    EXPECT_EQ(p.fields,
              (std::vector<PreviewField>{PreviewField::Term, PreviewField::Meaning, PreviewField::Remark}));
    ASSERT_EQ(p.rows.size(), 10u) << "no more than the preview holds";
    EXPECT_EQ(texts(p.rows[0]), (QStringList{"Übung", "exercise", "<null>"}));
    EXPECT_EQ(texts(p.rows[1]), (QStringList{"Straße", "street", kHostile})) << "a remark is stored as it is";
    EXPECT_EQ(texts(p.rows[2]), (QStringList{"kurz", "cut short", "<null>"}));
    EXPECT_EQ(texts(p.rows[3]), (QStringList{"Wort 0", "word 0", "<null>"}));
    // Rows without a term, without a meaning or with a quote in the term are not imported; the
    // source row numbers show the gap.
    std::vector<qint64> numbers;
    for (const PreviewRow& r : p.rows)
        numbers.push_back(r.sourceRow);
    EXPECT_EQ(numbers, (std::vector<qint64>{1, 2, 6, 7, 8, 9, 10, 11, 12, 13}));
}

// The preview and the run agree row for row on what goes into the collection.
TEST(ImportPreview, AgreesWithTheRun) {
    const ForeignTable source = sourceTable();
    for (const ImportRunSettings& choice : {dictionary(0, 1, 2), dictionary(1, 0, -1), dictionary(2, 0, 1)}) {
        Collection c;
        ImportRunSettings s = choice;
        s.dbPath = c.path;
        s.now = QDateTime(QDate(2026, 12, 28), QTime(8, 0));
        const ImportPreview p = previewImport(source, s, 1000);
        SilentImportRunHost host;
        runImport(*c.db, source, s, host);
        jet::Recordset rs = c.db->openRecordset(
            "SELECT Woerterbuch.Begriff, Wortbedeutung.Wortbedeutung, Woerterbuch.Bemerkung FROM Woerterbuch "
            "INNER JOIN Wortbedeutung ON Woerterbuch.ID_Woerterbuch = Wortbedeutung.ID_Woerterbuch "
            "ORDER BY Woerterbuch.ID_Woerterbuch",
            jet::RecordsetType::Snapshot);
        std::size_t n = 0;
        for (; !rs.eof(); rs.moveNext(), ++n) {
            ASSERT_LT(n, p.rows.size());
            for (int f = 0; f < 3; ++f)
                EXPECT_EQ(rs.value(f), p.rows[n].values.value(f)) << "row " << n << " field " << f;
        }
        EXPECT_EQ(n, p.rows.size());
    }
}

TEST(ImportPreview, FollowsTheChoicesAndTheOption) {
    const ForeignTable source = sourceTable();
    EXPECT_TRUE(previewImport(source, dictionary(-1, 1, 2), 10).rows.empty()) << "no term column yet";
    EXPECT_TRUE(previewImport(source, dictionary(0, -1, 2), 10).rows.empty()) << "every row would ask";

    // The term column chosen anew: the values move with it.
    const ImportPreview swapped = previewImport(source, dictionary(1, 0, -1), 3);
    ASSERT_EQ(swapped.rows.size(), 3u);
    EXPECT_EQ(texts(swapped.rows[0]), (QStringList{"exercise", "Übung", "<null>"}));

    ImportRunSettings links = dictionary(0, 1, 2);
    links.kind = CollectionKind::LinkCollection;
    links.option = LinkImportOption::Remark;
    const ImportPreview remark = previewImport(source, links, 2);
    EXPECT_EQ(remark.fields, (std::vector<PreviewField>{PreviewField::Term, PreviewField::Remark}));
    EXPECT_EQ(texts(remark.rows[0]), (QStringList{"Übung", "exercise"}));
    links.option = LinkImportOption::Urls;
    links.columns.urlName = -1;
    links.columns.urlNote = 2;
    const ImportPreview urls = previewImport(source, links, 2);
    EXPECT_EQ(urls.fields.size(), 4u);
    ASSERT_EQ(urls.rows.size(), 2u);
    EXPECT_EQ(texts(urls.rows[0]), (QStringList{"Übung", "exercise", "", ""})) << "no name, no note: empty";
    EXPECT_EQ(texts(urls.rows[1]), (QStringList{"Straße", "street", "", kHostile}));
    // A name column that is empty or holds a double quote in every row: each would be asked about.
    links.columns.urlName = 2;
    EXPECT_TRUE(previewImport(source, links, 10).rows.empty());
}

TEST(ImportPreview, ModelShowsTheRowsUnderTheFieldHeadings) {
    QStringList labels;
    for (int i = 0; i < 400; ++i)
        labels << QStringLiteral("text %1").arg(i);
    auto source = std::make_shared<const ForeignTable>(sourceTable());
    TargetPreviewModel model(source, shell::TextList(labels));
    model.show(dictionary(0, 1, 2));
    EXPECT_EQ(model.rowCount(), TargetPreviewModel::PreviewRows);
    ASSERT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "text 55");
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "text 72");
    EXPECT_EQ(model.headerData(2, Qt::Vertical, Qt::DisplayRole).toLongLong(), 6);
    EXPECT_EQ(model.data(model.index(1, 2), Qt::DisplayRole).toString(), kHostile);
    model.show(dictionary(1, 0, 2));
    EXPECT_EQ(model.data(model.index(0, 0), Qt::DisplayRole).toString(), "exercise");
}

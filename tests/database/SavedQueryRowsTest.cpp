#include "TestCollection.h"

#include "jet/QueryDef.h"

#include <QMap>
#include <QSet>

#include <gtest/gtest.h>

using lexo::jet::Database;
using lexo::jet::RecordsetType;

namespace {

using Values = std::vector<std::pair<QString, QVariant>>;

// One column of every row a saved query returns, opened by name with its parameters set.
QList<QVariant> column(const QString& query, const Values& params, const QString& name) {
    lexo::jet::QueryDef q = TestCollections::filled().queryDef(query);
    for (const auto& [p, v] : params)
        q.setParameter(p, v);
    lexo::jet::Recordset rs = q.openRecordset(RecordsetType::Snapshot);
    QList<QVariant> out;
    for (; !rs.eof(); rs.moveNext())
        out << rs.value(name);
    return out;
}

QList<qint64> ids(const QString& query, const Values& params = {}, const QString& name = "ID_Woerterbuch") {
    QList<qint64> out;
    for (const QVariant& v : column(query, params, name))
        out << v.toLongLong();
    return out;
}

QSet<qint64> idSet(const QString& query, const Values& params = {}, const QString& name = "ID_Woerterbuch") {
    const QList<qint64> list = ids(query, params, name);
    return QSet<qint64>(list.begin(), list.end());
}

const FixtureIds& fx() {
    return TestCollections::ids();
}

} // namespace

TEST(EntryQueries, ListsInTheirOrders) {
    EXPECT_EQ(ids("AllWordsOrderByBegriff", {}, "Woerterbuch.ID_Woerterbuch"),
              QList<qint64>({fx().bare, fx().main, fx().sub1, fx().sub2}));
    EXPECT_EQ(ids("AllWordsOrderByDateTimeStamp", {}, "Woerterbuch.ID_Woerterbuch"),
              QList<qint64>({fx().sub2, fx().sub1, fx().main, fx().bare}));
    EXPECT_EQ(ids("AllWordsErsteEbene", {}, "Woerterbuch.ID_Woerterbuch"),
              QList<qint64>({fx().bare, fx().main}));
    EXPECT_EQ(ids("VonBisdatumFilterParam", {{"sDatumVon", kFixtureDay}, {"sDatumBis", kFixtureDay}},
                  "AllWordsOrderByBegriff.Woerterbuch.ID_Woerterbuch"),
              QList<qint64>({fx().main}));
}

TEST(EntryQueries, SingleEntryAndItsSubEntries) {
    EXPECT_EQ(ids("BegriffParam", {{"LWortID", fx().main}}), QList<qint64>({fx().main}));
    EXPECT_TRUE(ids("BegriffParam", {{"lWortID", 999999}}).isEmpty());
    EXPECT_EQ(idSet("ID_Woerterbuch1Param", {{"lwortid", fx().main}}),
              QSet<qint64>({fx().main, fx().sub1, fx().sub2}));
    EXPECT_TRUE(ids("ID_Woerterbuch1Param", {{"lWortID", fx().sub1}}).isEmpty());
    // Never the main entry itself; by priority.
    EXPECT_EQ(ids("WoerterbuchRelWoertWoert", {{"LWORDID", fx().main}}, "Woerterbuch.ID_Woerterbuch"),
              QList<qint64>({fx().sub1, fx().sub2}));
    EXPECT_TRUE(
        ids("Woerterbuchrelwoertwoert", {{"lWordID", fx().sub1}}, "Woerterbuch.ID_Woerterbuch").isEmpty());
    EXPECT_EQ(idSet("QueryReportingEinzelBegriff", {{"lWordID", fx().main}}),
              QSet<qint64>({fx().main, fx().sub1, fx().sub2}));
    EXPECT_EQ(ids("QueryReportingEinzelBegriff", {{"lWordID", fx().main}}).size(), 4);
}

TEST(EntryQueries, MeaningsWithAndWithoutExamples) {
    EXPECT_EQ(ids("WortbedParam", {{"lWordID", fx().main}}, "Wortbedeutung.ID_Woerterbuch").size(), 4);
    const QList<QVariant> examples = column("WortbedParam", {{"lWordID", fx().sub1}}, "Beispiel");
    ASSERT_EQ(examples.size(), 1);
    EXPECT_TRUE(examples.first().isNull());
    EXPECT_EQ(idSet("ViewBegriffOhneWortBedeutung"), QSet<qint64>({fx().bare, fx().sub2}));
    EXPECT_EQ(ids("AnzeigeWortBedBeispieleBegriffParam", {{"LWortID", fx().main}}).size(), 4);
}

TEST(ExportQueries, ExportView1JoinsEverythingOutward) {
    QMap<qint64, int> rowsPerEntry;
    for (qint64 id : ids("ExportView1"))
        ++rowsPerEntry[id];
    EXPECT_EQ(rowsPerEntry.value(fx().main), 2 * 3 * 2 * 2);
    EXPECT_EQ(rowsPerEntry.value(fx().bare), 1);
    EXPECT_EQ(rowsPerEntry.value(fx().sub1), 1);
}

TEST(ExportQueries, DoubledColumnsAreTheEntrysAndTheMeanings) {
    lexo::jet::QueryDef q = TestCollections::filled().queryDef("ExportinZwischenAblage");
    q.setParameter("LWORDID", fx().main);
    lexo::jet::Recordset rs = q.openRecordset(RecordsetType::Snapshot);
    QSet<QString> entryAttributes, meaningAttributes;
    for (; !rs.eof(); rs.moveNext()) {
        entryAttributes << rs.value("ExportView1.Kategorie").toString();
        meaningAttributes << rs.value("WKategorie.Kategorie").toString();
        EXPECT_EQ(rs.value("Querverweis").toString(), "Baum");
    }
    EXPECT_EQ(entryAttributes, QSet<QString>({"Farbe", "Groesse", "Form"}));
    EXPECT_EQ(meaningAttributes, QSet<QString>({"Farbe", ""}));

    lexo::jet::Recordset print = TestCollections::filled().openRecordset("PrintBegriffeErsteEbene");
    QSet<QString> printed;
    for (; !print.eof(); print.moveNext()) {
        EXPECT_EQ(print.value("ID_Woerterbuch"), print.value("ID_Woerterbuch1"));
        printed << print.value("ExportInDbViewAlleInformationen.WKategorie.Kategorie").toString();
    }
    EXPECT_EQ(printed, QSet<QString>({"Farbe", ""}));
    EXPECT_EQ(idSet("PrintBegriffeFolgeEbenen"), QSet<qint64>({fx().sub1, fx().sub2}));
}

TEST(SelectionQueries, LettersAttributesAndSubjects) {
    Values h;
    for (const char* p :
         {"sBuchstabe", "sBuchstabe1", "sBuchstabe2", "sBuchstabe3", "sBuchstabe4", "sBuchstabe5"})
        h.push_back({p, "h"});
    EXPECT_EQ(idSet("AllWordsBuchstabeParam", h, "Woerterbuch.ID_Woerterbuch"),
              QSet<qint64>({fx().main, fx().sub1, fx().sub2}));
    Values blank;
    for (const auto& [p, v] : h)
        blank.push_back({p, ""});
    EXPECT_EQ(ids("AllWordsBuchstabeParam", blank, "Woerterbuch.ID_Woerterbuch").size(), 4);
    Values attribute = h;
    attribute.push_back({"SKATEGORIE", kFixtureAttribute});
    EXPECT_EQ(idSet("BegriffKategorieBuchstabeParam", attribute, "Woerterbuch.ID_Woerterbuch"),
              QSet<qint64>({fx().main}));
    // The main-entry condition leaves the sub-entry out whatever else matches.
    EXPECT_EQ(idSet("AllWordsKategorieBuchstabeParam", attribute, "Woerterbuch.ID_Woerterbuch"),
              QSet<qint64>({fx().main, fx().sub1}));
    EXPECT_EQ(idSet("KategorieBuchstabeParam", attribute, "Woerterbuch.ID_Woerterbuch"),
              QSet<qint64>({fx().main}));
    EXPECT_EQ(idSet("AllWordsBegriffSachgebietParam1", {{"SSACHGEBIET", "B*"}}, "Woerterbuch.ID_Woerterbuch"),
              QSet<qint64>({fx().main}));
    EXPECT_TRUE(ids("AllWordsBegriffSachgebietParam1", {{"SSACHGEBIET", "X*"}}, "Woerterbuch.ID_Woerterbuch")
                    .isEmpty());
}

TEST(EntryQueries, MainEntryAndSubEntriesAreEditedThroughTheirQuery) {
    Database& db = TestCollections::filled();
    lexo::jet::Transaction t(db); // rolled back
    lexo::jet::QueryDef q = db.queryDef("id_woerterbuch1param");
    q.setParameter("LWORTID", fx().main);
    lexo::jet::Recordset rs = q.openRecordset(RecordsetType::Dynaset);
    rs.findFirst(QStringLiteral("Begriff = 'Hausboot'"));
    ASSERT_FALSE(rs.noMatch());
    rs.edit();
    rs.setValue("Prioritaet", 7);
    rs.update();
    EXPECT_EQ(db.scalar("SELECT Prioritaet FROM Woerterbuch WHERE Begriff = 'hausboot'").toInt(), 7);
}

#include "exchange/collections/InverseDictionary.h"

#include "ExchangeFixture.h"

#include <gtest/gtest.h>

using namespace lexo;
using namespace lexo::exchange;
using namespace lexo::exchange::testing;

namespace {

qint64 entry(jet::Database& db, const QString& term, const QVariant& note = {}) {
    db.execute("PARAMETERS pTerm Text, pNote Text; INSERT INTO Woerterbuch (Begriff, SortBegriff, Ebene, "
               "Prioritaet, "
               "Unterbegriff, MetaSuche, Bemerkung) VALUES (pTerm, pTerm, 1, 1, 0, 'x', pNote)",
               {{"pTerm", term}, {"pNote", note}});
    return db.lastInsertId();
}

qint64 meaning(jet::Database& db, qint64 id, const QString& text) {
    db.execute("PARAMETERS pId Long, pText Text; INSERT INTO Wortbedeutung (ID_Woerterbuch, Wortbedeutung) "
               "VALUES (pId, pText)",
               {{"pId", id}, {"pText", text}});
    return db.lastInsertId();
}

QStringList pairs(jet::Database& db) {
    QStringList out;
    jet::Recordset rs = db.openRecordset("SELECT Woerterbuch.Begriff, Wortbedeutung.Wortbedeutung, "
                                         "Woerterbuch.Bemerkung FROM Woerterbuch INNER JOIN "
                                         "Wortbedeutung ON Woerterbuch.ID_Woerterbuch = "
                                         "Wortbedeutung.ID_Woerterbuch ORDER BY Woerterbuch.ID_Woerterbuch",
                                         jet::RecordsetType::Snapshot);
    for (; !rs.eof(); rs.moveNext())
        out << rs.value(0).toString() + ">" + rs.value(1).toString() + ">" + rs.value(2).toString();
    return out;
}

} // namespace

TEST(InverseDictionary, MeaningsBecomeEntriesWithEverythingTurnedAround) {
    Collection source;
    source.db->execute("UPDATE Sprache SET UebersetzungVon = 'Deutsch', UebersetzungNach = 'English'");
    source.db->execute(
        "INSERT INTO Druckschriften (ObjektSchriftart, BedeutungSchriftart, BeispielSchriftart) "
        "VALUES ('A', 'B', 'C')");
    const qint64 haus = entry(*source.db, "Haus", "a note");
    const qint64 house = meaning(*source.db, haus, "house");
    meaning(*source.db, haus, "home");
    meaning(*source.db, haus, "");
    const qint64 heim = entry(*source.db, "Heim");
    meaning(*source.db, heim, "home");
    entry(*source.db, "Leer");
    source.db->execute(
        "PARAMETERS pM Long; INSERT INTO WortBedBsp (ID_Wortbedeutung, Beispiel, Beispieluebersetzung) "
        "VALUES (pM, 'mein Haus', 'my house')",
        {{"pM", house}});
    const qint64 noun = source.addAttribute("noun");
    source.db->execute(
        "PARAMETERS pE Long, pK Long; INSERT INTO relWoertWKat (ID_Woerterbuch, ID_WKategorie, "
        "KategorieWert) VALUES (pE, pK, 'x')",
        {{"pE", haus}, {"pK", noun}});
    source.db.reset();

    Collection target;
    target.db->execute("DELETE FROM Sprache");
    buildInverseDictionary(*target.db, source.path, {target.path, "/media/new/", QDate(2026, 12, 27)});

    EXPECT_EQ(pairs(*target.db), (QStringList{"house>Haus>a note", "home>Haus>a note", "home>Heim>"}));
    EXPECT_EQ(
        target.count("SELECT Count(*) FROM Woerterbuch WHERE ID_Woerterbuch1 = ID_Woerterbuch AND Ebene = 1"),
        3);
    EXPECT_EQ(target.db->scalar("SELECT Beispiel FROM WortBedBsp").toString(), "my house");
    EXPECT_EQ(target.db->scalar("SELECT Beispieluebersetzung FROM WortBedBsp").toString(), "mein Haus");
    EXPECT_EQ(target.count("SELECT Count(*) FROM relWortbedWKat WHERE KategorieWert = 'x'"), 2)
        << "both meanings that carry the term Haus";
    EXPECT_EQ(target.db->scalar("SELECT UebersetzungVon FROM Sprache").toString(), "English");
    EXPECT_EQ(target.db->scalar("SELECT UebersetzungNach FROM Sprache").toString(), "Deutsch");
    EXPECT_EQ(target.db->scalar("SELECT Audiopfad FROM Sprache").toString(), "/media/new/");
    EXPECT_EQ(target.db->scalar("SELECT ObjektSchriftart FROM Druckschriften").toString(), "B");
    EXPECT_EQ(target.db->scalar("SELECT BeispieluebersetzungSchriftart FROM Druckschriften").toString(), "C");
    EXPECT_EQ(target.db->scalar("SELECT Kategorie FROM WKategorie").toString(), "noun");
    EXPECT_EQ(target.db->scalar("SELECT DatabaseName FROM Woerterbuch").toString(), target.path);
}

#include "BrowserFixture.h"

#include "browser/WordLine.h"
#include "shell/EntryDeletion.h"

#include <gtest/gtest.h>

using namespace lexo;
using namespace lexo::browser;
using lexo::shell::deleteEntry;
using lexo::shell::DeleteRefusal;
using namespace lexo::browser::testing;

namespace {

qint64 countOf(jet::Database& db, const QString& sql) {
    return db.scalar(sql).toLongLong();
}

bool hasSubFlag(jet::Database& db, qint64 id) {
    return db.scalar("PARAMETERS p Long; SELECT Unterbegriff FROM Woerterbuch WHERE ID_Woerterbuch = p",
                     jet::Params{{"p", id}})
               .toInt() != 0;
}

shell::DeletionTarget lineOf(const QString& text, qint64 id, qint64 main, const QString& file = "DICT.LXD") {
    return deletionTargetOf(WordLine{text, int(id), int(main), file});
}

TEST(EntryDeletionTest, RefusesTheOnlyEntry) {
    Collection c;
    const qint64 only = addEntry(*c.db, "Haus");
    EXPECT_EQ(deleteEntry(*c.db, lineOf("Haus", only, only), "DICT.LXD"), DeleteRefusal::LastEntry);
    EXPECT_EQ(countOf(*c.db, "SELECT Count(*) FROM Woerterbuch"), 1);
}

TEST(EntryDeletionTest, RefusesAMainEntryWithSubEntriesWhateverItsLineSays) {
    Collection c;
    jet::Database& db = *c.db;
    const qint64 haus = addEntry(db, "Haus");
    addEntry(db, "Dach", haus);
    for (const QString& text : {QString("Haus   ++"), QString("Haus   ->"), QString("Haus")})
        EXPECT_EQ(deleteEntry(db, lineOf(text, haus, haus), "DICT.LXD"), DeleteRefusal::HasSubEntries)
            << text.toStdString();
    EXPECT_EQ(countOf(db, "SELECT Count(*) FROM Woerterbuch"), 2);
}

TEST(EntryDeletionTest, ClearsTheParentFlagOnlyWithItsLastSubEntryAndRemovesCrossReferences) {
    Collection c;
    jet::Database& db = *c.db;
    const qint64 haus = addEntry(db, "Haus");
    const qint64 dach = addEntry(db, "Dach", haus);
    const qint64 tuer = addEntry(db, "Tür", haus);
    const qint64 baum = addEntry(db, "Baum");
    addRow(db, "Querverweis",
           {{"ID_Woerterbuch", baum}, {"ID_WoerterbuchQV", dach}, {"Querverweis", "Dach"}});

    EXPECT_EQ(deleteEntry(db, lineOf("--- Dach", dach, haus), "DICT.LXD"), DeleteRefusal::None);
    EXPECT_TRUE(hasSubFlag(db, haus));
    EXPECT_EQ(countOf(db, "SELECT Count(*) FROM Querverweis"), 0);

    EXPECT_EQ(deleteEntry(db, lineOf("--- Tür", tuer, haus), "dict.lxd"), DeleteRefusal::None);
    EXPECT_FALSE(hasSubFlag(db, haus));
    EXPECT_EQ(deleteEntry(db, lineOf("--- Tür", tuer, haus), "DICT.LXD"), DeleteRefusal::NotFound);
}

TEST(EntryDeletionTest, LeavesTheMainFileAloneForALineOfAnotherCollection) {
    Collection c;
    jet::Database& db = *c.db;
    const qint64 haus = addEntry(db, "Haus");
    addEntry(db, "Baum");
    EXPECT_EQ(deleteEntry(db, lineOf("Haus", haus, haus, "/OTHER.LXD"), "DICT.LXD"),
              DeleteRefusal::OtherCollection);
    EXPECT_EQ(countOf(db, "SELECT Count(*) FROM Woerterbuch"), 2);
}

} // namespace

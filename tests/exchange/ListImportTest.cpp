#include "exchange/import/ListImport.h"
#include "exchange/collections/SourceCollection.h"

#include "ExchangeFixture.h"

#include "jet/JetError.h"

#include <gtest/gtest.h>

using namespace lexo;
using namespace lexo::exchange;
using namespace lexo::exchange::testing;

namespace {

void addNamed(Collection& c, const QString& name, const QVariant& abbreviation) {
    c.db->execute("PARAMETERS pName Text, pAbr Text; INSERT INTO WKategorie (Kategorie, Abkuerzung) VALUES "
                  "(pName, pAbr)",
                  {{"pName", name}, {"pAbr", abbreviation}});
}

// "name:abbreviation" per row, in key order.
QStringList listOf(Collection& c) {
    QStringList out;
    jet::Recordset rs = c.db->openRecordset(
        "SELECT Kategorie, Abkuerzung FROM WKategorie ORDER BY ID_WKategorie", jet::RecordsetType::Snapshot);
    for (; !rs.eof(); rs.moveNext())
        out << rs.value(0).toString() + ":" + rs.value(1).toString();
    return out;
}

} // namespace

TEST(ListImport, ReplaceKeepsStayingRowsWithTheirAssignments) {
    Collection target;
    addNamed(target, "noun", "n.");
    addNamed(target, "verb", "v.");
    const qint64 nounKey =
        target.db->scalar("SELECT ID_WKategorie FROM WKategorie WHERE Kategorie = 'noun'").toLongLong();
    target.db->execute(
        "INSERT INTO Woerterbuch (Begriff, SortBegriff, Ebene, Prioritaet, Unterbegriff, MetaSuche) "
        "VALUES ('Haus', 'Haus', 1, 1, 0, 'x')");
    const qint64 entry = target.db->lastInsertId();
    for (const char* name : {"noun", "verb"})
        target.db->execute(
            "PARAMETERS pE Long, pName Text; INSERT INTO relWoertWKat (ID_Woerterbuch, ID_WKategorie) "
            "SELECT pE, ID_WKategorie FROM WKategorie WHERE Kategorie = pName",
            {{"pE", entry}, {"pName", name}});

    const std::vector<ListRow> source{{"ADJ", "adj."}, {"Noun", "N"}, {"plural", QVariant()}};
    replaceList(*target.db, MasterListKind::Attributes, {"noun", "adj", "Noun", "own"}, source);

    EXPECT_EQ(listOf(target), (QStringList{"noun:n.", "adj:adj.", "Noun:N", "own:"}));
    EXPECT_EQ(
        target.db
            ->scalar("SELECT ID_WKategorie FROM WKategorie WHERE Kategorie = 'noun' AND Abkuerzung = 'n.'")
            .toLongLong(),
        nounKey);
    EXPECT_EQ(target.count("SELECT Count(*) FROM relWoertWKat"), 1)
        << "only the removed name's assignment goes";

    replaceList(*target.db, MasterListKind::Attributes, {}, source);
    EXPECT_TRUE(listOf(target).isEmpty());
}

TEST(ListImport, AddAllTakesEachMissingNameOnce) {
    Collection target;
    addNamed(target, "Noun", "N");
    const std::vector<ListRow> source{{"adj", "a."}, {"adj", "b."}, {"noun", "n."}, {"verb", QVariant()}};
    EXPECT_EQ(addMissingNames(*target.db, MasterListKind::Attributes, source), 2);
    EXPECT_EQ(listOf(target), (QStringList{"Noun:N", "adj:a.", "verb:"}));

    EXPECT_THROW(
        addMissingNames(*target.db, MasterListKind::Attributes, {{"new", QVariant()}, {"", QVariant()}}),
        jet::JetError);
    EXPECT_EQ(listOf(target).size(), 3) << "a failed run adds nothing";
}

TEST(ListImport, SubjectAreasAndTheOpenFileAsItsOwnSource) {
    Collection c;
    c.addSubject("law");
    c.addSubject("art");
    const std::vector<ListRow> rows = readListRows(*c.db, MasterListKind::SubjectAreas);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "art");
    EXPECT_EQ(readListNames(*c.db, MasterListKind::SubjectAreas), (QStringList{"law", "art"}));
    replaceList(*c.db, MasterListKind::SubjectAreas, {"art", "music"}, rows);
    EXPECT_EQ(readListNames(*c.db, MasterListKind::SubjectAreas), (QStringList{"art", "music"}));
}

TEST(SourceCollection, OpensACollectionAndRefusesOtherFiles) {
    Collection c;
    c.db.reset();
    SourceCollection s = openSourceCollection(c.path, jet::OpenMode::ReadOnly);
    EXPECT_EQ(s.version, "202301");
    EXPECT_EQ(collectionKindOf(*s.db), 1);
    EXPECT_TRUE(s.db->isReadOnly());

    const QString text = c.dir.filePath("note.txt");
    writeFile(text, "not a collection");
    EXPECT_ANY_THROW(openSourceCollection(text, jet::OpenMode::ReadOnly));
}

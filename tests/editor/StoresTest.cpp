// Meanings, examples, assignments, the list tab and the automatic assignment.
#include "EditorFixture.h"

#include "editor/AssignmentStore.h"
#include "editor/AutoAssignment.h"
#include "editor/ExampleStore.h"
#include "editor/ListStore.h"
#include "editor/MeaningStore.h"

using namespace lexo;
using namespace lexo::editor;
namespace M = shell::EntryEditMode;

TEST_F(EditorFixture, MeaningsAddRenameDeleteAndLookUp) {
    const auto hund = addEntry("Hund", 1, 0);
    MeaningStore store(db(), *derived_);
    EXPECT_EQ(store.add(hund, "   ", g().gDBPath), 0);
    const auto dog = store.add(hund, " dog ", g().gDBPath);
    const auto hound = store.add(hund, "hound", g().gDBPath);
    const auto other = store.add(addEntry("Katze", 1, 0), "l'a*b", g().gDBPath);
    auto rows = store.meaningsOf(hund);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].text, " dog ") << "stored as typed";
    EXPECT_EQ(count("SELECT COUNT(*) FROM WortbedeutungFlat"), 3);

    store.rename(dog, "dog");
    EXPECT_EQ(store.lookup("HO").size(), 1u) << "start of the text, without regard to case";
    EXPECT_EQ(store.lookup("").size(), 3u);
    ASSERT_EQ(store.lookup("l'a*").size(), 1u) << "quotes and wildcards match literally";
    EXPECT_EQ(store.lookup("l'a*")[0].id, other);
    EXPECT_TRUE(store.lookup("l'ax").empty());

    ExampleStore examples(db(), *derived_, RecordKind::Dictionary);
    examples.add(hound, "x", "y");
    store.remove(hound);
    rows = store.meaningsOf(hund);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].id, dog) << "exactly the confirmed row goes";
    EXPECT_EQ(count("SELECT COUNT(*) FROM WortBedBsp"), 0) << "its examples go with it";
}

TEST_F(EditorFixture, ExamplesRefreshSearchTextAndReportFailures) {
    const auto hund = addEntry("Hund", 1, 0);
    const auto dog = addMeaning(hund, "dog");
    ExampleStore store(db(), *derived_, RecordKind::Dictionary);
    const auto ex = store.add(dog, "a \"dog\" barks", "");
    EXPECT_EQ(field(hund, "MetaSuche").toString(), "//dog//a \"dog\" barks//////Hund");
    EXPECT_FALSE(store.setSentence(ex, "")) << "an empty sentence is refused";
    EXPECT_EQ(store.examplesOf(dog)[0].beispiel, "a \"dog\" barks");
    store.setTranslation(ex, "ein Hund");
    EXPECT_EQ(field(hund, "MetaSuche").toString(), "//dog//a \"dog\" barks//ein Hund////Hund");
    store.remove(ex);
    EXPECT_TRUE(store.examplesOf(dog).empty());
    EXPECT_EQ(field(hund, "MetaSuche").toString(), "//dog////Hund");
    EXPECT_THROW(store.remove(ex), jet::JetError) << "a failed delete is not reported as done";
}

TEST_F(EditorFixture, AssignmentsRefuseDuplicatesAndRemoveByIds) {
    const auto hund = addEntry("Hund", 1, 0);
    const auto farbe = addAttribute("Far\"be", false, false);
    const auto groesse = addAttribute("Größe", false, false);
    const auto bau = addSubject("Bau", false, false);
    for (AssignmentOwner owner : {AssignmentOwner::Entry, AssignmentOwner::Meaning}) {
        const auto ownerId = owner == AssignmentOwner::Entry ? hund : addMeaning(hund, "dog");
        AssignmentStore store(db(), *derived_, owner);
        EXPECT_EQ(store.assignAttribute(ownerId, farbe), AssignResult::Assigned);
        EXPECT_EQ(store.assignAttribute(ownerId, farbe), AssignResult::Duplicate);
        EXPECT_EQ(store.assignAttribute(ownerId, groesse), AssignResult::Assigned);
        store.setAttributeValue(ownerId, farbe, "rot");
        auto attributes = store.attributesOf(ownerId);
        ASSERT_EQ(attributes.size(), 2u);
        EXPECT_EQ(attributes[0].name, "Far\"be");
        EXPECT_EQ(attributes[0].value, "rot");
        EXPECT_THROW(store.setAttributeValue(ownerId, farbe, QString(51, 'x')), jet::JetError);
        if (owner == AssignmentOwner::Entry) {
            EXPECT_TRUE(
                db().scalar("SELECT EigenschaftenZumBegriff FROM WoerterbuchFlat").toString().contains("rot"))
                << "the flat row follows";
        }
        store.removeAttribute(ownerId, farbe);
        attributes = store.attributesOf(ownerId);
        ASSERT_EQ(attributes.size(), 1u);
        EXPECT_EQ(attributes[0].attributeId, groesse);

        EXPECT_EQ(store.assignSubject(ownerId, bau), AssignResult::Assigned);
        EXPECT_EQ(store.assignSubject(ownerId, bau), AssignResult::Duplicate);
        EXPECT_EQ(store.subjectsOf(ownerId).size(), 1u);
        store.removeSubject(ownerId, bau);
        EXPECT_TRUE(store.subjectsOf(ownerId).empty());
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM WoerterbuchFlat"), 1);
}

TEST_F(EditorFixture, ListTabRenamesAndDeletesWithAssignments) {
    const auto hund = addEntry("Hund", 1, 0);
    const auto farbe = addAttribute("Farbe", false, false);
    AssignmentStore(db(), *derived_, AssignmentOwner::Entry).assignAttribute(hund, farbe);
    ListStore list(db(), ListKind::Attributes);
    list.rename(farbe, "Colour");
    list.setAbbreviation(farbe, "col");
    ASSERT_EQ(list.rows().size(), 1u);
    EXPECT_EQ(list.rows()[0].name, "Colour");
    EXPECT_THROW(list.setAbbreviation(farbe, QString(kAbbreviationLimit + 1, 'x')), jet::JetError);
    list.remove(farbe);
    EXPECT_EQ(count("SELECT COUNT(*) FROM relWoertWKat"), 0);
}

TEST_F(EditorFixture, AutomaticAssignmentOfNewEntriesAndMeanings) {
    const auto entryAttr = addAttribute("A", true, false);
    addAttribute("B", false, false);
    const auto meaningAttr = addAttribute("C", false, true);
    const auto entrySubject = addSubject("S", true, true);

    auto& e = openEditor(M::NewMainEntry);
    const auto fresh = g().gWortID;
    EXPECT_EQ(count("SELECT COUNT(*) FROM relWoertWKat"), 1);
    EXPECT_EQ(db().scalar("SELECT ID_WKategorie FROM relWoertWKat").toInt(), entryAttr);
    EXPECT_EQ(db().scalar("SELECT ID_Woerterbuch FROM relWoertSachgebiet").toInt(), fresh);
    (void)e;

    autoAssignToEntry(db(), M::EditMainEntry, fresh);
    EXPECT_EQ(count("SELECT COUNT(*) FROM relWoertWKat"), 1) << "nothing in the edit modes";

    const auto meaning = addMeaning(fresh, "m");
    db().execute("INSERT INTO relWortbedWKat (ID_Wortbedeutung, ID_WKategorie) VALUES (pM, pA)",
                 {{"pM", meaning}, {"pA", meaningAttr}});
    autoAssignToMeaning(db(), meaning);
    EXPECT_EQ(count("SELECT COUNT(*) FROM relWortbedWKat"), 1) << "no second copy";
    EXPECT_EQ(db().scalar("SELECT ID_Sachgebiet FROM relWortbedSachgebiet").toInt(), entrySubject);

    db().execute("DELETE FROM WSachgebiet");
    const auto bare = addEntry("x", 1, 0);
    autoAssignToEntry(db(), M::NewMainEntry, bare);
    EXPECT_EQ(count("SELECT COUNT(*) FROM relWoertWKat WHERE ID_Woerterbuch = " + QString::number(bare)), 0)
        << "with an empty subject list nothing is assigned";
}

// The editor's activation, save buttons, cancel and duplicate check on a new collection file.
#include "EditorFixture.h"

#include "editor/EntrySteps.h"

#include "jet/JetDate.h"

using namespace lexo;
using editor::AfterSave;
using editor::SaveButton;
namespace M = shell::EntryEditMode;

TEST_F(EditorFixture, NextPriorityFollowsTheHighestSubEntry) {
    const auto hund = addEntry("Hund", 1, 0);
    EXPECT_EQ(editor::nextPriorityOf(db(), hund), 1);
    addEntry("a", 2, hund, 1);
    addEntry("b", 2, hund, 5);
    addEntry("c", 2, hund, 2);
    EXPECT_EQ(editor::nextPriorityOf(db(), hund), 6);
    const auto katze = addEntry("Katze", 1, 0);
    db().execute("INSERT INTO Woerterbuch (Begriff, Ebene, ID_Woerterbuch1) VALUES ('k', 2, pP)",
                 {{"pP", katze}});
    EXPECT_EQ(editor::nextPriorityOf(db(), katze), 1) << "a Null priority counts as 0";
}

TEST_F(EditorFixture, HistoryKeepsAtMost1001Rows) {
    const auto oldest = addEntry("alt", 1, 0);
    const auto other = addEntry("neu", 1, 0);
    {
        jet::Transaction t(db());
        for (int i = 0; i < 1000; ++i)
            db().execute("INSERT INTO NewHistory (ID_Woerterbuch) VALUES (pI)",
                         {{"pI", i == 0 ? oldest : other}});
        t.commit();
    }
    const QDateTime now = jet::makeJetDateTime(QDate(2026, 12, 27));
    editor::addHistoryRow(db(), editor::HistoryTable::NewEntries, other, now);
    EXPECT_EQ(count("SELECT COUNT(*) FROM NewHistory"), 1001);
    editor::addHistoryRow(db(), editor::HistoryTable::NewEntries, other, now);
    EXPECT_EQ(count("SELECT COUNT(*) FROM NewHistory"), 1001);
    EXPECT_EQ(count("SELECT COUNT(*) FROM NewHistory WHERE ID_Woerterbuch = " + QString::number(oldest)), 0)
        << "the oldest row went";
    editor::addHistoryRow(db(), editor::HistoryTable::ChangedEntries, other, now);
    EXPECT_EQ(db().scalar("SELECT DateLastChange FROM ChangeHistory").toString().left(10), "2026-12-27");
}

TEST_F(EditorFixture, NewMainEntryStartsWithPlaceholderLetterOrHandedTerm) {
    auto& e = openEditor(M::NewMainEntry);
    EXPECT_EQ(e.record().Begriff, "L30");
    EXPECT_EQ(e.record().Ebene, 1);
    EXPECT_TRUE(e.hasUnsavedNewRow());
    EXPECT_EQ(g().gWortID, e.record().ID_Woerterbuch);
    EXPECT_EQ(e.record().DatabaseName, g().gDBPath.toUpper());

    g().gFilterBuchstabe1 = "B";
    EXPECT_EQ(openEditor(M::NewMainEntry).record().Begriff, "B");
    g().gBegriff = "Haus";
    EXPECT_EQ(openEditor(M::NewMainEntry).record().Begriff, "Haus");
}

TEST_F(EditorFixture, SaveSameLevelCloseStoresRowKeysAndHandBack) {
    g().gIgnoreAtSort = "'";
    auto& e = openEditor(M::NewMainEntry);
    const auto id = e.record().ID_Woerterbuch;
    e.record().Begriff = "l'eau";
    EXPECT_EQ(e.save(SaveButton::SameLevelClose), AfterSave::Close);
    EXPECT_EQ(field(id, "Begriff").toString(), "l'eau");
    EXPECT_EQ(field(id, "ID_Woerterbuch1").toInt(), id);
    EXPECT_EQ(field(id, "Ebene").toInt(), 1);
    EXPECT_EQ(field(id, "SortBegriff").toString(), "l'eau");
    EXPECT_EQ(field(id, "MetaSuche").toString(), "////l'eau");
    EXPECT_EQ(e.record().Begriff, "l'eau");
    EXPECT_EQ(g().gBegriff, "l''eau");
    EXPECT_EQ(g().gSavedWortID, id);
    EXPECT_EQ(g().gSavedParentID, id);
    EXPECT_FALSE(g().gCancelled);
    EXPECT_EQ(count("SELECT COUNT(*) FROM NewHistory"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM WoerterbuchFlat"), 1);
    EXPECT_FALSE(e.hasUnsavedNewRow());
}

TEST_F(EditorFixture, SaveSameLevelNextChainsNewMainEntries) {
    auto& e = openEditor(M::NewMainEntry);
    e.record().Begriff = "eins";
    EXPECT_EQ(e.save(SaveButton::SameLevelNext), AfterSave::NewMainEntry);
    const auto first = g().gSavedWortID;
    EXPECT_NE(g().gWortID, first) << "a fresh row is being edited";
    EXPECT_TRUE(e.hasUnsavedNewRow());
    e.record().Begriff = "zwei";
    EXPECT_EQ(e.save(SaveButton::SameLevelClose), AfterSave::Close);
    EXPECT_EQ(field(g().gSavedWortID, "Begriff").toString(), "zwei");
    EXPECT_EQ(g().gWortID, g().gSavedWortID);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Woerterbuch"), 2);
}

TEST_F(EditorFixture, SaveOnTheNextLevelLinksToTheShownEntry) {
    const auto hund = addEntry("der Hund", 1, 0, 0, "Hund");
    addEntry("Rest", 2, hund, 4, "Hund 4Rest");
    g().gShownWortID = hund;
    g().gShownWortID1 = hund;
    g().gEbene = 2;
    auto& e = openEditor(M::NewNextLevelEntry, hund);
    EXPECT_EQ(e.record().Prioritaet, 5);
    EXPECT_EQ(e.record().Ebene, 0);
    e.record().Begriff = "-Welpe";
    e.record().InBearbeitung = true;
    EXPECT_EQ(e.save(SaveButton::NextLevelNext), AfterSave::NewSubEntry);
    const auto welpe = g().gSavedWortID;
    EXPECT_EQ(field(welpe, "Ebene").toInt(), 2);
    EXPECT_EQ(field(welpe, "ID_Woerterbuch1").toInt(), hund);
    EXPECT_EQ(field(welpe, "PraefixBegriff").toString(), "-");
    EXPECT_EQ(field(welpe, "SortBegriff").toString(), "Hund 5Welpe");
    EXPECT_EQ(field(hund, "Unterbegriff").toInt(), -1);
    EXPECT_EQ(field(hund, "InBearbeitung").toInt(), -1) << "the parent's flag follows the box";
    EXPECT_EQ(g().gEbene, 2);
    EXPECT_EQ(g().gSavedParentID, hund);
    EXPECT_EQ(e.record().Prioritaet, 6) << "the next sub-entry";
    EXPECT_EQ(e.record().Begriff, "L30");
    e.record().Begriff = "Zwinger";
    EXPECT_EQ(e.save(SaveButton::NextLevelClose), AfterSave::Close);
    EXPECT_EQ(field(g().gSavedWortID, "SortBegriff").toString(), "Hund 6Zwinger");
}

TEST_F(EditorFixture, EditingAMainEntryRekeysItsSubEntriesFromTheFinalKey) {
    db().execute("INSERT INTO WArtikel (Artikel) VALUES ('der')");
    const auto hund = addEntry("Hund", 1, 0);
    db().execute("UPDATE Woerterbuch SET Unterbegriff = -1 WHERE ID_Woerterbuch = pId", {{"pId", hund}});
    const auto welpe = addEntry("Welpe", 2, hund, 1, "old");
    const auto zwinger = addEntry("'Zwinger", 2, hund, 12, "old");
    auto& e = openEditor(M::EditMainEntry, hund);
    e.record().Begriff = "der Hund";
    EXPECT_EQ(e.save(SaveButton::SameLevelClose), AfterSave::Close);
    EXPECT_EQ(field(hund, "SortBegriff").toString(), "Hund");
    EXPECT_EQ(field(welpe, "SortBegriff").toString(), "Hund 1Welpe");
    EXPECT_EQ(field(zwinger, "SortBegriff").toString(), "Hund 12Zwinger");
    EXPECT_EQ(field(zwinger, "PraefixBegriff").toString(), "'");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ChangeHistory"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM NewHistory"), 0);

    // A renamed sub-entry re-keys the sub-entries below it the same way.
    db().execute("UPDATE Woerterbuch SET Unterbegriff = -1 WHERE ID_Woerterbuch = pId", {{"pId", welpe}});
    const auto zahn = addEntry("Zahn", 2, welpe, 3, "old");
    auto& sub = openEditor(M::EditSubEntry, welpe);
    sub.record().Begriff = "Welpen";
    EXPECT_EQ(sub.save(SaveButton::SameLevelClose), AfterSave::Close);
    EXPECT_EQ(field(welpe, "SortBegriff").toString(), "Hund 1Welpen");
    EXPECT_EQ(field(zahn, "SortBegriff").toString(), "Hund 1Welpen 3Zahn");
}

TEST_F(EditorFixture, SearchTextOfASavedEntry) {
    const auto hund = addEntry("Hund", 1, 0);
    const auto dog = addMeaning(hund, "dog");
    addMeaning(hund, "hound");
    db().execute("INSERT INTO WortBedBsp (ID_Wortbedeutung, Beispiel, Beispieluebersetzung) VALUES (pM, 'a "
                 "dog barks', "
                 "'ein Hund bellt')",
                 {{"pM", dog}});
    auto& e = openEditor(M::EditMainEntry, hund);
    e.save(SaveButton::SameLevelClose);
    EXPECT_EQ(field(hund, "MetaSuche").toString(), "//dog//a dog barks//ein Hund bellt//hound////Hund");
}

TEST_F(EditorFixture, NullColumnsReadAsEmptyAndStayIntact) {
    db().execute("INSERT INTO Woerterbuch (Begriff, Ebene, ID_Woerterbuch1) VALUES ('nackt', 1, 1)");
    const auto id = static_cast<std::int32_t>(db().lastInsertId());
    auto& e = openEditor(M::EditMainEntry, id);
    EXPECT_EQ(e.record().Bemerkung, "");
    EXPECT_EQ(e.record().Prioritaet, 0);
    EXPECT_FALSE(e.record().InBearbeitung);
    e.record().Bemerkung = "neu";
    e.save(SaveButton::SameLevelClose);
    EXPECT_EQ(field(id, "Bemerkung").toString(), "neu");
    EXPECT_EQ(field(id, "Begriff").toString(), "nackt");
}

TEST_F(EditorFixture, CancelDeletesTheUnsavedRowUnlessItIsTheOnlyOne) {
    addEntry("Haus", 1, 0);
    auto& e = openEditor(M::NewMainEntry);
    const auto fresh = g().gWortID;
    ASSERT_TRUE(e.hasUnsavedNewRow());
    EXPECT_FALSE(e.newRowIsOnlyListRow());
    e.discardNewRow();
    e.handBackCancelled();
    EXPECT_EQ(rows(fresh), 0) << "the new row is gone";
    EXPECT_TRUE(g().gBegriff.isEmpty());
    EXPECT_TRUE(g().gCancelled);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Woerterbuch"), 1);

    db().execute("DELETE FROM Woerterbuch");
    EXPECT_TRUE(openEditor(M::NewMainEntry).newRowIsOnlyListRow());
}

TEST_F(EditorFixture, DuplicateCheckFindsAnotherMainEntryAndSwitchesToIt) {
    const auto haus = addEntry("Haus", 1, 0);
    auto& e = openEditor(M::NewMainEntry);
    const auto fresh = g().gWortID;
    EXPECT_EQ(e.findDuplicate(" haus "), haus);
    EXPECT_EQ(e.findDuplicate("Hau\"s"), std::nullopt) << "a double quote is a plain character";
    addEntry("Baum", 2, haus, 1);
    EXPECT_EQ(e.findDuplicate("Baum"), std::nullopt) << "sub-entries are not in the list of main entries";
    e.switchToExisting(haus);
    EXPECT_EQ(g().gEntryEditMode, M::EditMainEntry);
    EXPECT_EQ(e.record().Begriff, "Haus");
    EXPECT_EQ(rows(fresh), 0);
    e.save(SaveButton::SameLevelClose);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ChangeHistory"), 1);
}

// The steps of a save stand on their own: a sub-entry whose main entry is gone keeps the
// user's term, meanings, history and search text; only its key step fails, and says so.
TEST_F(EditorFixture, ASubEntryWhoseMainEntryIsGoneIsSavedAndItsKeyStepReported) {
    const auto hund = addEntry("Hund", 1, 0);
    g().gShownWortID = 9999; // no such entry: the sub-entry key has no parent key
    auto& e = openEditor(M::NewNextLevelEntry, hund);
    const auto fresh = g().gWortID;
    const QVariant keyBefore = field(fresh, "SortBegriff");
    addMeaning(fresh, "puppy");
    e.record().Begriff = "Welpe";
    EXPECT_EQ(e.save(SaveButton::NextLevelClose), AfterSave::Close);
    EXPECT_EQ(field(fresh, "Begriff").toString(), "Welpe");
    EXPECT_EQ(field(fresh, "MetaSuche").toString(), "//puppy////Welpe");
    EXPECT_EQ(field(fresh, "SortBegriff"), keyBefore);
    EXPECT_EQ(count("SELECT COUNT(*) FROM NewHistory"), 1);
    EXPECT_FALSE(e.hasUnsavedNewRow());
    const std::vector<jet::JetError> failed = e.takeStepFailures();
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed.front().code(), jet::ErrorCode::NoCurrentRecord);
    EXPECT_TRUE(failed.front().message().contains("9999")) << failed.front().message().toStdString();
    EXPECT_TRUE(e.takeStepFailures().empty());
}

TEST_F(EditorFixture, PriorityBoxTakesOnlyZeroTo255) {
    using E = editor::EntryEditor;
    EXPECT_EQ(E::parsePriority("0"), 0);
    EXPECT_EQ(E::parsePriority("255"), 255);
    EXPECT_EQ(E::parsePriority("256"), std::nullopt);
    EXPECT_EQ(E::parsePriority(""), std::nullopt);
    EXPECT_EQ(E::parsePriority("1a"), std::nullopt);
}

TEST_F(EditorFixture, FailedActivationRemovesItsNewRow) {
    addAttribute("A", true, false);
    addSubject("S", true, false);
    addEntry("Haus", 1, 0);
    db().execute("DROP TABLE relWoertSachgebiet");
    g().gEntryEditMode = M::NewMainEntry;
    editor::EntryEditor e(g(), *derived_);
    EXPECT_THROW(e.activate(), jet::JetError);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Woerterbuch"), 1) << "only the entry that was there";
}

TEST_F(EditorFixture, LinkCollectionLeavesThePronunciationAlone) {
    g().gProjektTyp = shell::DictionaryKind::LinkCollection;
    const auto id = addEntry("Suche", 1, 0);
    db().execute("UPDATE Woerterbuch SET Aussprache = 'zu:x@' WHERE ID_Woerterbuch = pId", {{"pId", id}});
    db().execute(
        "INSERT INTO URL (ID_Woerterbuch, URLName, URL, URLNotiz) VALUES (pId, 'Start', 'www', 'gut')",
        {{"pId", id}});
    auto& e = openEditor(M::EditMainEntry, id);
    EXPECT_TRUE(e.record().Aussprache.isEmpty());
    e.record().Aussprache = "changed";
    e.save(SaveButton::SameLevelClose);
    EXPECT_EQ(field(id, "Aussprache").toString(), "zu:x@");
    EXPECT_EQ(field(id, "MetaSuche").toString(), "//Start//www//gut////Suche");
}

TEST_F(EditorFixture, MovingThroughTheListStoresTheEntryLeftWithoutHistory) {
    const auto a = addEntry("Apfel", 1, 0);
    const auto b = addEntry("Birne", 1, 0);
    auto& e = openEditor(M::EditMainEntry, a);
    EXPECT_EQ(e.entryList(), std::vector<std::int32_t>({a, b})) << "main entries by sort key";
    e.record().Begriff = "-Apfel";
    e.moveTo(b);
    EXPECT_EQ(field(a, "Begriff").toString(), "-Apfel");
    EXPECT_EQ(field(a, "SortBegriff").toString(), "Apfel");
    EXPECT_EQ(field(a, "MetaSuche").toString(), "////-Apfel");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ChangeHistory"), 0);
    EXPECT_EQ(e.record().Begriff, "Birne");
    EXPECT_EQ(g().gWortID, b);
}

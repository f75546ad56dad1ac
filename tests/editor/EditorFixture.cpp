#include "EditorFixture.h"

#include "TextSupport.h"

#include "CollectionTemplate.h"

#include "jet/JetDate.h"

using namespace lexo;

void EditorFixture::SetUp() {
    ASSERT_TRUE(dir_.isValid());
    shell::Shared& s = g();
    s.gDBPath = dir_.filePath(QStringLiteral("test.lxd"));
    s.gDB = testsupport::newCollection(s.gDBPath);
    s.gLabelTxt = testsupport::numberedLabels();
    s.gProjektTyp = shell::DictionaryKind::Dictionary;
    s.gIgnoreAtSort = QStringLiteral("'-");
    s.gEntryEditMode = 0;
    s.gWortID = 0;
    s.gEbene = 1;
    s.gBegriff.clear();
    s.gNewDBDescription.clear();
    s.gRefreshWordList = false;
    s.gFilterBuchstabe1.clear();
    s.gBlog = false;
    s.gBegriffPruefung = true;
    s.gCancelled = false;
    s.gShownWortID = 0;
    s.gShownWortID1 = 0;
    s.gSavedWortID = 0;
    s.gSavedParentID = 0;
}

void EditorFixture::TearDown() {
    editor_.reset();
    g().gDB.reset();
}

std::int32_t EditorFixture::addEntry(const QString& term, int ebene, std::int32_t parent, int priority,
                                     const QString& sortKey) {
    db().execute(
        QStringLiteral("INSERT INTO Woerterbuch (Begriff, Ebene, ID_Woerterbuch1, Prioritaet, SortBegriff, "
                       "DateTimeStamp, Unterbegriff, InBearbeitung) VALUES (pB, pE, pP, pPr, pS, pD, 0, 0)"),
        {{"pB", term},
         {"pE", ebene},
         {"pP", parent == 0 ? QVariant() : QVariant(parent)},
         {"pPr", priority},
         {"pS", sortKey.isEmpty() ? term : sortKey},
         {"pD", QStringLiteral("2026-12-01 10:00:00")}});
    const auto id = static_cast<std::int32_t>(db().lastInsertId());
    if (ebene == 1 && parent == 0)
        db().execute(
            QStringLiteral("UPDATE Woerterbuch SET ID_Woerterbuch1 = pId WHERE ID_Woerterbuch = pId"),
            {{"pId", id}});
    return id;
}

std::int32_t EditorFixture::addMeaning(std::int32_t entry, const QString& text) {
    db().execute(QStringLiteral("INSERT INTO Wortbedeutung (ID_Woerterbuch, Wortbedeutung) VALUES (pE, pT)"),
                 {{"pE", entry}, {"pT", text}});
    return static_cast<std::int32_t>(db().lastInsertId());
}

std::int32_t EditorFixture::addAttribute(const QString& name, bool toEntry, bool toMeaning) {
    db().execute(
        QStringLiteral(
            "INSERT INTO WKategorie (Kategorie, AutoZuordnungZuBegriff, AutoZuordnungZuWortbedeutung) "
            "VALUES (pN, pA, pB)"),
        {{"pN", name}, {"pA", toEntry}, {"pB", toMeaning}});
    return static_cast<std::int32_t>(db().lastInsertId());
}

std::int32_t EditorFixture::addSubject(const QString& name, bool toEntry, bool toMeaning) {
    db().execute(
        QStringLiteral(
            "INSERT INTO WSachgebiet (Sachgebiet, AutoZuordnungZuBegriff, AutoZuordnungZuWortbedeutung) "
            "VALUES (pN, pA, pB)"),
        {{"pN", name}, {"pA", toEntry}, {"pB", toMeaning}});
    return static_cast<std::int32_t>(db().lastInsertId());
}

QVariant EditorFixture::field(std::int32_t entry, const QString& name) {
    return db().scalar(QStringLiteral("SELECT ") + name +
                           QStringLiteral(" FROM Woerterbuch WHERE ID_Woerterbuch = pId"),
                       {{"pId", entry}});
}

qint64 EditorFixture::rows(std::int32_t entry) {
    return db()
        .scalar("SELECT COUNT(*) FROM Woerterbuch WHERE ID_Woerterbuch = pId", {{"pId", entry}})
        .toLongLong();
}

qint64 EditorFixture::count(const QString& sqlCount) {
    return db().scalar(sqlCount).toLongLong();
}

editor::EntryEditor& EditorFixture::openEditor(std::int16_t mode, std::int32_t wortId) {
    g().gEntryEditMode = mode;
    g().gWortID = wortId;
    editor_ = std::make_unique<editor::EntryEditor>(g(), *derived_);
    editor_->setClock([] { return jet::makeJetDateTime(QDate(2026, 12, 27), QTime(12, 0)); });
    editor_->activate();
    return *editor_;
}

#include "EntryEditor.h"

#include "AutoAssignment.h"
#include "DerivedData.h"
#include "EditorTexts.h"
#include "EntrySteps.h"

#include "shell/Shared.h"

#include "jet/Database.h"
#include "jet/JetDate.h"
#include "jet/JetFormat.h"
#include "jet/Recordset.h"

#include <algorithm>

namespace lexo::editor {

namespace M = shell::EntryEditMode;

namespace {
const QString kId = QStringLiteral("pWortID");
}

EntryEditor::EntryEditor(shell::Shared& shared, DerivedData& derived) : g_(shared), derived_(derived) {}

RecordKind EntryEditor::kind() const {
    return g_.gProjektTyp == shell::DictionaryKind::LinkCollection ? RecordKind::LinkCollection
                                                                   : RecordKind::Dictionary;
}

std::int16_t EntryEditor::mode() const {
    return g_.gEntryEditMode;
}

QDateTime EntryEditor::now() const {
    if (clock_)
        return clock_();
    const QDateTime local = QDateTime::currentDateTime();
    return jet::makeJetDateTime(local.date(), local.time());
}

QString EntryEditor::listQueryName() const {
    const bool mainOnly = mode() == M::NewMainEntry || mode() == M::EditMainEntry;
    if (mainOnly)
        return g_.gSortByDate ? QStringLiteral("AllWordsErsteEbeneOrderByDateTimeStamp")
                              : QStringLiteral("AllWordsErsteEbene");
    return g_.gSortByDate ? QStringLiteral("AllWordsOrderByDateTimeStamp")
                          : QStringLiteral("AllWordsOrderByBegriff");
}

const std::vector<std::int32_t>& EntryEditor::entryList() const {
    if (!listLoaded_) {
        loadList();
        listLoaded_ = true;
    }
    return list_;
}

void EntryEditor::loadList() const {
    jet::Database& db = *g_.gDB;
    const bool mainOnly = mode() == M::NewMainEntry || mode() == M::EditMainEntry;
    list_.clear();
    jet::Recordset rs;
    if (mainOnly && g_.gNewDBDescription.isEmpty() && filter_) {
        if (g_.gFilterKategorie.isEmpty())
            g_.gFilterKategorie = g_.gLabelTxt[EditorLabel::AllAttributes];
        if (g_.gFilterSachgebiet.isEmpty())
            g_.gFilterSachgebiet = g_.gLabelTxt[EditorLabel::AllSubjects];
        const QString sql = filter_(db.queryDefText(QStringLiteral("AllWordsErsteEbene")));
        if (sql.isEmpty())
            return; // logged by the filter
        rs = db.openRecordset(sql, jet::RecordsetType::ForwardOnly);
    } else {
        rs = db.openRecordset(listQueryName(), jet::RecordsetType::ForwardOnly);
    }
    const int idColumn =
        std::max(0, static_cast<int>(rs.fieldNames().indexOf(QStringLiteral("ID_Woerterbuch"), 0)));
    for (; !rs.eof(); rs.moveNext())
        list_.push_back(static_cast<std::int32_t>(rs.value(idColumn).toLongLong()));
    for (std::int32_t id : newRows_)
        if (std::find(list_.begin(), list_.end(), id) == list_.end())
            list_.push_back(id);
}

void EntryEditor::activate() {
    jet::Database& db = *g_.gDB;
    listLoaded_ = false;
    newRows_.clear();
    nextPriority_ = nextPriorityOf(db, g_.gWortID);
    QString startTerm;
    if (g_.gRefreshWordList) {
        g_.gBegriff.clear();
        startTerm = g_.gNewDBDescription;
        g_.gRefreshWordList = false;
    }
    if (!g_.gBegriff.isEmpty())
        startTerm = g_.gBegriff;
    if (mode() == M::NewMainEntry || mode() == M::NewNextLevelEntry) {
        const AfterSave entryKind =
            mode() == M::NewMainEntry ? AfterSave::NewMainEntry : AfterSave::NewSubEntry;
        record_ = STWOERTERBUCH();
        record_.Begriff = startTerm;
        createNewRow(entryKind);
        try {
            initNewRecord(entryKind);
            record_.Ebene = mode() == M::NewMainEntry ? 1 : 0;
            record_.Prioritaet = static_cast<std::uint8_t>(std::clamp(nextPriority_, 0, 255));
            autoAssignToEntry(db, mode(), g_.gWortID);
        } catch (...) {
            discardNewRow();
            throw;
        }
    } else {
        record_ = readEntryRecord(db, g_.gWortID, kind());
    }
}

void EntryEditor::createNewRow(AfterSave) {
    jet::Database& db = *g_.gDB;
    db.execute(QStringLiteral("INSERT INTO Woerterbuch (DateTimeStamp) VALUES (pNow)"),
               {{QStringLiteral("pNow"), jet::toIsoDateTime(now())}});
    g_.gWortID = static_cast<std::int32_t>(db.lastInsertId());
    newRows_.push_back(g_.gWortID);
    if (listLoaded_)
        list_.push_back(g_.gWortID);
}

void EntryEditor::initNewRecord(AfterSave kindOfEntry) {
    const bool main = kindOfEntry == AfterSave::NewMainEntry;
    record_.ID_Woerterbuch = g_.gWortID;
    record_.Bemerkung.clear();
    record_.Aussprache.clear();
    record_.InBearbeitung = false;
    if (record_.Begriff.isEmpty())
        record_.Begriff = main && !g_.gFilterBuchstabe1.isEmpty()
                              ? g_.gFilterBuchstabe1
                              : g_.gLabelTxt[EditorLabel::NewTermPlaceholder];
    if (g_.gBlog)
        record_.Begriff = jet::formatJetDate(now(), g_.gDateFormat);
    record_.Unterbegriff = false;
    const QDateTime stamp = now();
    record_.DateTimeStamp = stamp;
    record_.DateTimeStampLastChange = jet::toIsoDateTime(stamp);
    record_.DatabaseName = g_.gDBPath.toUpper();
    record_.Klang.clear();
    record_.Bild.clear();
}

std::optional<std::uint8_t> EntryEditor::parsePriority(const QString& text) {
    if (text.isEmpty() || text.size() > 3)
        return std::nullopt;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    const int value = text.toInt();
    if (value > 255)
        return std::nullopt;
    return static_cast<std::uint8_t>(value);
}

void EntryEditor::linkParent(SaveButton button) {
    if (mode() == M::EditMainEntry || mode() == M::None)
        return;
    // An edited sub-entry keeps the main entry it names; the browser's selection may differ.
    if (mode() == M::EditSubEntry && record_.ID_Woerterbuch1 != 0) {
        g_.gSavedParentID = record_.ID_Woerterbuch1;
        return;
    }
    if (button == SaveButton::SameLevelNext || button == SaveButton::SameLevelClose) {
        if (g_.gEbene == 1) {
            record_.Ebene = 1;
            record_.ID_Woerterbuch1 = g_.gWortID;
        } else {
            record_.Ebene = static_cast<std::uint8_t>(g_.gEbene);
            record_.ID_Woerterbuch1 = g_.gShownWortID1;
        }
    } else {
        record_.Ebene = 2;
        record_.ID_Woerterbuch1 = g_.gShownWortID;
    }
    g_.gSavedParentID = record_.ID_Woerterbuch1;
}

template <typename Step> void EntryEditor::runStep(Step&& step) {
    jet::Transaction t(*g_.gDB);
    try {
        step();
        t.commit();
    } catch (const jet::JetError& e) {
        stepFailures_.push_back(e);
    }
}

void EntryEditor::storeEntry(bool withHistory) {
    jet::Database& db = *g_.gDB;
    const std::int32_t id = g_.gWortID;
    stepFailures_.clear();
    if (withHistory) {
        const bool isNew = mode() == M::NewMainEntry || mode() == M::NewNextLevelEntry;
        if (isNew || mode() == M::EditMainEntry || mode() == M::EditSubEntry)
            runStep([&] {
                addHistoryRow(db, isNew ? HistoryTable::NewEntries : HistoryTable::ChangedEntries, id, now());
            });
    }
    g_.gBegriff = writeEntryRecord(db, record_, id, kind(), now());
    runStep([&] { derived_.updateWoerterbuchFlatRow(db, id); });
    runStep([&] { writeSearchText(db, kind(), id, record_.Begriff); });
    SortKeyInput key;
    key.entryId = id;
    key.term = record_.Begriff;
    key.ignoredAtSort = g_.gIgnoreAtSort;
    key.subEntry = record_.Ebene == 2;
    key.parentId = record_.ID_Woerterbuch1;
    key.priority = record_.Prioritaet;
    key.rekeySubEntries = record_.Unterbegriff && (mode() == M::EditMainEntry || mode() == M::EditSubEntry);
    runStep([&] { writeSortKey(db, derived_, key); });
}

AfterSave EntryEditor::save(SaveButton button) {
    jet::Database& db = *g_.gDB;
    const bool nextLevel = button == SaveButton::NextLevelClose || button == SaveButton::NextLevelNext;
    const STWOERTERBUCH before = record_;
    const std::int16_t ebeneBefore = g_.gEbene;
    const std::int32_t parentBefore = g_.gSavedParentID;
    try {
        jet::Transaction t(db);
        linkParent(button);
        storeEntry(true);
        if (record_.Ebene > 1 && record_.ID_Woerterbuch1 != 0)
            db.execute(
                QStringLiteral("UPDATE Woerterbuch SET InBearbeitung = pFlag WHERE ID_Woerterbuch = pWortID"),
                {{QStringLiteral("pFlag"), record_.InBearbeitung ? -1 : 0}, {kId, record_.ID_Woerterbuch1}});
        if (nextLevel)
            db.execute(
                QStringLiteral("UPDATE Woerterbuch SET Unterbegriff = -1 WHERE ID_Woerterbuch = pWortID"),
                {{kId, g_.gShownWortID}});
        t.commit();
    } catch (...) {
        record_ = before;
        g_.gEbene = ebeneBefore;
        g_.gSavedParentID = parentBefore;
        throw;
    }
    g_.gWortID = record_.ID_Woerterbuch;
    g_.gSavedWortID = record_.ID_Woerterbuch;
    g_.gCancelled = false;
    if (nextLevel)
        g_.gEbene = 2;

    const std::int16_t m = mode();
    if ((m == M::NewMainEntry || m == M::EditMainEntry) && button != SaveButton::SameLevelClose) {
        g_.gEntryEditMode = M::NewMainEntry;
        startFurtherEntry(AfterSave::NewMainEntry);
        return AfterSave::NewMainEntry;
    }
    if (m == M::NewNextLevelEntry && button == SaveButton::NextLevelNext) {
        startFurtherEntry(AfterSave::NewSubEntry);
        return AfterSave::NewSubEntry;
    }
    return AfterSave::Close;
}

void EntryEditor::startFurtherEntry(AfterSave next) {
    jet::Database& db = *g_.gDB;
    const bool main = next == AfterSave::NewMainEntry;
    if (!main)
        nextPriority_ = nextPriority_ < 1 ? 2 : nextPriority_ + 1;
    record_ = STWOERTERBUCH();
    jet::Transaction t(db);
    createNewRow(next);
    initNewRecord(next);
    if (!main)
        record_.ID_Woerterbuch1 = 0; // linked by its own save
    record_.Ebene = main ? 1 : 2;
    record_.Prioritaet = main ? 1 : static_cast<std::uint8_t>(std::clamp(nextPriority_, 0, 255));
    autoAssignToEntry(db, main ? M::NewMainEntry : M::NewNextLevelEntry, g_.gWortID);
    t.commit();
    g_.gEbene = main ? 1 : 2;
    g_.gEntryEditMode = main ? M::NewMainEntry : M::NewNextLevelEntry;
}

std::optional<std::int32_t> EntryEditor::findDuplicate(const QString& term) const {
    if (mode() != M::NewMainEntry || !g_.gBegriffPruefung)
        return std::nullopt;
    jet::Recordset rs = g_.gDB->openRecordset(
        QStringLiteral("SELECT ID_Woerterbuch FROM Woerterbuch WHERE Begriff = pTerm AND Ebene = 1 "
                       "AND ID_Woerterbuch <> pWortID ORDER BY ID_Woerterbuch"),
        jet::RecordsetType::ForwardOnly, {{QStringLiteral("pTerm"), term.trimmed()}, {kId, g_.gWortID}});
    for (; !rs.eof(); rs.moveNext()) {
        const auto id = static_cast<std::int32_t>(rs.value(0).toLongLong());
        // Under a filter only the entries of the filtered list count.
        if (!filter_)
            return id;
        const auto& list = entryList();
        if (std::find(list.begin(), list.end(), id) != list.end())
            return id;
    }
    return std::nullopt;
}

void EntryEditor::switchToExisting(std::int32_t existingId) {
    discardNewRow();
    g_.gWortID = existingId;
    g_.gEntryEditMode = M::EditMainEntry;
    record_ = readEntryRecord(*g_.gDB, existingId, kind());
}

bool EntryEditor::hasUnsavedNewRow() const {
    if (mode() != M::NewMainEntry && mode() != M::NewNextLevelEntry)
        return false;
    return g_.gDB
               ->scalar(QStringLiteral("SELECT COUNT(*) FROM Woerterbuch WHERE ID_Woerterbuch = pWortID "
                                       "AND ID_Woerterbuch1 IS NULL"),
                        {{kId, g_.gWortID}})
               .toLongLong() > 0;
}

bool EntryEditor::newRowIsOnlyListRow() const {
    return entryList().size() == 1;
}

void EntryEditor::discardNewRow() {
    g_.gDB->execute(
        QStringLiteral("DELETE FROM Woerterbuch WHERE ID_Woerterbuch = pWortID AND ID_Woerterbuch1 IS NULL"),
        {{kId, g_.gWortID}});
    list_.erase(std::remove(list_.begin(), list_.end(), g_.gWortID), list_.end());
    newRows_.erase(std::remove(newRows_.begin(), newRows_.end(), g_.gWortID), newRows_.end());
    record_ = STWOERTERBUCH();
    g_.gBegriff.clear();
}

void EntryEditor::handBackCancelled() {
    g_.gBegriff.clear();
    g_.gCancelled = true;
}

void EntryEditor::moveTo(std::int32_t entryId) {
    jet::Database& db = *g_.gDB;
    if (mode() != M::EditMainEntry && mode() != M::EditSubEntry)
        return;
    if (entryId != g_.gWortID) {
        jet::Transaction t(db);
        storeEntry(false);
        t.commit();
    }
    record_ = readEntryRecord(db, entryId, kind());
    g_.gWortID = entryId;
}

} // namespace lexo::editor

#include "ServicesHubFixture.h"

#include "services/AssignmentRemoval.h"
#include "shell/EntryDeletion.h"

#include <gtest/gtest.h>

namespace lexo::services {
namespace {

using namespace testing;
using shell::DatedEntry;
using shell::deleteEntries;
using shell::deleteEntriesWithProperty;
using shell::entriesInPeriod;
using shell::StampField;

// Two entries: "Haus" carries the attribute and subject area itself, "Baum" only through a
// meaning; "Weg" carries neither.
struct Assigned {
    Collection c;
    qint64 attribute = 0, subject = 0, other = 0;
    qint64 house = 0, tree = 0, way = 0, treeMeaning = 0;

    Assigned() {
        jet::Database& db = *c.db;
        attribute = addRow(db, "WKategorie", {{"Kategorie", "Farbe"}});
        other = addRow(db, "WKategorie", {{"Kategorie", "Form"}});
        subject = addRow(db, "WSachgebiet", {{"Sachgebiet", "Bau"}});
        house = addEntry(db, "Haus");
        tree = addEntry(db, "Baum");
        way = addEntry(db, "Weg");
        addMeaning(db, house, "house");
        treeMeaning = addMeaning(db, tree, "tree");
        addRow(db, "relWoertWKat",
               {{"ID_Woerterbuch", house}, {"ID_WKategorie", attribute}, {"KategorieWert", "rot"}});
        addRow(db, "relWoertWKat", {{"ID_Woerterbuch", way}, {"ID_WKategorie", other}});
        addRow(db, "relWortbedWKat", {{"ID_Wortbedeutung", treeMeaning}, {"ID_WKategorie", attribute}});
        addRow(db, "relWoertSachgebiet", {{"ID_Woerterbuch", house}, {"ID_WSachgebiet", subject}});
        addRow(db, "relWortbedSachgebiet", {{"ID_Wortbedeutung", treeMeaning}, {"ID_Sachgebiet", subject}});
    }
};

const QDateTime kNow(QDate(2026, 12, 27), QTime(16, 0, 0));

TEST(AssignmentRemoval, RemovesChosenAssignmentsAndMarksTheirEntries) {
    struct Case {
        shell::PropertyKind kind;
        RemovalTargets targets;
        qint64 entryRows, meaningRows; // left afterwards in the kind's two link tables
        bool houseMarked, treeMarked;
    };
    const std::vector<Case> cases{
        {shell::PropertyKind::Attributes, {true, true}, 1, 0, true, true},
        {shell::PropertyKind::Attributes, {true, false}, 1, 1, true, false},
        {shell::PropertyKind::Attributes, {false, true}, 2, 0, false, true},
        {shell::PropertyKind::Attributes, {false, false}, 2, 1, false, false},
        {shell::PropertyKind::SubjectAreas, {true, true}, 0, 0, true, true},
    };
    for (const Case& k : cases) {
        Assigned f;
        jet::Database& db = *f.c.db;
        const bool attr = k.kind == shell::PropertyKind::Attributes;
        removeAssignments(db, k.kind, {attr ? f.attribute : f.subject}, k.targets, kNow);
        EXPECT_EQ(count(db, attr ? "relWoertWKat" : "relWoertSachgebiet"), k.entryRows);
        EXPECT_EQ(count(db, attr ? "relWortbedWKat" : "relWortbedSachgebiet"), k.meaningRows);
        const QString marked = "2026-12-27 16:00:00";
        EXPECT_EQ(entryValue(db, f.house, "DateTimeStampLastChange").toString() == marked, k.houseMarked);
        EXPECT_EQ(entryValue(db, f.tree, "DateTimeStampLastChange").toString() == marked, k.treeMarked);
        EXPECT_NE(entryValue(db, f.way, "DateTimeStampLastChange").toString(), marked);
        EXPECT_EQ(count(db, "WKategorie"), 2);
        EXPECT_EQ(count(db, "WSachgebiet"), 1);
    }
}

TEST(EntryDeletion, ByPropertyDeletesOnlyEntriesCarryingItThemselves) {
    for (const shell::PropertyKind kind :
         {shell::PropertyKind::Attributes, shell::PropertyKind::SubjectAreas}) {
        Assigned f;
        jet::Database& db = *f.c.db;
        const qint64 id = kind == shell::PropertyKind::Attributes ? f.attribute : f.subject;
        // The same item twice: the second statement finds nothing more.
        EXPECT_EQ(deleteEntriesWithProperty(db, kind, {id, id}), 1);
        EXPECT_TRUE(entryValue(db, f.house, "Begriff").isNull());
        EXPECT_EQ(entryValue(db, f.tree, "Begriff").toString(), "Baum");
        EXPECT_EQ(count(db, "Wortbedeutung"), 1); // the deleted entry's meaning went with it
        EXPECT_EQ(count(db, "WKategorie"), 2);
    }
}

TEST(EntryDeletion, ByDateTakesBothEndsAndSkipsUnreadableStamps) {
    Collection c;
    jet::Database& db = *c.db;
    auto at = [](int h, int m, int s) { return QDateTime(QDate(2026, 12, 1), QTime(h, m, s)); };
    const qint64 early = addEntry(
        db, "a", 0, {{"DateTimeStamp", at(8, 0, 0)}, {"DateTimeStampLastChange", "01.12.2026 08:00:00"}});
    const qint64 start =
        addEntry(db, "b", 0, {{"DateTimeStamp", at(9, 0, 0)}, {"DateTimeStampLastChange", "not a date"}});
    const qint64 end = addEntry(
        db, "c", 0, {{"DateTimeStamp", at(10, 0, 0)}, {"DateTimeStampLastChange", "2026-12-01 10:00:00"}});
    addEntry(db, "d", 0, {{"DateTimeStamp", at(10, 0, 1)}, {"DateTimeStampLastChange", QVariant()}});

    auto ids = [&](StampField field, QDateTime from, QDateTime to) {
        std::vector<qint64> out;
        for (const DatedEntry& e : entriesInPeriod(db, field, from, to))
            out.push_back(e.id);
        return out;
    };
    EXPECT_EQ(ids(StampField::Created, at(9, 0, 0), at(10, 0, 0)), (std::vector<qint64>{start, end}));
    EXPECT_EQ(ids(StampField::Created, at(10, 0, 0), at(9, 0, 0)).size(), 0u);
    EXPECT_EQ(ids(StampField::LastChange, at(7, 0, 0), at(23, 0, 0)), (std::vector<qint64>{early, end}));

    EXPECT_EQ(deleteEntries(db, ids(StampField::Created, at(9, 0, 0), at(10, 0, 0))), 2);
    EXPECT_EQ(count(db, "Woerterbuch"), 2);
}

} // namespace
} // namespace lexo::services

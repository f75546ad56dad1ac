// Quick entry, relink and the history list.
#include "EditorFixture.h"

#include "editor/HistoryList.h"
#include "editor/QuickEntry.h"
#include "editor/Relink.h"

using namespace lexo;
using namespace lexo::editor;

namespace {

const QDateTime kNow(QDate(2026, 12, 27), QTime(12, 0, 0));

} // namespace

TEST_F(EditorFixture, QuickEntryRowsSearchTextAndKnownTerms) {
    addEntry("haus", 1, 0);
    const std::vector<QuickEntryRow> rows = {
        {"Haus", {"house", "", "home"}},
        {"  ", {"lost", "", ""}},
        {"'Tür ", {"door", "door", ""}},
        {"o'Neil", {"", "", ""}},
    };
    EXPECT_EQ(quickSearchText(rows[0]), "//house//home////Haus");
    EXPECT_EQ(quickSearchText(rows[2]), "//door//door////'Tür ") << "nothing is tested for presence";

    QuickEntrySettings settings{g().gDBPath, g().gIgnoreAtSort, kNow, KnownTerms::Skip};
    auto result = storeQuickEntries(db(), *derived_, rows, settings);
    EXPECT_EQ(result.rows, (std::vector<QuickRowStatus>{QuickRowStatus::Skipped, QuickRowStatus::Empty,
                                                        QuickRowStatus::Stored, QuickRowStatus::Stored}));
    EXPECT_EQ(result.storedCount(), 2);
    const auto tuer = static_cast<std::int32_t>(
        db().scalar("SELECT ID_Woerterbuch FROM Woerterbuch WHERE Begriff = pB", {{"pB", "'Tür "}})
            .toLongLong());
    ASSERT_NE(tuer, 0) << "stored untrimmed";
    EXPECT_EQ(field(tuer, "ID_Woerterbuch1").toInt(), tuer);
    EXPECT_EQ(field(tuer, "Ebene").toInt(), 1);
    EXPECT_EQ(field(tuer, "Prioritaet").toInt(), 1);
    EXPECT_EQ(field(tuer, "PraefixBegriff").toString(), "'");
    EXPECT_EQ(field(tuer, "SortBegriff").toString(), "Tür ");
    EXPECT_EQ(field(tuer, "DatabaseName").toString(), g().gDBPath);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Wortbedeutung"), 2) << "a meaning typed twice is stored twice";
    EXPECT_EQ(count("SELECT COUNT(*) FROM Woerterbuch WHERE Begriff = 'o''Neil'"), 1);

    settings.knownTerms = KnownTerms::Store;
    result = storeQuickEntries(db(), *derived_, {rows[0]}, settings);
    EXPECT_EQ(result.storedCount(), 1) << "without the check a second entry is made";

    result = storeQuickEntries(db(), *derived_, {{"x", {QString(300, 'm'), "", ""}}, {"y", {}}}, settings);
    EXPECT_EQ(result.rows, (std::vector<QuickRowStatus>{QuickRowStatus::Failed}));
    EXPECT_FALSE(result.errorText.isEmpty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Woerterbuch WHERE Begriff = 'x'"), 0)
        << "the failed row is not half written";
}

TEST_F(EditorFixture, RelinkKeysFlagsAndRefusals) {
    const auto haus = addEntry("Haus", 1, 0);
    const auto dach = addEntry("Dach", 2, haus, 1, "Haus 1Dach");
    const auto tuer = addEntry("Tür", 1, 0);
    const auto baum = addEntry("-Baum", 1, 0);
    db().execute("UPDATE Woerterbuch SET Unterbegriff = -1 WHERE ID_Woerterbuch = pId", {{"pId", haus}});
    Relink relink(db(), g().gIgnoreAtSort);

    EXPECT_EQ(relink.makeSubEntry(tuer, tuer), RelinkResult::SameEntry);
    EXPECT_EQ(relink.makeSubEntry(haus, tuer), RelinkResult::HasSubEntries);
    EXPECT_EQ(relink.makeMainEntry(tuer), RelinkResult::AlreadyMain);
    EXPECT_THROW(relink.makeSubEntry(9999, haus), jet::JetError);

    EXPECT_EQ(relink.makeSubEntry(tuer, haus), RelinkResult::MadeSubEntry);
    EXPECT_EQ(field(tuer, "SortBegriff").toString(), "Haus 1Tür");
    EXPECT_EQ(field(tuer, "ID_Woerterbuch1").toInt(), haus);
    EXPECT_EQ(field(tuer, "Ebene").toInt(), 2);
    EXPECT_EQ(field(haus, "Unterbegriff").toInt(), -1);

    EXPECT_EQ(relink.makeMainEntry(dach), RelinkResult::MadeMainEntry);
    EXPECT_EQ(field(dach, "SortBegriff").toString(), "Dach");
    EXPECT_EQ(field(haus, "Unterbegriff").toInt(), -1) << "one of several sub-entries left";
    EXPECT_EQ(relink.makeSubEntry(tuer, baum), RelinkResult::MadeSubEntry);
    EXPECT_EQ(field(tuer, "SortBegriff").toString(), "Baum 1Tür")
        << "the main entry's term without its prefix";
    EXPECT_EQ(field(haus, "Unterbegriff").toInt(), 0) << "its last sub-entry moved away";
    EXPECT_EQ(field(baum, "Unterbegriff").toInt(), -1);

    EXPECT_EQ(relinkCandidates(db(), "").size(), 3u) << "main entries only";
    EXPECT_EQ(relinkCandidates(db(), "h").size(), 1u);
    EXPECT_EQ(relinkCandidates(db(), "_a").size(), 2u) << "'_' stands for one character";
    EXPECT_EQ(relinkCandidates(db(), "%ch").size(), 1u);
    EXPECT_TRUE(relinkCandidates(db(), "\"; DROP TABLE Woerterbuch; --").empty());
    EXPECT_TRUE(relinkCandidates(db(), "*").empty()) << "our own wildcards match literally";
    const auto filtered = relinkCandidates(db(), "", [](const QString& sql) {
        return QString(sql).replace("ORDER BY", "AND Begriff <> 'Dach' ORDER BY").toUpper();
    });
    EXPECT_EQ(filtered.size(), 2u) << "the filter's rewrite applies, the typed text stays bound";
}

TEST_F(EditorFixture, HistoryWindowsDateRanges) {
    EXPECT_FALSE(historySince(0, kNow).has_value());
    EXPECT_FALSE(historySince(7, kNow).has_value());
    const int days[] = {7, 14, 30, 90, 183, 365};
    for (int item = 1; item <= 6; ++item)
        EXPECT_EQ(historySince(item, kNow), kNow.addDays(-days[item - 1])) << item;

    const auto alt = addEntry("Alt", 1, 0);
    const auto neu = addEntry("Neu", 1, 0);
    db().execute("UPDATE Woerterbuch SET DateTimeStamp = '2026-12-01 10:00:00' WHERE ID_Woerterbuch = pId",
                 {{"pId", alt}});
    db().execute("UPDATE Woerterbuch SET DateTimeStamp = '2026-12-25 10:00:00' WHERE ID_Woerterbuch = pId",
                 {{"pId", neu}});
    for (auto id : {alt, neu})
        db().execute("INSERT INTO NewHistory (ID_Woerterbuch) VALUES (pId)", {{"pId", id}});
    for (const char* when : {"2026-12-20 08:00:00", "2026-12-26 08:00:00", "2026-12-26 09:00:00"})
        db().execute("INSERT INTO ChangeHistory (ID_Woerterbuch, DateLastChange) VALUES (pId, pW)",
                     {{"pId", neu}, {"pW", when}});

    auto rows = historyRows(db(), HistoryKind::NewEntries, 0, kNow);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].term, "Neu") << "newest first";
    rows = historyRows(db(), HistoryKind::NewEntries, 1, kNow);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].entryId, neu);
    EXPECT_EQ(historyRows(db(), HistoryKind::ChangedEntries, 1, kNow).size(), 2u) << "each save is a row";
    EXPECT_EQ(historyRows(db(), HistoryKind::ChangedEntries, 2, kNow).size(), 3u);

    emptyHistory(db(), HistoryKind::ChangedEntries);
    EXPECT_TRUE(historyRows(db(), HistoryKind::ChangedEntries, 0, kNow).empty());
    EXPECT_EQ(historyRows(db(), HistoryKind::NewEntries, 0, kNow).size(), 2u);
}

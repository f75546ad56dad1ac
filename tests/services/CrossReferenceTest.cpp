#include "MaintenanceFixture.h"

#include "services/CrossReferenceBuilder.h"
#include "services/CrossReferenceFlat.h"

#include <deque>
#include <set>
#include <utility>

using namespace lexo;
using namespace lexo::services;
namespace CrossLinkAnswer = lexo::shell::CrossLinkAnswer;

namespace {

using Pair = std::pair<std::int32_t, std::int32_t>;

class CrossReferenceTest : public fixture::MaintenanceFixture {
protected:
    // Runs with the given answers, one per question; Skip once they are used up.
    CrossReferenceEnd build(CrossReferenceOptions o,
                            std::deque<std::int16_t> answers = {CrossLinkAnswer::AddAll}) {
        o.stopAtHundred = o.stopAtHundred && limit_;
        CrossReferenceHooks hooks;
        hooks.step = [this](qint64, qint64) { ++steps_; };
        hooks.ask = [this, answers]() mutable {
            questions_.push_back(g().gCrossLinkOwnerTerm + QStringLiteral(">") + g().gCrossLinkTargetTerm);
            const std::int16_t a = answers.empty() ? CrossLinkAnswer::Skip : answers.front();
            if (!answers.empty())
                answers.pop_front();
            return a;
        };
        CrossReferenceBuilder builder(db(), g());
        return builder.run(o, hooks);
    }
    static std::set<Pair> references() {
        std::set<Pair> rows;
        auto rs =
            db().openRecordset(QStringLiteral("SELECT ID_Woerterbuch, ID_WoerterbuchQV FROM Querverweis"),
                               jet::RecordsetType::ForwardOnly);
        for (; !rs.eof(); rs.moveNext())
            rows.insert({rs.value(0).toInt(), rs.value(1).toInt()});
        return rows;
    }
    static QString stampOf(std::int32_t id) {
        return value(QStringLiteral(
                         "SELECT DateTimeStampLastChange FROM Woerterbuch WHERE ID_Woerterbuch = pId"),
                     {{QStringLiteral("pId"), id}})
            .toString();
    }
    static CrossReferenceOptions options() {
        CrossReferenceOptions o;
        o.stopAtHundred = false;
        return o;
    }

    bool limit_ = true;
    int steps_ = 0;
    QStringList questions_;
};

// Whole-term matching: a hit after a letter stops the term entry's hits, a hit in another case
// passes the word-start test, the term entry's own remark proposes nothing, short terms are
// never term entries.
TEST_F(CrossReferenceTest, WholeTermsFollowTheWordStartAndOwnEntryRules) {
    const auto water = addEntry(QStringLiteral("water"), 0, QStringLiteral("water is wet"));
    const auto river = addEntry(QStringLiteral("river"), 0, QStringLiteral("the water flows"));
    const auto ocean = addEntry(QStringLiteral("ocean"), 0, QStringLiteral("WATER everywhere"));
    addEntry(QStringLiteral("lakes"), 0, QStringLiteral("saltwater and water"));
    addEntry(QStringLiteral("ponds"), 0, QStringLiteral("clear water"));
    const auto sea = addEntry(QStringLiteral("sea"), 0, QStringLiteral("a river"));

    EXPECT_EQ(build(options()), CrossReferenceEnd::Normal);

    // "lakes" holds "water" first inside "saltwater": it and every later hit of "water" are left
    // out. "sea" has three characters and is no term entry; "river" is found in it.
    EXPECT_EQ(references(), (std::set<Pair>{{river, water}, {ocean, water}, {sea, river}}));
    EXPECT_EQ(questions_.size(), 1) << "add all asks once";
    EXPECT_EQ(value(QStringLiteral("SELECT Querverweis FROM Querverweis WHERE ID_Woerterbuch = pId"),
                    {{QStringLiteral("pId"), river}}),
              QStringLiteral("water"));
    EXPECT_NE(stampOf(river), QStringLiteral("2026-06-01 10:00:00")) << "the receiving entry is stamped";
    EXPECT_EQ(stampOf(water), QStringLiteral("2026-06-01 10:00:00"));
}

// Hits in a sub-entry's meaning belong to its main entry; a sub-entry as term entry is pointed
// to through its main entry but shows its own term; an existing reference is not proposed again.
TEST_F(CrossReferenceTest, SubEntriesActThroughTheirMainEntries) {
    const auto house = addEntry(QStringLiteral("house"));
    const auto boat = addEntry(QStringLiteral("houseboat"), house);
    const auto lake = addEntry(QStringLiteral("lakes"));
    const auto shore = addEntry(QStringLiteral("shore"), lake);
    const auto m = addMeaning(shore, QStringLiteral("where a houseboat lies"));
    addExample(m, QStringLiteral("no match here"));
    const auto old = addEntry(QStringLiteral("older"), 0, QStringLiteral("a houseboat"));
    addReference(old, house, QStringLiteral("anything"));

    CrossReferenceOptions o = options();
    o.searchMeanings = true;
    build(o);

    const auto refs = references();
    EXPECT_TRUE(refs.count({lake, house})) << "owned by the sub-entry's main entry";
    EXPECT_EQ(value(QStringLiteral("SELECT Querverweis FROM Querverweis WHERE ID_Woerterbuch = pId"),
                    {{QStringLiteral("pId"), lake}}),
              QStringLiteral("house"))
        << "the first term entry found it";
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Querverweis WHERE ID_Woerterbuch = pId"),
                    {{QStringLiteral("pId"), old}}),
              1)
        << "the existing reference stays the only one";
    EXPECT_FALSE(refs.count({house, house}));
    (void)boat;
}

// Answers: skip asks again for the next hit, cancel ends the run and keeps what was stored.
TEST_F(CrossReferenceTest, AnswersDecideWhatIsStored) {
    const auto bank = addEntry(QStringLiteral("Banks"));
    const auto a = addEntry(QStringLiteral("alpha"), 0, QStringLiteral("Banks"));
    addEntry(QStringLiteral("betas"), 0, QStringLiteral("Banks"));
    addEntry(QStringLiteral("gamma"), 0, QStringLiteral("Banks"));

    EXPECT_EQ(build(options(), {CrossLinkAnswer::Add, CrossLinkAnswer::Skip, CrossLinkAnswer::Cancel}),
              CrossReferenceEnd::Cancelled);
    EXPECT_EQ(references(), (std::set<Pair>{{a, bank}}));
    EXPECT_EQ(questions_, (QStringList{"alpha>Banks", "betas>Banks", "gamma>Banks"}));
}

TEST_F(CrossReferenceTest, ReverseRowsAreAddedOnlyWhenMissing) {
    const auto table = addEntry(QStringLiteral("table"));
    const auto chair = addEntry(QStringLiteral("chair"), 0, QStringLiteral("beside the table"));
    const auto desk = addEntry(QStringLiteral("desks"), 0, QStringLiteral("a table too"));
    addReference(table, desk, QStringLiteral("desks"));

    CrossReferenceOptions o = options();
    o.reverse = true;
    build(o);
    EXPECT_EQ(references(), (std::set<Pair>{{chair, table}, {table, chair}, {desk, table}, {table, desk}}));
    EXPECT_EQ(
        count(QStringLiteral(
                  "SELECT COUNT(*) FROM Querverweis WHERE ID_Woerterbuch = pT AND ID_WoerterbuchQV = pD"),
              {{QStringLiteral("pT"), table}, {QStringLiteral("pD"), desk}}),
        1);
    EXPECT_EQ(
        value(QStringLiteral(
                  "SELECT Querverweis FROM Querverweis WHERE ID_Woerterbuch = pT AND ID_WoerterbuchQV = pC"),
              {{QStringLiteral("pT"), table}, {QStringLiteral("pC"), chair}}),
        QStringLiteral("chair"));
}

// Stem matching finds the stem inside words; single-term mode compares the typed term with case.
TEST_F(CrossReferenceTest, StemAndSingleTermModes) {
    {
        const auto boat = addEntry(QStringLiteral("Hausboot"));
        const auto hit = addEntry(QStringLiteral("Wohnen"), 0, QStringLiteral("im Wohnhausboot"));
        CrossReferenceOptions o = options();
        o.wholeTerms = false;
        build(o);
        EXPECT_EQ(references(), (std::set<Pair>{{hit, boat}}));
        EXPECT_EQ(g().gMarkText.size(), 5);
    }
    db().execute(QStringLiteral("DELETE FROM Querverweis"));
    const auto bank1 = addEntry(QStringLiteral("Bank"));
    const auto bank2 = addEntry(QStringLiteral("Bank"));
    addEntry(QStringLiteral("bank"));
    const auto money = addEntry(QStringLiteral("Geld"), 0, QStringLiteral("zur Bank"));
    CrossReferenceOptions o = options();
    o.singleTerm = true;
    o.typedTerm = QStringLiteral("Bank");
    o.searchTerm = false;
    build(o);
    EXPECT_EQ(references(), (std::set<Pair>{{money, bank1}, {money, bank2}}));
}

// A link collection searches the link name, address and note with its option.
TEST_F(CrossReferenceTest, LinkCollectionsSearchTheirLinks) {
    g().gProjektTyp = shell::DictionaryKind::LinkCollection;
    const auto target = addEntry(QStringLiteral("Qt Widgets"));
    const auto site = addEntry(QStringLiteral("examples"));
    db().execute(QStringLiteral("INSERT INTO URL (ID_Woerterbuch, URLName, URL, URLNotiz) VALUES (pE, 'docs',"
                                " 'https://example.org', 'about Qt Widgets')"),
                 {{QStringLiteral("pE"), site}});
    CrossReferenceOptions o = options();
    build(o);
    EXPECT_TRUE(references().empty());
    o.searchLinks = true;
    build(o);
    EXPECT_EQ(references(), (std::set<Pair>{{site, target}}));
    g().gProjektTyp = shell::DictionaryKind::Dictionary;
}

TEST_F(CrossReferenceTest, TheLimitEndsAtTheHundredthRow) {
    for (int i = 0; i < 150; ++i)
        addEntry(QStringLiteral("entry%1").arg(i, 3, 10, QLatin1Char('0')));
    EXPECT_EQ(build(CrossReferenceOptions{}), CrossReferenceEnd::Limit);
    EXPECT_EQ(steps_, 100);
}

TEST_F(CrossReferenceTest, RefreshWritesTheFlatColumnOfChangedEntries) {
    const auto owner = addEntry(QStringLiteral("owner"));
    const auto other = addEntry(QStringLiteral("other"));
    const auto gone = addEntry(QStringLiteral("gone"));
    addReference(owner, other, QStringLiteral("Haus"));
    addReference(owner, other, QString());
    addReference(owner, gone, QStringLiteral("Baum"));
    db().execute(
        QStringLiteral("INSERT INTO WoerterbuchFlat (ID_Woerterbuch, Querverweise) VALUES (pId, 'stale')"),
        {{QStringLiteral("pId"), gone}});

    int steps = 0;
    EXPECT_EQ(UpdateCrosslinksInWoerterbuchFlat(db(), [&steps](qint64, qint64) { ++steps; }),
              CrossReferenceRefresh::Refreshed);
    EXPECT_EQ(value(QStringLiteral("SELECT Querverweise FROM WoerterbuchFlat WHERE ID_Woerterbuch = pId"),
                    {{QStringLiteral("pId"), owner}}),
              QStringLiteral("Baum, Haus"))
        << "a row is added for an entry without one";
    EXPECT_EQ(value(QStringLiteral("SELECT Querverweise FROM WoerterbuchFlat WHERE ID_Woerterbuch = pId"),
                    {{QStringLiteral("pId"), gone}}),
              QString())
        << "references all gone: the text is emptied";
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(value(QStringLiteral("SELECT LastReportTableUpdate FROM Sprache")),
              QStringLiteral("2026-01-01 00:00:00"));

    // Entries unchanged since the stamp are left alone.
    db().execute(QStringLiteral("UPDATE Sprache SET LastReportTableUpdate = '2027-01-01 00:00:00'"));
    EXPECT_EQ(UpdateCrosslinksInWoerterbuchFlat(db()), CrossReferenceRefresh::NoRows);
}

TEST_F(CrossReferenceTest, DeleteAllEmptiesReferencesAndStampsEveryEntry) {
    const auto a = addEntry(QStringLiteral("alpha"));
    const auto b = addEntry(QStringLiteral("betas"));
    addReference(a, b, QStringLiteral("betas"));
    UpdateCrosslinksInWoerterbuchFlat(db());
    deleteAllCrossReferences(db());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Querverweis")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM WoerterbuchFlat WHERE Querverweise <> ''")), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT MIN(DateTimeStampLastChange) FROM Woerterbuch")),
              value(QStringLiteral("SELECT MAX(DateTimeStampLastChange) FROM Woerterbuch")));
    EXPECT_NE(stampOf(a), QStringLiteral("2026-06-01 10:00:00"));
}

} // namespace

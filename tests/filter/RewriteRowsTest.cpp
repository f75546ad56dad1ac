// The rewritten queries run on small collections made by the program's own code.
#include "filter/CollectionFilterStore.h"
#include "filter/FilterDates.h"
#include "filter/QueryRewriter.h"
#include "filter/SqlTemp.h"
#include "filter/SqlText.h"

#include "CollectionTemplate.h"
#include "jet/Database.h"
#include "jet/Recordset.h"

#include <QDate>
#include <QDateTime>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

using namespace lexo;
using namespace lexo::filter;

namespace {

struct Entry {
    int id;
    int mainId; // ID_Woerterbuch1
    const char* term;
    const char* created; // ISO date, or date and time
    const char* picture;
    const char* attribute;
};

// Main entries and sub-entries; "Apfelbaum" and "Zitrone" are sub-entries of "Apfel" and "Birne".
const Entry kMainEntries[] = {
    {1, 1, "Apfel", "2021-03-05", "apfel.jpg", "Nomen"},
    {2, 1, "Apfelbaum", "2021-03-10", "", ""},
    {3, 3, "\xC3\x84hre", "2019-01-01", "", "Verb"},
    {4, 4, "Birne", "2024-01-01T18:30:00", "", ""},
    {5, 5, "a*b", "2018-06-01", "", ""},
    {6, 4, "Zitrone", "2024-02-01", "", ""},
};
const Entry kSecondEntries[] = {
    {1, 1, "Aal", "2022-01-01", "", ""},
    {2, 2, "Berg", "2022-01-01", "berg.jpg", ""},
};
const Entry kThirdEntries[] = {
    {1, 1, "Ast", "2022-01-01", "", ""},
};

QVariant created(const char* iso) {
    const QString text = QString::fromLatin1(iso);
    if (text.contains(u'T'))
        return QDateTime::fromString(text, Qt::ISODate);
    return QDate::fromString(text, Qt::ISODate);
}

void addEntries(jet::Database& db, const Entry* begin, const Entry* end) {
    jet::Transaction t(db);
    for (const Entry* e = begin; e != end; ++e) {
        const QString term = QString::fromUtf8(e->term);
        db.execute(
            "INSERT INTO Woerterbuch (ID_Woerterbuch, ID_Woerterbuch1, Begriff, SortBegriff, Ebene, Bild, "
            "DateTimeStamp, DatabaseName) VALUES ([pId], [pMain], [pTerm], [pTerm], [pLevel], [pPicture], "
            "[pCreated], [pFile])",
            {{"pId", e->id},
             {"pMain", e->mainId},
             {"pTerm", term},
             {"pLevel", e->id == e->mainId ? 1 : 2},
             {"pPicture", QString::fromUtf8(e->picture)},
             {"pCreated", created(e->created)},
             {"pFile", db.path()}});
        if (*e->attribute) {
            const QString name = QString::fromUtf8(e->attribute);
            if (db.scalar("SELECT ID_WKategorie FROM WKategorie WHERE Kategorie = [pName]", {{"pName", name}})
                    .isNull())
                db.execute("INSERT INTO WKategorie (Kategorie) VALUES ([pName])", {{"pName", name}});
            const QVariant attributeId = db.scalar(
                "SELECT ID_WKategorie FROM WKategorie WHERE Kategorie = [pName]", {{"pName", name}});
            db.execute("INSERT INTO relWoertWKat (ID_Woerterbuch, ID_WKategorie) VALUES ([pId], [pAttr])",
                       {{"pId", e->id}, {"pAttr", attributeId}});
        }
    }
    t.commit();
}

class RewriteRows : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        main_ = testsupport::newCollection(dir_.filePath("Haupt.LXD"));
        addEntries(*main_, std::begin(kMainEntries), std::end(kMainEntries));
        for (const auto& [name, entries, count] :
             {std::tuple{"Zweite.LXD", kSecondEntries, std::size(kSecondEntries)},
              std::tuple{"Dritte O'Brien.LXD", kThirdEntries, std::size(kThirdEntries)}}) {
            auto db = testsupport::newCollection(dir_.filePath(name));
            addEntries(*db, entries, entries + count);
            further_ << db->path();
        }
        store_ = std::make_unique<CollectionFilterStore>(*main_, QStringList{});
    }

    // The terms of the rewritten word list, in its order.
    QStringList wordList(const FilterContext& context) {
        const QString statement =
            rewriteQuery(main_->queryDefText("AllWordsOrderByBegriff"), context).statement;
        jet::Recordset rs = openThroughSqlTemp(*main_, statement, jet::RecordsetType::Snapshot);
        QStringList terms;
        for (; !rs.eof(); rs.moveNext())
            terms << rs.value("Begriff").toString();
        return terms;
    }

    FilterContext browser(const FilterState& state = {}) {
        FilterContext c;
        c.caller = CallerWindow::Woerter;
        c.filter = state;
        return c;
    }

    QTemporaryDir dir_;
    std::unique_ptr<jet::Database> main_;
    QStringList further_;
    std::unique_ptr<CollectionFilterStore> store_;
};

const QString kAehre = QString::fromUtf8("\xC3\x84hre");

TEST_F(RewriteRows, UnionOverTwoFurtherCollectionsInSortOrder) {
    FilterContext c;
    c.furtherCollections = further_;
    EXPECT_EQ(wordList(c),
              (QStringList{"a*b", "Aal", kAehre, "Apfel", "Apfelbaum", "Ast", "Berg", "Birne", "Zitrone"}));
}

TEST_F(RewriteRows, LetterWithEquivalentsAdmitsSubEntriesOnly) {
    FilterContext c = browser();
    c.letters = {"A", {kAehre.left(1), " ", " ", " ", " "}, false};
    c.furtherCollections = further_;
    EXPECT_EQ(wordList(c), (QStringList{"a*b", "Aal", kAehre, "Apfel", "Apfelbaum", "Ast", "Zitrone"}));
}

TEST_F(RewriteRows, SkipTextMatchesWildcardsLiterally) {
    const std::pair<const char*, QStringList> cases[] = {
        {"a*", {"a*b"}}, {"?pfel", {}}, {"[a]", {}}, {"#", {}}, {"O'", {}}, {"apf", {"Apfel", "Apfelbaum"}}};
    for (const auto& [skip, expected] : cases) {
        FilterContext c = browser();
        c.skipText = QString::fromUtf8(skip);
        EXPECT_EQ(wordList(c), expected) << skip;
    }
}

TEST_F(RewriteRows, SubEntriesFollowTheirMainEntryAndLettersCannotBypassTheFilter) {
    FilterState picture;
    picture.setChecked(FilterCheck::Picture, true);
    store_->applySelection(picture);
    EXPECT_EQ(wordList(browser(picture)), (QStringList{"Apfel", "Apfelbaum"}));

    FilterContext letterB = browser(picture);
    letterB.letters = {"B", {}, false};
    EXPECT_EQ(wordList(letterB), QStringList{"Apfelbaum"});
}

TEST_F(RewriteRows, EachCollectionIsFilteredByItsOwnEntries) {
    // Ids repeat across files: Aal and Ast share the id of Apfel, which has a picture.
    CollectionFilterStore store(*main_, further_);
    FilterState picture;
    picture.setChecked(FilterCheck::Picture, true);
    store.applySelection(picture);
    FilterContext c = browser(picture);
    c.furtherCollections = further_;
    EXPECT_EQ(wordList(c), (QStringList{"Apfel", "Apfelbaum", "Berg"}));

    store.clearSelection();
    for (const QString& path : further_)
        EXPECT_EQ(main_->scalar("SELECT Count(*) FROM FilterSelektion1 IN " + sqlTextLiteral(path)).toInt(),
                  0)
            << path.toStdString();
}

TEST_F(RewriteRows, AttributeListSelectsThroughTheEntryView) {
    FilterState nouns;
    nouns.attributes = {"Nomen", "O'Neil"};
    store_->applySelection(nouns);
    EXPECT_EQ(wordList(browser(nouns)), (QStringList{"Apfel", "Apfelbaum"}));
}

TEST_F(RewriteRows, AttributeOfAMeaningSelectsThroughTheMeaningView) {
    main_->execute(
        "INSERT INTO Wortbedeutung (ID_Wortbedeutung, ID_Woerterbuch, Wortbedeutung) VALUES (1, 4, 'pear')");
    main_->execute("INSERT INTO relWortbedWKat (ID_Wortbedeutung, ID_WKategorie) "
                   "SELECT 1, ID_WKategorie FROM WKategorie WHERE Kategorie = 'Verb'");
    FilterState verbs;
    verbs.level = ListLevel::Meaning;
    verbs.attributes = {"Verb"};
    store_->applySelection(verbs);
    EXPECT_EQ(wordList(browser(verbs)), (QStringList{"Birne", "Zitrone"}));
}

TEST_F(RewriteRows, HalfDateRangesAreCompletedBeforeTheyFilter) {
    struct Case {
        DateRangeTexts typed;
        QStringList expected;
    };
    const Case cases[] = {
        {{"01.03.2021", ""}, {"Apfel", "Apfelbaum", "Birne", "Zitrone"}},
        {{"", "31.12.2019"}, {"a*b", kAehre}},
        {{"01.03.2021", "09.03.2021"}, {"Apfel", "Apfelbaum"}},
        // Both ends belong to the range, the last day up to its end.
        {{"05.03.2021", "05.03.2021"}, {"Apfel", "Apfelbaum"}},
        {{"02.01.2023", "01.01.2024"}, {"Birne", "Zitrone"}},
        {{"02.01.2023", "31.12.2023"}, {}},
    };
    for (const Case& c : cases) {
        FilterState s;
        const DateRangeTexts range = completeDateRange(c.typed, QDate::currentDate());
        s.fromDate = range.from;
        s.toDate = range.to;
        store_->applySelection(s);
        EXPECT_EQ(wordList(browser(s)), c.expected)
            << c.typed.from.toStdString() << "-" << c.typed.to.toStdString();
    }
}

TEST_F(RewriteRows, ResetEmptiesTheSelection) {
    FilterState picture;
    picture.setChecked(FilterCheck::Picture, true);
    store_->applySelection(picture);
    store_->clearSelection();
    EXPECT_EQ(main_->scalar("SELECT Count(*) FROM FilterSelektion1").toInt(), 0);
}

} // namespace

// The ids an apply stores for criteria on the entries alone are those the dialog's criteria
// give over the entry list, in every open collection: a check on the entry's own fields (empty
// text, Null, zero) tests the row as the looked-up form did.
TEST_F(RewriteRows, EntryCriteriaStoreTheIdsOfTheLookedUpForm) {
    std::vector<std::unique_ptr<jet::Database>> further;
    for (const QString& path : further_)
        further.push_back(jet::Database::open(path));
    const auto vary = [](jet::Database& db) {
        db.execute("UPDATE Woerterbuch SET Bemerkung = '', Klang = 'k.wav', InBearbeitung = 0 "
                   "WHERE ID_Woerterbuch = 1");
        db.execute("UPDATE Woerterbuch SET Bemerkung = 'b', InBearbeitung = 1 WHERE ID_Woerterbuch = 2");
        db.execute("UPDATE Woerterbuch SET Klang = '' WHERE ID_Woerterbuch > 2");
        db.execute("INSERT INTO URL (ID_Woerterbuch, URLName) VALUES (1, 'u')");
        db.execute("INSERT INTO Querverweis (ID_Woerterbuch, Querverweis) SELECT Max(ID_Woerterbuch), 'q' "
                   "FROM Woerterbuch");
        db.execute("INSERT INTO Attachment (ID_Woerterbuch, AttachmentName) VALUES (1, 'a')");
    };
    vary(*main_);
    for (auto& db : further)
        vary(*db);
    further.clear();

    CollectionFilterStore store(*main_, further_);
    std::vector<std::pair<qint64, qint64>> steps;
    store.setProgress([&](qint64 done, qint64 total) { steps.emplace_back(done, total); });
    const auto ids = [&](const QString& sql) {
        QList<qint64> out;
        for (jet::Recordset rs = main_->openRecordset(sql, jet::RecordsetType::Snapshot); !rs.eof();
             rs.moveNext())
            out << rs.value(0).toLongLong();
        std::sort(out.begin(), out.end());
        return out;
    };
    const QString base =
        QStringLiteral("SELECT distinct woerterbuch.id_woerterbuch from AllWordsOrderByBegriff");
    std::vector<FilterState> states;
    for (int c = 1; c <= kFilterCheckCount; ++c) {
        FilterState s;
        s.setChecked(FilterCheck(c), true);
        states.push_back(s);
    }
    FilterState several;
    several.setChecked(FilterCheck::NoRemark, true);
    several.setChecked(FilterCheck::Url, true);
    several.fromDate = "01.01.2019";
    several.toDate = "31.12.2022";
    states.push_back(several);
    for (const FilterState& s : states) {
        FilterContext looked;
        looked.caller = CallerWindow::Filter;
        looked.filter = s;
        steps.clear();
        store.applySelection(s);
        EXPECT_EQ(steps.size(), 1 + 1 + further_.size());
        const std::pair<qint64, qint64> last{3, 3}; // one block of ids in each of three files
        EXPECT_EQ(steps.back(), last);
        EXPECT_EQ(ids("SELECT ID_Woerterbuch FROM FilterSelektion1"),
                  ids(rewriteQuery(base, looked).statement));
        for (const QString& path : further_)
            EXPECT_EQ(ids("SELECT ID_Woerterbuch FROM FilterSelektion1 IN " + sqlTextLiteral(path)),
                      ids(rewriteSelectForFile(base, looked, path)))
                << path.toStdString();
    }
}

// The word list read by key against the walk of the list's own recordset: the same pages, buttons,
// count and row after each page, on a collection with umlauts, case forms of one key,
// sub-entries, Null keys and a row without a level.
#include "BrowserFixture.h"

#include "browser/WordListPaging.h"
#include "browser/WordListSource.h"
#include "filter/SqlTemp.h"

#include <gtest/gtest.h>

using namespace lexo;
using namespace lexo::browser;
using namespace lexo::browser::testing;

namespace {

struct KeyedListFixture : ::testing::Test {
    Collection c;

    // A row with its own sort key (Null for none) and level.
    qint64 add(const QString& term, const QVariant& key, const QVariant& level, qint64 parent = 0,
               const Row& more = {}) {
        Row row{{"Begriff", term}, {"SortBegriff", key}, {"MetaSuche", term.toLower()},
                {"Ebene", level},  {"Prioritaet", 0},    {"DatabaseName", "DICT.LXD"}};
        row.insert(row.end(), more.begin(), more.end());
        const qint64 id = addRow(*c.db, "Woerterbuch", row);
        testsupport::linkToMainEntry(*c.db, id, parent ? parent : id);
        return id;
    }

    void SetUp() override {
        jet::Transaction t(*c.db);
        const QStringList mains = {"mann", "Mann",  "MANN",   "Mädchen", "Maß",   "MASS", "Müll", "m",
                                   "Ähre", "Apfel", "apfel",  "ärger",   "Öl",    "oel",  "Ofen", "Zebra",
                                   "lobo", "Llama", "kal·la", "Kalo",    "Äpfel", "Mann"};
        for (const QString& term : mains) {
            const qint64 id = add(term, term, 1, 0, {{"InBearbeitung", term == "Maß" ? -1 : 0}});
            if (term.startsWith(u'A') || term.startsWith(u'M') || term == "Zebra") {
                db().execute("PARAMETERS pId Long; UPDATE Woerterbuch SET Unterbegriff = -1 WHERE "
                             "ID_Woerterbuch = pId",
                             jet::Params{{"pId", id}});
                for (int n = 1; n <= 2; ++n)
                    add(term + QStringLiteral(" %1 sub").arg(n), term + QStringLiteral(" %1 sub").arg(n), 2,
                        id);
            }
        }
        const qint64 nullKey = add("ohne Schlüssel", QVariant(), 1);
        add("ohne Schlüssel 1", QVariant(), 2, nullKey);
        add("Mango", "Mango", QVariant());
        add("mitte", "mitte", 1);
        t.commit();
    }

    jet::Database& db() { return *c.db; }
};

struct ListCase {
    const char* letter; // "" for all letters
    std::array<const char*, 5> equivalents;
    const char* skip;
    const char* pageSize;
};

filter::FilterContext contextOf(const ListCase& k) {
    filter::FilterContext context;
    context.caller = filter::CallerWindow::Woerter;
    context.letters.allLetters = QString::fromUtf8(k.letter).isEmpty();
    context.letters.letter = QString::fromUtf8(k.letter);
    for (size_t i = 0; i < 5; ++i)
        context.letters.equivalents[i] = QString::fromUtf8(k.equivalents[i]);
    context.skipText = QString::fromUtf8(k.skip);
    return context;
}

LetterSet lettersOf(const filter::FilterContext& context) {
    return LetterSet{context.letters.allLetters ? QString() : context.letters.letter,
                     context.letters.equivalents};
}

QString pageText(const WordLines& lines, const PageButtons& b, const WordListPaging& paging,
                 std::optional<std::int32_t> after) {
    QStringList out;
    for (int i = 0; i < lines.size(); ++i)
        out << QStringLiteral("%1/%2/%3").arg(lines.at(i).text).arg(lines.at(i).id).arg(lines.at(i).mainId);
    return out.join(u',') + QStringLiteral(" | prev %1 next %2 | %3 | after %4")
                                .arg(b.previousEnabled)
                                .arg(b.nextEnabled)
                                .arg(paging.rangeText("r"))
                                .arg(after ? QString::number(*after) : QStringLiteral("end"));
}

std::optional<std::int32_t> currentId(jet::Recordset& rs) {
    if (rs.eof())
        return std::nullopt;
    return rs.value(QString::fromLatin1(kListIdColumn)).toInt();
}

// Every page forward, then back to the first. Each page shows a row at least, so a list of
// `rows` rows has at most that many pages each way; a walk longer than that never ends.
template <typename Build, typename Next>
QStringList pagesOf(WordListPaging& paging, size_t rows, Build build, Next next) {
    QStringList pages{build()};
    size_t forward = 1, back = 0;
    while (next()) {
        if (++forward > rows) {
            ADD_FAILURE() << "more pages forward than the list has rows";
            return pages;
        }
        pages << build();
    }
    while (paging.preparePreviousPage()) {
        if (++back > rows) {
            ADD_FAILURE() << "more pages back than the list has rows";
            return pages;
        }
        pages << build();
    }
    return pages;
}

class KeyedListCases : public KeyedListFixture, public ::testing::WithParamInterface<ListCase> {};

TEST_P(KeyedListCases, ReadsThePagesTheWalkBuilds) {
    const filter::FilterContext context = contextOf(GetParam());
    const LetterSet letters = lettersOf(context);

    WordList walked = openWordList(db(), WordListOrder::ByTerm, context);
    std::optional<KeyedWordList> keyed = KeyedWordList::of(db(), WordListOrder::ByTerm, context);
    ASSERT_TRUE(keyed);
    EXPECT_EQ(keyed->count(), walked.count);
    if (walked.rows.eof()) {
        EXPECT_FALSE(keyed->rowAfter(std::nullopt));
        return;
    }

    // The whole list: the same rows in the same order.
    std::vector<std::int32_t> walkedIds, keyedIds;
    jet::Recordset whole = reopenWordList(db(), walked.statement);
    for (; !whole.eof(); whole.moveNext())
        walkedIds.push_back(*currentId(whole));
    jet::Recordset keyedWhole = reopenWordList(db(), keyed->statement());
    for (; !keyedWhole.eof(); keyedWhole.moveNext())
        keyedIds.push_back(*currentId(keyedWhole));
    EXPECT_EQ(keyedIds, walkedIds);

    WordListPaging walk, read;
    WordLines walkLines, readLines;
    walk.reset(QString::fromUtf8(GetParam().pageSize));
    read.reset(QString::fromUtf8(GetParam().pageSize));
    const QStringList expected = pagesOf(
        walk, walkedIds.size(),
        [&] {
            const PageButtons b = walk.buildPage(walked.rows, letters, "---", walkLines);
            return pageText(walkLines, b, walk, currentId(walked.rows));
        },
        [&] { return walk.prepareNextPage(walked.rows, walkLines); });
    std::optional<std::int32_t> after;
    const QStringList pages = pagesOf(
        read, walkedIds.size(),
        [&] {
            const PageButtons b = read.buildPage(*keyed, letters, readLines, after);
            return pageText(readLines, b, read, after);
        },
        [&] { return read.prepareNextPage(after, readLines); });
    EXPECT_EQ(pages.join(u'\n').toStdString(), expected.join(u'\n').toStdString());

    // The recordset handed on stands where the walk stopped after the first page.
    walked.rows = reopenWordList(db(), walked.statement);
    walk.reset(QString::fromUtf8(GetParam().pageSize));
    walk.buildPage(walked.rows, letters, "---", walkLines);
    read.reset(QString::fromUtf8(GetParam().pageSize));
    read.buildPage(*keyed, letters, readLines, after);
    jet::Recordset handed = filter::openThroughSqlTempOnUse(
        db(), keyed->statement(),
        after ? QStringLiteral("woerterbuch.ID_Woerterbuch =") + idText(*after) : QString());
    EXPECT_EQ(currentId(handed), currentId(walked.rows));
    EXPECT_EQ(handed.absolutePosition(), walked.rows.absolutePosition());
}

const std::array<const char*, 5> kNone{" ", " ", " ", " ", " "};

INSTANTIATE_TEST_SUITE_P(Lists, KeyedListCases,
                         ::testing::Values(ListCase{"M", kNone, "", "2"}, ListCase{"M", kNone, "", "50"},
                                           ListCase{"A", {"Ä", " ", " ", " ", " "}, "", "3"},
                                           ListCase{"O", {"Ö", " ", " ", " ", " "}, "", "2"},
                                           ListCase{"Z", kNone, "", "1"}, ListCase{"Q", kNone, "", "2"},
                                           ListCase{"", kNone, "", "2"}, ListCase{"", kNone, "", "5"},
                                           ListCase{"", kNone, "ma", "2"}, ListCase{"M", kNone, "mä", "2"},
                                           ListCase{"L", kNone, "", "2"}, ListCase{"K", kNone, "kal", "50"}));

// Another saved list text, the date order or further collections: walked as before.
TEST_F(KeyedListFixture, OnlyTheTermOrderOfOneCollectionIsReadByKey) {
    EXPECT_FALSE(KeyedWordList::of(db(), WordListOrder::ByDate, {}));
    filter::FilterContext further;
    further.furtherCollections << c.path;
    EXPECT_FALSE(KeyedWordList::of(db(), WordListOrder::ByTerm, further));
    db().setQueryDefText("AllWordsOrderByBegriff", "SELECT * FROM woerterbuch ORDER BY Begriff;");
    EXPECT_FALSE(KeyedWordList::of(db(), WordListOrder::ByTerm, {}));
}

} // namespace

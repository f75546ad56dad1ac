#include "ServicesHubFixture.h"

#include "services/SearchReplace.h"

#include "jet/JetError.h"

#include <gtest/gtest.h>

namespace lexo::services {
namespace {

using namespace testing;

struct ReplaceCase {
    const char* value;
    const char* search;
    const char* replacement;
    const char* expected;
};

class ReplaceText : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceText, ReplacesEveryOccurrenceWithoutRegardToCase) {
    const ReplaceCase& p = GetParam();
    EXPECT_EQ(replaceIgnoringCase(QString::fromUtf8(p.value), QString::fromUtf8(p.search),
                                  QString::fromUtf8(p.replacement)),
              QString::fromUtf8(p.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, ReplaceText,
                         ::testing::Values(ReplaceCase{"Haus HAUS haus", "haus", "Heim", "Heim Heim Heim"},
                                           ReplaceCase{"abab", "ab", "abab", "abababab"},
                                           ReplaceCase{"aaa", "aa", "b", "ba"},
                                           ReplaceCase{"Größe", "GRÖ", "klei", "kleiße"},
                                           ReplaceCase{"a*b", "*", "+", "a+b"},
                                           ReplaceCase{"none", "x", "y", "none"}));

TEST(SearchReplace, FindsTheTypedTextLiterallyAndNeverNullOrEmpty) {
    Collection c;
    jet::Database& db = *c.db;
    const qint64 star = addEntry(db, "a*b", 0, {{"Bemerkung", "Note WITH x"}});
    addEntry(db, "axb", 0, {{"Bemerkung", QVariant()}});
    addEntry(db, "[a]'; DROP", 0, {{"Bemerkung", ""}});

    auto ids = [&](ReplaceField f, const char* text) {
        std::vector<qint64> out;
        for (const ReplaceRow& r : findReplaceRows(db, f, QString::fromUtf8(text)))
            out.push_back(r.id);
        return out;
    };
    EXPECT_EQ(ids(ReplaceField::Term, "*"), std::vector<qint64>{star});
    EXPECT_EQ(ids(ReplaceField::Term, "?").size(), 0u);
    EXPECT_EQ(ids(ReplaceField::Term, "[a]'").size(), 1u);
    EXPECT_EQ(ids(ReplaceField::Remark, "with"), std::vector<qint64>{star});
    EXPECT_EQ(ids(ReplaceField::Remark, "x").size(), 1u);
}

TEST(SearchReplace, WritesOnlyTheFieldAndRollsBackWhenAValueIsTooLong) {
    Collection c;
    jet::Database& db = *c.db;
    const qint64 e = addEntry(db, "Haus");
    const qint64 m1 = addMeaning(db, e, "big house");
    const qint64 m2 = addMeaning(db, e, "House");

    const auto rows = findReplaceRows(db, ReplaceField::Meaning, "house");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(replaceInRows(db, ReplaceField::Meaning, rows, "house", "home"), 2);
    auto meaning = [&](qint64 id) {
        return db
            .scalar(
                "PARAMETERS pId Long; SELECT Wortbedeutung FROM Wortbedeutung WHERE ID_Wortbedeutung = pId",
                jet::Params{{"pId", id}})
            .toString();
    };
    EXPECT_EQ(meaning(m1), "big home");
    EXPECT_EQ(meaning(m2), "home");
    EXPECT_EQ(entryValue(db, e, "DateTimeStampLastChange").toString(), "2026-12-01 09:00:00");

    const auto again = findReplaceRows(db, ReplaceField::Meaning, "home");
    EXPECT_THROW(replaceInRows(db, ReplaceField::Meaning, again, "home", QString(300, QChar(u'y'))),
                 jet::JetError);
    EXPECT_EQ(meaning(m1), "big home");
    EXPECT_EQ(meaning(m2), "home");
}

TEST(SearchReplace, FieldsOfferedByCollectionKind) {
    for (int i = 0; i < kReplaceFieldCount; ++i) {
        const auto f = static_cast<ReplaceField>(i);
        const bool both = f == ReplaceField::Term || f == ReplaceField::Remark;
        const bool dictionaryOnly = i >= 2 && i <= 4;
        EXPECT_EQ(replaceFieldOffered(f, 1), both || dictionaryOnly) << i;
        EXPECT_EQ(replaceFieldOffered(f, 2), both || !dictionaryOnly) << i;
    }
}

} // namespace
} // namespace lexo::services

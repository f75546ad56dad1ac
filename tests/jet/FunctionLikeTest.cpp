#include "FunctionTestDb.h"

#include "jet/JetLike.h"

namespace {

struct LikeCase {
    const char* text;
    const char* pattern;
    bool matches;
};

void PrintTo(const LikeCase& c, std::ostream* os) {
    *os << c.text << " Like " << c.pattern;
}

class LikeTest : public ::testing::TestWithParam<LikeCase> {};

// Through SQL with bound values, as the translated statements call it.
TEST_P(LikeTest, MatchesAsJet) {
    FunctionTestDb db;
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db.handle(), "SELECT jetlike(?1, ?2)", -1, &stmt, nullptr), SQLITE_OK);
    sqlite3_bind_text(stmt, 1, GetParam().text, -1, SQLITE_STATIC);
    sqlite3_bind_text(stmt, 2, GetParam().pattern, -1, SQLITE_STATIC);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(stmt, 0), GetParam().matches ? -1 : 0);
    sqlite3_finalize(stmt);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LikeTest,
    ::testing::Values(
        LikeCase{"Haus", "H*", true}, LikeCase{"Haus", "*s", true}, LikeCase{"Haus", "*au*", true},
        LikeCase{"Haus", "H?us", true}, LikeCase{"Haus", "H?s", false}, LikeCase{"", "*", true},
        LikeCase{"", "?", false}, LikeCase{"Haus", "Haus*", true}, LikeCase{"Hausboot", "*s*o?t", true},
        LikeCase{"abcabd", "*ab?", true}, LikeCase{"aaab", "*a*b", true}, LikeCase{"ab", "a**b", true},
        LikeCase{"A1", "A#", true}, LikeCase{"AB", "A#", false}, LikeCase{"b", "[abc]", true},
        LikeCase{"d", "[abc]", false}, LikeCase{"m", "[a-z]", true}, LikeCase{"M", "[a-z]", true},
        LikeCase{"m", "[!a-z]", false}, LikeCase{"5", "[!a-z]", true}, LikeCase{"x-", "x[-]", true},
        LikeCase{"b", "[a-cx]", true}, LikeCase{"ab", "a[]b", true},
        // The wildcards in brackets stand for themselves.
        LikeCase{"a*c", "a[*]c", true}, LikeCase{"abc", "a[*]c", false}, LikeCase{"a?", "a[?]", true},
        LikeCase{"ab", "a[?]", false}, LikeCase{"#1", "[#]#", true}, LikeCase{"[x", "[[]x", true},
        LikeCase{"a]", "a]", true},
        // Letters beyond ASCII fold too.
        LikeCase{"ÄPFEL", "äpfel*", true}, LikeCase{"äpfel", "ÄPF?L", true},
        LikeCase{"Straße", "STRA?E", true}, LikeCase{"STRAẞE", "straße", true},
        LikeCase{"ΣΟΦΙΑ", "σοφια", true}, LikeCase{"Äpfel", "apfel", false}, LikeCase{"Ölbaum", "[Ö]*", true},
        LikeCase{"ölbaum", "[Ö-Ü]*", true},
        // A prefix looks only at its own characters: a text too short for it does not match.
        LikeCase{"Ha", "Hau*", false}, LikeCase{"M", "m?*", false}, LikeCase{"Mädchen", "MÄ?#*", false},
        LikeCase{"Mä1chen", "MÄ?#*", false}, LikeCase{"Mäd1", "mÄ?#*", true}));

TEST(LikeFunctionTest, NullAndNumbers) {
    FunctionTestDb db;
    EXPECT_EQ(db.value("SELECT jetlike(NULL, 'a*')"), "NULL");
    EXPECT_EQ(db.value("SELECT jetlike('a', NULL)"), "NULL");
    EXPECT_EQ(db.value("SELECT jetlike(12, 12)"), "-1");
    EXPECT_EQ(db.value("SELECT jetlike(12, '1#')"), "-1");
    EXPECT_EQ(db.value("SELECT jetlike(2.5, '2.5')"), "-1");
    EXPECT_EQ(db.value("SELECT jetlike('a', 'a[b')"), "ERROR: Invalid pattern string.");
}

TEST(LikeFunctionTest, CachedPatternServesEveryRow) {
    FunctionTestDb db;
    ASSERT_EQ(db.exec("CREATE TABLE w(t TEXT); INSERT INTO w VALUES('Apfel'), ('äpfel'), ('Birne'), "
                      "('Ápfel'), (NULL);"),
              "");
    EXPECT_EQ(db.value("SELECT count(*) FROM w WHERE jetlike(t, 'a*')"), "1");
    EXPECT_EQ(db.value("SELECT count(*) FROM w WHERE jetlike(t, '[aäá]pfel')"), "3");
    EXPECT_EQ(db.value("SELECT count(*) FROM w WHERE NOT jetlike(t, '*pfel')"), "1");
}

TEST(EscapeLikeLiteralTest, UserTextMatchesItself) {
    const QString user = "a*b?c#d[e]f";
    EXPECT_EQ(lexo::jet::escapeLikeLiteral(user), "a[*]b[?]c[#]d[[]e]f");
    const lexo::jet::LikePattern pattern(lexo::jet::escapeLikeLiteral(user) + "*");
    EXPECT_TRUE(pattern.matches("A*B?C#D[E]F und mehr"));
    EXPECT_FALSE(pattern.matches("axbxc1d[e]f"));
}

} // namespace

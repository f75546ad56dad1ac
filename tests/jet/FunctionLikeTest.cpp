#include "FunctionTestDb.h"

#include "jet/JetLike.h"

#include <string>
#include <string_view>

namespace {

// jetlike through SQL with bound values, as the translated statements call it: -1 for a match,
// 0 for none.
int jetLike(std::string_view text, std::string_view pattern) {
    FunctionTestDb db;
    sqlite3_stmt* stmt = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db.handle(), "SELECT jetlike(?1, ?2)", -1, &stmt, nullptr), SQLITE_OK);
    sqlite3_bind_text(stmt, 1, text.data(), int(text.size()), SQLITE_STATIC);
    sqlite3_bind_text(stmt, 2, pattern.data(), int(pattern.size()), SQLITE_STATIC);
    EXPECT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    const int result = sqlite3_column_int(stmt, 0);
    sqlite3_finalize(stmt);
    return result;
}

struct LikeCase {
    const char* text;
    const char* pattern;
    bool matches;
};

void PrintTo(const LikeCase& c, std::ostream* os) {
    *os << c.text << " Like " << c.pattern;
}

class LikeTest : public ::testing::TestWithParam<LikeCase> {};

TEST_P(LikeTest, MatchesAsJet) {
    EXPECT_EQ(jetLike(GetParam().text, GetParam().pattern), GetParam().matches ? -1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LikeTest,
    ::testing::Values(
        LikeCase{"Haus", "H*", true}, LikeCase{"Haus", "*s", true}, LikeCase{"Haus", "*au*", true},
        LikeCase{"Haus", "H?us", true}, LikeCase{"Haus", "H?s", false}, LikeCase{"", "*", true},
        LikeCase{"", "?", false}, LikeCase{"Haus", "Haus*", true}, LikeCase{"Hausboot", "*s*o?t", true},
        LikeCase{"abcabd", "*ab?", true}, LikeCase{"aaab", "*a*b", true}, LikeCase{"ab", "a**b", true},
        LikeCase{"A1", "A#", true}, LikeCase{"A0", "A#", true}, LikeCase{"A9", "A#", true},
        LikeCase{"AB", "A#", false}, LikeCase{"b", "[abc]", true}, LikeCase{"d", "[abc]", false},
        LikeCase{"m", "[a-z]", true}, LikeCase{"M", "[a-z]", true}, LikeCase{"m", "[!a-z]", false},
        LikeCase{"5", "[!a-z]", true}, LikeCase{"x-", "x[-]", true}, LikeCase{"b", "[a-cx]", true},
        LikeCase{"ab", "a[]b", true},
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

struct ContainsCase {
    std::string text; // UTF-8 as stored, malformed bytes and NULs included
    const char* typed;
    bool matches;
};

void PrintTo(const ContainsCase& c, std::ostream* os) {
    *os << "*" << c.typed << "* in " << ::testing::PrintToString(c.text);
}

class ContainsTest : public ::testing::TestWithParam<ContainsCase> {};

// A typed text searched anywhere in a value, as the field searches ask for it: the same answer
// from SQL as from the match over the decoded characters.
TEST_P(ContainsTest, FindsTheTypedTextAnywhere) {
    const ContainsCase& c = GetParam();
    const QString pattern = "*" + lexo::jet::escapeLikeLiteral(QString::fromUtf8(c.typed)) + "*";
    EXPECT_EQ(jetLike(c.text, pattern.toUtf8().toStdString()), c.matches ? -1 : 0);
    const QString decoded = QString::fromUtf8(c.text.data(), qsizetype(c.text.size()));
    if (decoded.toUtf8() == QByteArray::fromStdString(c.text)) {
        EXPECT_EQ(lexo::jet::LikePattern(pattern).matches(decoded), c.matches);
    }
}

using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(
    Cases, ContainsTest,
    ::testing::Values(ContainsCase{"Haus", "AU", true}, ContainsCase{"Hausboot", "qj", false},
                      ContainsCase{"", "a", false}, ContainsCase{"A", "a", true},
                      ContainsCase{"xyzab", "ab", true}, ContainsCase{"xa", "ab", false},
                      // A start that fails is tried again one character on.
                      ContainsCase{"aaab", "ab", true}, ContainsCase{"ababac", "abac", true},
                      // Case forms by simple folding; umlauts and ß stay themselves.
                      ContainsCase{"ÄPFEL", "äp", true}, ContainsCase{"Apfel", "äp", false},
                      ContainsCase{"STRASSE", "ß", false}, ContainsCase{"STRAẞE", "ß", true},
                      ContainsCase{"Straße", "ẞE", true}, ContainsCase{"Kelvin", "ke", true},
                      ContainsCase{"kelvin", "K", true}, ContainsCase{"ſtraße", "st", true},
                      ContainsCase{"ΛΟΓΟΣ", "ος", true}, ContainsCase{"ǅungla", "ǆu", true},
                      // Typed wildcards are characters.
                      ContainsCase{"a*b", "a*b", true}, ContainsCase{"axb", "a*b", false},
                      ContainsCase{"Frage?", "e?", true}, ContainsCase{"Frage!", "e?", false},
                      ContainsCase{"Nr #1", "#1", true}, ContainsCase{"Nr 11", "#1", false},
                      ContainsCase{"[x]", "[x", true}, ContainsCase{"100%", "%", true},
                      ContainsCase{"a_b", "_", true}, ContainsCase{"ab", "_", false},
                      // Right-to-left and emoji; a character that shares its first bytes with the typed one.
                      ContainsCase{"שלום עולם", "ום ע", true}, ContainsCase{"שלום", "לא", false},
                      ContainsCase{"مرحبا", "رح", true}, ContainsCase{"Hund 🐶 Katze", "🐶 K", true},
                      ContainsCase{"🐶", "🐱", false}, ContainsCase{"ä", "ö", false},
                      // Malformed bytes are read as before: an overlong form as its character, anything else
                      // as U+FFFD, which only a typed U+FFFD finds.
                      ContainsCase{"x\xC3"s, "ä", false}, ContainsCase{"\xC1\x81"s + "b", "ab", true},
                      ContainsCase{"\xE0\x81\x81"s + "b", "ab", true},
                      ContainsCase{"\xF8\x80\x81\x81"s + "b", "ab", true},
                      ContainsCase{"\x84"s + "ab", "ab", true}, ContainsCase{"\xC3"s + "(ab", "(a", true},
                      ContainsCase{"a\xFF"s + "b", "a\uFFFDb", true}, ContainsCase{"ab", "a\uFFFDb", false},
                      // A NUL inside a value does not end it.
                      ContainsCase{"ab\0qj"s, "qj", true}, ContainsCase{"q\0j"s, "qj", false}));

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

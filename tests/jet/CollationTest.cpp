#include "FunctionTestDb.h"

#include "jet/Collation.h"

#include <set>
#include <vector>

namespace {

// A table of words in the JETTEXT collation.
std::string sorted(const QString& locale, const std::string& words) {
    FunctionTestDb db(locale);
    db.exec("CREATE TABLE t(w TEXT COLLATE JETTEXT); INSERT INTO t VALUES " + words + ";");
    return db.column("SELECT w FROM t ORDER BY w, rowid");
}

TEST(CollationTest, EqualityIgnoresCaseButNotAccents) {
    FunctionTestDb db;
    EXPECT_EQ(db.value("SELECT 'Äpfel' = 'äpfel' COLLATE JETTEXT"), "1");
    EXPECT_EQ(db.value("SELECT 'HUND' = 'hund' COLLATE JETTEXT"), "1");
    EXPECT_EQ(db.value("SELECT 'Apfel' = 'Äpfel' COLLATE JETTEXT"), "0");
    EXPECT_EQ(db.value("SELECT 'Straße' = 'STRASSE' COLLATE JETTEXT"), "0");
    // ICU calls these equal at secondary strength; the folded tie-break keeps them apart.
    EXPECT_EQ(db.value("SELECT 'ｈｕｎｄ' = 'hund' COLLATE JETTEXT"), "0");
}

TEST(CollationTest, UniqueIndexAndGroupingAreCaseInsensitive) {
    FunctionTestDb db;
    ASSERT_EQ(db.exec("CREATE TABLE t(w TEXT COLLATE JETTEXT UNIQUE); INSERT INTO t VALUES('hund');"), "");
    EXPECT_NE(db.exec("INSERT INTO t VALUES('Hund');").find("UNIQUE"), std::string::npos);
    EXPECT_EQ(db.exec("INSERT INTO t VALUES('Hünd'), ('Katze'), ('katze2');"), "");
    EXPECT_EQ(db.value("SELECT count(DISTINCT upper(w)) FROM t"), "4");
    ASSERT_EQ(
        db.exec(
            "CREATE TABLE g(w TEXT COLLATE JETTEXT); INSERT INTO g VALUES('Ast'),('AST'),('ast'),('Äst');"),
        "");
    EXPECT_EQ(db.value("SELECT count(*) FROM (SELECT DISTINCT w FROM g)"), "2");
    EXPECT_EQ(db.value("SELECT count(*) FROM g WHERE w = 'aSt'"), "3");
}

// SQLite's sorter and indexes rely on a consistent order: antisymmetric and transitive,
// also across the texts that ICU calls equal and the tie-break separates, and between ASCII
// texts (compared by a table) and the others (compared by ICU).
class CollationOrderTest : public ::testing::TestWithParam<const char*> {};

TEST_P(CollationOrderTest, IsATotalOrder) {
    FunctionTestDb db(QString::fromLatin1(GetParam()));
    const std::vector<std::string> texts = {"hund", "Hund", "HUND", "ｈｕｎｄ", "Hünd", "hund\u00ad",
                                            "Straße", "STRASSE", "strasse", "", "a", "Ä", "ä", "B",
                                            // ASCII texts take a short cut that must agree with ICU
                                            "a-b", "a b", "ab", "A-B", "a-bé", "a bé", "abé", "1a", "1ä",
                                            "_x", "_ẋ", "~", "ch", "cz", "čz", "i", "I", "ı", "İ"};
    // The key of equal texts agrees with the collation's equality.
    QString jetLocale;
    int orders = 0;
    const lexo::jet::SortOrder* order = lexo::jet::sortOrders(&orders);
    for (int i = 0; i < orders && jetLocale.isEmpty(); ++i)
        if (std::string(order[i].icuLocale) == GetParam())
            jetLocale = QString::fromLatin1(order[i].jetLocale);
    const lexo::jet::EqualTextKey key(jetLocale);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db.handle(), "SELECT (?1 COLLATE JETTEXT > ?2) - (?1 COLLATE JETTEXT < ?2)",
                                 -1, &stmt, nullptr),
              SQLITE_OK);
    auto compare = [&](const std::string& a, const std::string& b) {
        sqlite3_bind_text(stmt, 1, a.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(stmt, 2, b.c_str(), -1, SQLITE_STATIC);
        sqlite3_step(stmt);
        const int r = sqlite3_column_int(stmt, 0);
        sqlite3_reset(stmt);
        return r;
    };
    for (const auto& a : texts) {
        for (const auto& b : texts) {
            const int ab = compare(a, b);
            EXPECT_EQ(ab, -compare(b, a)) << a << " / " << b;
            if (!jetLocale.isEmpty()) {
                EXPECT_EQ(key(QString::fromStdString(a)) == key(QString::fromStdString(b)), ab == 0)
                    << a << " / " << b;
            }
            for (const auto& c : texts) {
                if (ab <= 0 && compare(b, c) <= 0) {
                    EXPECT_LE(compare(a, c), 0) << a << " <= " << b << " <= " << c;
                }
            }
        }
    }
    sqlite3_finalize(stmt);
}

INSTANTIATE_TEST_SUITE_P(Orders, CollationOrderTest, ::testing::Values("", "sv", "tr", "cs", "ja"));

TEST(CollationTest, SortsInTheChosenOrder) {
    const std::string words = "('Ofen'), ('Öl'), ('Ozean'), ('oben'), ('Apfel'), ('Zebra'), ('Äpfel')";
    EXPECT_EQ(sorted("", words), "Apfel|Äpfel|oben|Ofen|Öl|Ozean|Zebra");
    // The German phone book sorts Ä as AE and Ö as OE.
    EXPECT_EQ(sorted("de@collation=phonebook", words), "Äpfel|Apfel|oben|Öl|Ofen|Ozean|Zebra");
    // Swedish puts Ö after Z.
    EXPECT_EQ(sorted("sv", words), "Apfel|oben|Ofen|Ozean|Zebra|Äpfel|Öl");
    // Traditional Spanish sorts ch after c.
    EXPECT_EQ(sorted("es@collation=traditional", "('chico'), ('cosa'), ('dama')"), "cosa|chico|dama");
}

TEST(CollationTest, ReRegisteringChangesTheOrder) {
    FunctionTestDb db;
    ASSERT_EQ(db.exec("CREATE TABLE t(w TEXT COLLATE JETTEXT); INSERT INTO t VALUES('Zebra'), ('Öl');"), "");
    EXPECT_EQ(db.column("SELECT w FROM t ORDER BY w"), "Öl|Zebra");
    lexo::jet::registerCollation(db.handle(), "sv");
    EXPECT_EQ(db.column("SELECT w FROM t ORDER BY w"), "Zebra|Öl");
}

TEST(SortOrderTest, TwentyOrdersWithDistinctIndexesAndKnownStrings) {
    int count = 0;
    const lexo::jet::SortOrder* orders = lexo::jet::sortOrders(&count);
    ASSERT_EQ(count, 20);
    std::set<int> labels;
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(orders[i].index, i);
        labels.insert(orders[i].labelText);
        FunctionTestDb db(QString::fromLatin1(orders[i].icuLocale)); // every locale opens
    }
    EXPECT_EQ(labels.size(), 20u);
    EXPECT_STREQ(orders[0].jetLocale, ";LANGID=0x0409;CP=1252;COUNTRY=0");
    EXPECT_EQ(lexo::jet::sortOrderForJetLocale(";LANGID=0x040A;CP=1252;COUNTRY=0").icuLocale,
              std::string("es@collation=traditional"));
    EXPECT_EQ(lexo::jet::sortOrderForJetLocale(";LANGID=0x041D;CP=1252;COUNTRY=0").labelText, 263);
    EXPECT_EQ(lexo::jet::sortOrderForJetLocale("unknown").index, 0);
}

} // namespace

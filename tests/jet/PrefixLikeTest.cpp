// A prefix Like on an indexed text field is also given a key range so that SQLite can walk
// the index; in every sort order the rows must be exactly those the Like alone selects.
#include "jet/Collation.h"
#include "jet/Database.h"

#include "SqlPlan.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lexo::jet {
namespace {

const QStringList& words() {
    static const QStringList w = {"Mann",
                                  "mann",
                                  "MANN",
                                  "Mädchen",
                                  QString::fromUtf8("Ma\u0308dchen"),
                                  "Maß",
                                  "MASS",
                                  "Müll",
                                  "m",
                                  "M",
                                  QString::fromUtf8("M\u00ad"),
                                  QString::fromUtf8("\u00adMann"),
                                  "Ma-x",
                                  "Ma x",
                                  "Ma",
                                  "chata",
                                  "Chata",
                                  "cibule",
                                  "Cz",
                                  "hrad",
                                  "Istanbul",
                                  "ırmak",
                                  "İzmir",
                                  "isim",
                                  "aarhus",
                                  "Aale",
                                  "abe",
                                  "ljubav",
                                  "Llama",
                                  "llave",
                                  "lobo",
                                  "kal·la",
                                  "Kalo",
                                  "kalb",
                                  "Mchat",
                                  "ñu",
                                  "nube",
                                  "Ωmega",
                                  "ωmega",
                                  QString::fromUtf8("\u2126mega"),
                                  QString::fromUtf8("\u212Aelvin"),
                                  "kilo",
                                  "ſtraße",
                                  "strasse",
                                  "ẞ",
                                  "Ärger",
                                  "Aerger",
                                  "Øre",
                                  "Oere",
                                  "Zebra",
                                  "zz",
                                  "日本",
                                  "にほん",
                                  "ニホン",
                                  "カー",
                                  "カア",
                                  "가나",
                                  "각",
                                  "ไก่",
                                  "เกม",
                                  "Αθήνα",
                                  "αθηνα",
                                  "Москва",
                                  "москва",
                                  "ёж",
                                  "Ёлка",
                                  "Ель",
                                  "gyümölcs",
                                  "Győr",
                                  "dzsungel",
                                  "csak",
                                  "Cukor",
                                  "ch",
                                  "c",
                                  "123",
                                  "1a",
                                  "ä",
                                  "Ä",
                                  "O'Neill",
                                  "o'brien",
                                  "ſ",
                                  "s",
                                  "ς",
                                  "Σ",
                                  "σ",
                                  "Ma\u00a0x",
                                  "l·l",
                                  "L·L",
                                  "l·",
                                  "l\u0387a",
                                  "lz",
                                  "Kal·lo",
                                  "kalL",
                                  "Chleb",
                                  "CH",
                                  "cH",
                                  "hz",
                                  "Ich",
                                  "ıi",
                                  "Ii",
                                  "dž",
                                  "Dž",
                                  "ǆ",
                                  "ǅ",
                                  "nj",
                                  "ǌ",
                                  "c\u030Ch",
                                  "ch\u0301",
                                  "カーム",
                                  "ゝ",
                                  "カゝ",
                                  "😀smile",
                                  "\u05D0\u05D1",
                                  "Maz",
                                  "Mb",
                                  QString::fromUcs4(U"Ma\U000F0000"),
                                  "l\u00b7z",
                                  "mz",
                                  "\u0627\u0644"};
    return w;
}

const QStringList& prefixes() {
    static const QStringList p = {
        "M",       "m",    "Ma",   "Mä",   "c",      "C",           "ch", "i",  "I",   "ı",     "İ",    "a",
        "aa",      "l",    "ll",   "n",    "ñ",      "ω",           "Ω",  "k",  "s",   "ß",     "st",   "ä",
        "ø",       "o",    "O'",   "日",   "に",     "カ",          "가", "ไ",  "เ",   "α",     "ά",    "σ",
        "ς",       "ſ",    "м",    "е",    "ё",      "g",           "gy", "d",  "dz",  "1",     "Ma ",  "Ma-",
        "z",       "kal",  "kalo", "Kal·", "Mch",    "Ll",          "L",  "l·", "L·l", "kal·l", "kalL", "Ch",
        "CH",      "cH",   "h",    "Ic",   "ıi",     "dž",          "ǆ",  "ǅ",  "Dž",  "nj",    "ǌ",    "č",
        "c\u030C", "カー", "カゝ", "😀",    "\u05D0", "\u0627\u0644"};
    return p;
}

QString rowsOf(Database& db, const QString& where) {
    return db.scalar(QStringLiteral("SELECT Count(*) & ':' & Sum(ID) FROM W WHERE ") + where).toString();
}

class PrefixLikeTest : public ::testing::TestWithParam<int> {};

// Beside a list of ids the range is written as a test only, and must still compare in the
// file's collation. Every third word is a sub-entry (L = 2), some have no level, one has no
// text; the list holds every other main entry.
TEST_P(PrefixLikeTest, RangeSelectsWhatTheLikeSelects) {
    int count = 0;
    const SortOrder& order = sortOrders(&count)[GetParam()];
    QTemporaryDir dir;
    auto db = Database::create(dir.filePath("w.lxd"), QString::fromLatin1(order.jetLocale));
    db->execute("CREATE TABLE W (ID COUNTER, T TEXT(100), L LONG, P LONG)");
    db->execute("CREATE INDEX T ON W (T)");
    db->execute("CREATE INDEX L ON W (L)");
    db->execute("CREATE INDEX P ON W (P)");
    db->execute("CREATE TABLE List (ID LONG)");
    int id = 0;
    for (const QString& w : words() + QStringList{QString()}) {
        ++id;
        const QVariant level = id % 7 == 0 ? QVariant() : QVariant(id % 3 == 0 ? 2 : 1);
        db->execute("PARAMETERS p Text, l Long, m Long; INSERT INTO W (T, L, P) VALUES (p, l, m)",
                    Params{{"p", w.isNull() ? QVariant() : QVariant(w)},
                           {"l", level},
                           {"m", id % 3 == 0 ? id - 1 : id}});
        if (id % 2 == 0)
            db->execute("PARAMETERS i Long; INSERT INTO List (ID) VALUES (i)", Params{{"i", id}});
    }
    for (const QString& p : prefixes()) {
        // Every letter and prefix reads a range, a contraction or a case pair widening it.
        EXPECT_TRUE(db->prefixRange(p).has_value()) << order.icuLocale << " prefix " << p.toStdString();
        QString literal = p;
        literal.replace(u'\'', QLatin1String("''"));
        // "T & ''" is an expression, so it gets no range: the Like alone.
        EXPECT_EQ(rowsOf(*db, "T Like '" + literal + "*'"), rowsOf(*db, "T & '' Like '" + literal + "*'"))
            << order.icuLocale << " prefix " << p.toStdString();
        const QString list = QStringLiteral(" Or L = 2) And P In (Select ID From List)");
        EXPECT_EQ(rowsOf(*db, "(T Like '" + literal + "*'" + list),
                  rowsOf(*db, "(T & '' Like '" + literal + "*'" + list))
            << order.icuLocale << " prefix " << p.toStdString() << " beside the list";
    }
}

INSTANTIATE_TEST_SUITE_P(AllOrders, PrefixLikeTest, ::testing::Range(0, 20));

TEST(PrefixLikeRangeTest, WalksTheIndexWhereTheOrderAllows) {
    struct Case {
        const char* jetLocale;
        const char* pattern;
        bool range;
    };
    const Case cases[] = {
        {";LANGID=0x0409;CP=1252;COUNTRY=0", "M*", true},
        {";LANGID=0x0409;CP=1252;COUNTRY=0", "Haus*", true},
        {";LANGID=0x0409;CP=1252;COUNTRY=0", "M?*", false},
        {";LANGID=0x0409;CP=1252;COUNTRY=0", "*M", false},
        // Czech: "ch" is a letter of its own, so "c" reads from c to the end of ch.
        {";LANGID=0x0405;CP=1250;COUNTRY=0", "C*", true},
        {";LANGID=0x0405;CP=1250;COUNTRY=0", "M*", true},
        // A contraction after the first letter bounds the range by the letters before it.
        {";LANGID=0x0405;CP=1250;COUNTRY=0", "Mch*", true},
        {";LANGID=0x0409;CP=1252;COUNTRY=0", "kalo*", true}, // the root order's "l·"
        {";LANGID=0x0409;CP=1252;COUNTRY=0", "l*", true},    // widened over "l·"
        {";LANGID=0x0409;CP=1252;COUNTRY=0", "L·*", true},
        {";LANGID=0x041F;CP=1254;COUNTRY=0", "I*", true}, // Turkish: I and i sort apart, both read
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        auto db = Database::create(dir.filePath("w.lxd"), QString::fromLatin1(c.jetLocale));
        db->execute("CREATE TABLE W (ID COUNTER, T TEXT(100))");
        db->execute("CREATE INDEX T ON W (T)");
        const QString plan = translatedSql(
            *db, QStringLiteral("SELECT Count(*) FROM W WHERE T Like '%1'").arg(QLatin1String(c.pattern)));
        EXPECT_EQ(plan.contains(QLatin1String(" >= ")), c.range) << c.jetLocale << " " << c.pattern << "\n"
                                                                 << plan.toStdString();
    }
}

QString planOf(Database& db, const QString& jetWhere) {
    return jetQueryPlan(db, "SELECT * FROM W WHERE " + jetWhere + " ORDER BY T");
}

// Where a list of ids restricts the rows, SQLite starts from the list; without one (or where
// the list's field has no index) the OR is read through the range and the level's index.
TEST(PrefixLikeRangeTest, ListOfIdsLeadsBesideAnOr) {
    QTemporaryDir dir;
    auto db = Database::create(dir.filePath("w.lxd"));
    db->execute("CREATE TABLE W (ID COUNTER, T TEXT(100), L LONG, P LONG, Q LONG)");
    db->execute("CREATE INDEX T ON W (T)");
    db->execute("CREATE INDEX L ON W (L)");
    db->execute("CREATE INDEX P ON W (P)");
    db->execute("CREATE TABLE List (ID LONG)");
    struct Case {
        const char* where;
        const char* plan;
    };
    const Case cases[] = {
        {"(T Like 'M*' Or L = 2) And P In (Select ID From List)", "INDEX W.P (P=?)"},
        {"P In (Select ID From List) And (L = 2 Or T Like 'M*')", "INDEX W.P (P=?)"},
        // Without a list on an indexed field the letter's range leads.
        {"(T Like 'M*' Or L = 2)", "INDEX W.T (T>? AND T<?)"},
        {"(T Like 'M*' Or L = 2) And Q In (Select ID From List)", "INDEX W.T (T>? AND T<?)"},
        {"(T Like 'M*' Or L = 2) And P Not In (Select ID From List)", "INDEX W.T (T>? AND T<?)"},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(planOf(*db, QString::fromLatin1(c.where)).contains(QLatin1String(c.plan)))
            << c.where << "\n"
            << planOf(*db, QString::fromLatin1(c.where)).toStdString();
}

// A Like of an id with a whole-number parameter finds the equal id through its index, and the
// same rows as the Like itself: a negative, a missing and a Null id included.
TEST(PrefixLikeRangeTest, IdLikeANumberParameterReadsTheIdsIndex) {
    QTemporaryDir dir;
    auto db = Database::create(dir.filePath("w.lxd"));
    db->execute("CREATE TABLE W (ID COUNTER, P LONG, T TEXT(100))");
    db->execute("CREATE INDEX P ON W (P)");
    for (int i = 0; i < 40; ++i)
        db->execute("PARAMETERS p Long; INSERT INTO W (P, T) VALUES (p, 'x')", Params{{"p", i % 9 - 2}});
    const QString byParameter =
        QStringLiteral("PARAMETERS n Long; SELECT Count(*) & ':' & Sum(ID) FROM W WHERE P Like [n]");
    const QString byText =
        QStringLiteral("PARAMETERS n Text; SELECT Count(*) & ':' & Sum(ID) FROM W WHERE P & '' Like [n]");
    for (const QVariant& n : {QVariant(0), QVariant(3), QVariant(-2), QVariant(99), QVariant()}) {
        const QVariant text = n.isNull() ? QVariant() : QVariant(n.toString());
        EXPECT_EQ(db->scalar(byParameter, Params{{"n", n}}).toString(),
                  db->scalar(byText, Params{{"n", text}}).toString())
            << n.toString().toStdString();
    }
    EXPECT_TRUE(jetQueryPlan(*db, "PARAMETERS n Long; SELECT * FROM W WHERE P Like [n]")
                    .contains(QLatin1String("INDEX W.P (P=?)")))
        << jetQueryPlan(*db, "PARAMETERS n Long; SELECT * FROM W WHERE P Like [n]").toStdString();
    // A text parameter may carry wildcards: no equality there.
    EXPECT_FALSE(translatedSql(*db, "PARAMETERS n Text; SELECT * FROM W WHERE P Like [n]")
                     .contains(QLatin1String(" = ")));
}

} // namespace
} // namespace lexo::jet

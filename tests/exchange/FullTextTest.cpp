#include "exchange/import/FullTextImport.h"

#include "ExchangeFixture.h"

#include <gtest/gtest.h>

using namespace lexo;
using namespace lexo::exchange;
using namespace lexo::exchange::testing;

namespace {

const std::array<QString, 3> kMarks{".", "?", "!"};

QStringList sentencesOf(const QString& line) {
    QStringList out;
    for (const Sentence& s : cutSentences(prepareLine(line), kMarks))
        out << s.text;
    return out;
}

QStringList wordsOf(const QString& line) {
    QStringList out;
    for (const Sentence& s : cutSentences(prepareLine(line), kMarks))
        out << takeWords(cleanedSentence(s));
    return out;
}

class QuietHost : public FullTextHost {
public:
    int failures = 0;
    void sentenceStarted() override {}
    void wordProgress(qint64, qint64) override {}
    void operationFailed(const std::exception&) override { ++failures; }
};

KeywordSettings settings(const Collection& c) {
    KeywordSettings s;
    s.dbPath = c.path;
    s.occurrenceName = "Vorkommen";
    s.occurrenceAbbreviation = "vk";
    s.now = QDateTime::currentDateTime();
    return s;
}

} // namespace

TEST(FullTextCutting, SentencesEndAtTheFirstMarkWithAtMostTwoRepeats) {
    const struct {
        const char* line;
        QStringList sentences;
    } cases[] = {
        {"Der Hund bellt. Die Katze schläft.", {"Der Hund bellt.", "Die Katze schläft."}},
        {"Wirklich?? Ja.", {"Wirklich??", "Ja."}},
        {"Oh!?", {"Oh!"}},
        {"Hm.... Gut.", {"Hm...", "Gut."}},
        {"Dr. Meier kommt.", {"Dr.", "Meier kommt."}},
        {"Ein Titel ohne Ende", {}},
        {"\tAm Anfang.\r\n Rest ohne Ende", {"Am Anfang."}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sentencesOf(QString::fromUtf8(c.line)), c.sentences) << c.line;
}

TEST(FullTextCutting, CleaningKeepsWordsAndDropsSymbolsAndDigits) {
    const struct {
        const char* line;
        QStringList words;
    } cases[] = {
        {"Es kostet 3.50 Euro.", {"Es", "kostet", "Euro"}},
        {"„Hallo“, sagte er.", {"„Hallo", "sagte", "er"}},
        {"Die E-Mail - Adresse: bitte.", {"Die", "E-Mail", "Adresse", "bitte"}},
        {"Im Jahr 2023 (ca.).", {"Im", "Jahr", "ca"}},
        {"a/b & c\\d.", {"a", "b", "c", "d"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wordsOf(QString::fromUtf8(c.line)), c.words) << c.line;
    EXPECT_EQ(cleanText("a   b    c"), "a  b  c") << "three or four blanks end as two";
    EXPECT_EQ(wordCount(cleanedSentence({"2023.", '.'})), 1);
    EXPECT_EQ(cleanedSentence({"Der Hund bellt.", '.'}), "Der Hund bellt ");
}

TEST(FullTextCutting, ContextSnippetsAroundTheWord) {
    const QString s1 = "Gestern Abend hat der alte Hund im Garten sehr laut gebellt.";
    const QString s2 = "Der alte Hund bellt heute laut im Garten.";
    const struct {
        const char* word;
        const QString* sentence;
        int length;
        const char* snippet;
    } cases[] = {
        {"Hund", &s1, 20, "... der alte Hund im ..."},
        {"gebellt", &s1, 20, "... laut gebellt. ..."},
        {"bellt", &s2, 40, "... alte Hund bellt heute laut im Garten. ..."},
        {"Der", &s2, 40, "... Der alte Hund bellt heute laut im Garten. ..."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(contextSnippet(c.word, *c.sentence, halfContextLength(c.length), "...", '.'), c.snippet)
            << c.word;
    const int lengths[] = {20, 25, 30, 35, 40, 45, 50, 60, 70, 80, 90, 100};
    const int halves[] = {10, 12, 15, 18, 20, 22, 25, 30, 35, 40, 45, 50};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(halfContextLength(lengths[i]), halves[i]);
}

TEST(FullTextImport, WordsBecomeEntriesWithCountsAndSentences) {
    Collection c;
    KeywordSettings s = settings(c);
    s.target = TextTarget::Meaning;
    s.limit = 1;
    KeywordStore store(*c.db, s);
    FullTextOptions o;
    o.store = StoreChoice::Sentence;
    QuietHost host;
    const QStringList text{"Der Hund bellt. Der hund schläft.", "Titel", "Der Hund bellt."};
    EXPECT_EQ(runFullTextImport(*c.db, store, text, o, host), 9);
    EXPECT_EQ(host.failures, 0);

    EXPECT_EQ(c.count("SELECT Count(*) FROM Woerterbuch"), 4) << "Der, Hund (hund shares it), bellt, schläft";
    const qint64 hund =
        c.db->scalar("SELECT ID_Woerterbuch FROM Woerterbuch WHERE Begriff = 'Hund'").toLongLong();
    EXPECT_EQ(
        c.db->scalar("PARAMETERS p Long; SELECT KategorieWert FROM relWoertWKat WHERE ID_Woerterbuch = p",
                     {{"p", hund}})
            .toString(),
        "3");
    EXPECT_EQ(c.count("SELECT Count(*) FROM WKategorie WHERE Kategorie = 'Vorkommen'"), 1);
    EXPECT_EQ(c.db->scalar("PARAMETERS p Long; SELECT Count(*) FROM Wortbedeutung WHERE ID_Woerterbuch = p",
                           {{"p", hund}})
                  .toInt(),
              1)
        << "the limit of one sentence";
    EXPECT_EQ(c.db->scalar("SELECT MetaSuche FROM Woerterbuch WHERE Begriff = 'bellt'").toString(),
              "////bellt");
}

TEST(FullTextImport, RemarkCollectsTextsOnceWithinTheLimit) {
    Collection c;
    KeywordSettings s = settings(c);
    s.limit = 1;
    KeywordStore store(*c.db, s);
    const qint64 id = store.findOrCreate("Hund");
    EXPECT_EQ(store.findOrCreate("HUND"), id);
    const struct {
        const char* text;
        bool stored;
    } steps[] = {{"eins", true}, {"ein", false}, {"zwei", true}, {"drei", true}, {"vier", false}};
    for (const auto& step : steps)
        EXPECT_EQ(store.storeText(id, step.text, StoredText::Context), step.stored) << step.text;
    EXPECT_EQ(c.db->scalar("SELECT Bemerkung FROM Woerterbuch").toString(), "eins\r\nzwei\r\ndrei");

    s.reuseEntries = false;
    KeywordStore fresh(*c.db, s);
    EXPECT_NE(fresh.findOrCreate("Hund"), id);
}

TEST(FullTextImport, AutomaticAssignmentNeedsBothLists) {
    Collection c;
    const qint64 flagged = c.addAttribute("auto");
    c.db->execute(
        "PARAMETERS p Long; UPDATE WKategorie SET AutoZuordnungZuBegriff = -1 WHERE ID_WKategorie = p",
        {{"p", flagged}});
    KeywordSettings s = settings(c);
    s.autoAssign = true;
    KeywordStore store(*c.db, s);
    store.findOrCreate("ohne");
    EXPECT_EQ(c.count("SELECT Count(*) FROM relWoertWKat"), 0) << "no subject area at all: nothing assigned";
    c.addSubject("law");
    store.findOrCreate("mit");
    EXPECT_EQ(c.count("SELECT Count(*) FROM relWoertWKat"), 1);
    EXPECT_EQ(c.count("SELECT Count(*) FROM relWoertSachgebiet"), 0);
}

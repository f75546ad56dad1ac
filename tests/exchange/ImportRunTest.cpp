#include "exchange/import/ImportRun.h"

#include "ExchangeFixture.h"

#include "jet/JetError.h"

#include <gtest/gtest.h>

using namespace lexo;
using namespace lexo::exchange;
using namespace lexo::exchange::testing;

namespace {

// Answers the prompts from a script and records what was asked.
class ScriptedHost : public ImportRunHost {
public:
    RowDecision answer = RowDecision::Skip;
    std::vector<RowRefusal> asked;
    std::vector<qint64> rows;
    database::SilentFlatProgress flat;

    RowDecision refused(const RowRefusal& r) override {
        asked.push_back(r);
        return answer;
    }
    void progress(qint64 row, qint64) override { rows.push_back(row); }
    database::FlatProgressSink& flatProgress() override { return flat; }
    void flatRowFailed(const jet::JetError&) override {}
};

ImportRunSettings dictionarySettings(const Collection& c) {
    ImportRunSettings s;
    s.kind = CollectionKind::Dictionary;
    s.columns.term = 0;
    s.columns.second = 1;
    s.columns.remark = 2;
    s.dbPath = c.path;
    s.ignoreAtSort = "'.";
    s.now = QDateTime(QDate(2026, 12, 27), QTime(10, 0));
    return s;
}

QVariantList row(std::initializer_list<QVariant> v) {
    return QVariantList(v);
}

} // namespace

TEST(ImportChecks, FirstFiringCheckDecidesTheRow) {
    Collection c;
    ImportRunSettings dict = dictionarySettings(c);
    ImportRunSettings urls = dict;
    urls.kind = CollectionKind::LinkCollection;
    urls.option = LinkImportOption::Urls;
    urls.columns.urlName = 2;
    ImportRunSettings remark = urls;
    remark.option = LinkImportOption::Remark;
    const QString long251 = QString(250, 'a') + " ";
    const struct {
        const char* name;
        const ImportRunSettings* s;
        QVariantList row;
        RowCheck check;
        int text;
        QString value;
    } cases[] = {
        {"null term", &dict, row({QVariant(), QVariant()}), RowCheck::SkipSilently, 0, ""},
        {"blank term", &dict, row({"   ", "m"}), RowCheck::SkipSilently, 0, ""},
        {"empty term", &dict, row({"", QVariant()}), RowCheck::SkipSilently, 0, ""},
        {"tab is no blank", &dict, row({"\t", "m"}), RowCheck::Accept, 0, ""},
        {"null meaning", &dict, row({"Haus", QVariant()}), RowCheck::Ask, 140, "Haus"},
        {"null url", &urls, row({"Haus", QVariant(), "n"}), RowCheck::Ask, 144, "Haus"},
        {"null url name", &urls, row({"Haus", "http://x", QVariant()}), RowCheck::Ask, 143, "Haus"},
        {"long term even untrimmed", &dict, row({long251, "m"}), RowCheck::Ask, 136, long251},
        {"long meaning", &dict, row({"t", QString(251, 'b')}), RowCheck::Ask, 136, QString(251, 'b')},
        {"term and meaning of 250 pass", &dict, row({QString(250, 'a'), QString(250, 'b')}), RowCheck::Accept,
         0, ""},
        {"quote in term", &dict, row({"a\"b", "m"}), RowCheck::Ask, 137, "a\"b"},
        {"quote in meaning", &dict, row({"t", "say \"x\""}), RowCheck::Ask, 137, "say \"x\""},
        {"quote in url name", &urls, row({"t", "u", "\"n\""}), RowCheck::Ask, 137, "\"n\""},
        {"quote in remark column passes", &dict, row({"t", "m", "\"r\""}), RowCheck::Accept, 0, ""},
        {"single quote passes", &dict, row({"it's", "m'"}), RowCheck::Accept, 0, ""},
        {"remark option: null second passes", &remark, row({"t", QVariant()}), RowCheck::Accept, 0, ""},
        {"remark option: long second passes", &remark, row({"t", QString(300, 'r')}), RowCheck::Accept, 0,
         ""},
        {"remark option: quote refused", &remark, row({"t", "\""}), RowCheck::Ask, 137, "\""},
    };
    for (const auto& k : cases) {
        const RowCheckResult r = checkImportRow(k.row, *k.s);
        EXPECT_EQ(r.check, k.check) << k.name;
        if (k.check == RowCheck::Ask) {
            EXPECT_EQ(r.refusal.textNumber, k.text) << k.name;
            EXPECT_EQ(r.refusal.value, k.value) << k.name;
        }
    }
}

TEST(ImportRun, DictionaryRowsBecomeEntriesWithMeaningPrefixAndAssignments) {
    Collection c;
    ImportRunSettings s = dictionarySettings(c);
    const qint64 noun = c.addAttribute("noun");
    const qint64 law = c.addSubject("law");
    s.assignments.attributeIds = {noun};
    s.assignments.subjectIds = {law};
    ForeignTable source;
    source.columns = {"Term", "Meaning", "Note"};
    source.rows = {row({"  Haus ", " house ", QVariant()}), row({QVariant(), "skipped"}),
                   row({"....Punkt", "dot", " a note "}), row({" 'x", "blank first", QVariant()}),
                   row({"  Haus ", "again", QVariant()})};
    ScriptedHost host;
    const ImportOutcome o = runImport(*c.db, source, s, host);
    EXPECT_EQ(o.end, ImportEnd::Finished);
    EXPECT_EQ(o.total, 5);
    EXPECT_EQ(o.stored, 4);
    EXPECT_TRUE(host.asked.empty());
    EXPECT_EQ(host.rows, (std::vector<qint64>{1, 2, 3, 4, 5}));

    EXPECT_EQ(c.count("SELECT Count(*) FROM Woerterbuch WHERE Begriff = 'Haus'"), 2);
    jet::Recordset rs = c.db->openRecordset(
        "SELECT Woerterbuch.*, Wortbedeutung.Wortbedeutung FROM Woerterbuch INNER JOIN Wortbedeutung ON "
        "Woerterbuch.ID_Woerterbuch = Wortbedeutung.ID_Woerterbuch ORDER BY Woerterbuch.ID_Woerterbuch",
        jet::RecordsetType::Snapshot);
    const struct {
        const char* term;
        const char* prefix;
        const char* sort;
        const char* meta;
        QVariant remark;
    } expected[] = {
        {"Haus", "", "Haus", "//house////Haus", QVariant()},
        {"....Punkt", "...", ".Punkt", "//dot////....Punkt", "a note"},
        {"'x", "", "'x", "//blank first////'x", QVariant()},
    };
    for (const auto& e : expected) {
        ASSERT_FALSE(rs.eof());
        EXPECT_EQ(rs.value("Begriff").toString(), e.term);
        EXPECT_EQ(rs.value("PraefixBegriff").toString(), e.prefix);
        EXPECT_EQ(rs.value("SortBegriff").toString(), e.sort);
        EXPECT_EQ(rs.value("MetaSuche").toString(), e.meta);
        EXPECT_EQ(rs.value("Bemerkung"), e.remark) << e.term;
        EXPECT_EQ(rs.value("ID_Woerterbuch1"), rs.value("ID_Woerterbuch"));
        EXPECT_EQ(rs.value("Ebene").toInt(), 1);
        EXPECT_EQ(rs.value("DatabaseName").toString(), c.path);
        rs.moveNext();
    }
    EXPECT_EQ(c.count("SELECT Count(*) FROM relWoertWKat"), 4);
    EXPECT_EQ(c.count("SELECT Count(*) FROM relWoertSachgebiet"), 4);
    EXPECT_EQ(c.count("SELECT Count(*) FROM WoerterbuchFlat"), 4); // the change-based refresh saw them
}

TEST(ImportRun, StopKeepsEarlierRowsAndSkipsTheFlatRefresh) {
    Collection c;
    ImportRunSettings s = dictionarySettings(c);
    ForeignTable source;
    source.rows = {row({"eins", "one"}), row({"zwei", QVariant()}), row({"drei", "three"})};
    ScriptedHost host;
    host.answer = RowDecision::Stop;
    const ImportOutcome o = runImport(*c.db, source, s, host);
    EXPECT_EQ(o.end, ImportEnd::Stopped);
    EXPECT_EQ(o.total, 3);
    ASSERT_EQ(host.asked.size(), 1u);
    EXPECT_EQ(host.asked[0].textNumber, 140);
    EXPECT_EQ(host.asked[0].value, "zwei");
    EXPECT_EQ(c.count("SELECT Count(*) FROM Woerterbuch"), 1);
    EXPECT_EQ(c.count("SELECT Count(*) FROM WoerterbuchFlat"), 0);

    s.columns.term = -1;
    EXPECT_EQ(runImport(*c.db, source, s, host).end, ImportEnd::NoTermColumn);
    EXPECT_EQ(c.count("SELECT Count(*) FROM Woerterbuch"), 1);
}

TEST(ImportRun, AFailureLeavesTheCollectionAsItWas) {
    Collection c;
    ImportRunSettings s = dictionarySettings(c);
    s.assignments.attributeIds = {4711}; // deleted from the list meanwhile: the relation refuses it
    ForeignTable source;
    source.rows = {row({"eins", "one"}), row({"zwei", "two"})};
    ScriptedHost host;
    EXPECT_THROW(runImport(*c.db, source, s, host), jet::JetError);
    EXPECT_EQ(c.count("SELECT Count(*) FROM Woerterbuch"), 0);
    EXPECT_EQ(c.count("SELECT Count(*) FROM Wortbedeutung"), 0);
    EXPECT_FALSE(c.db->inTransaction());
}

TEST(ImportRun, LinkCollectionWritesUrlsOrRemarks) {
    Collection c;
    ImportRunSettings s = dictionarySettings(c);
    s.kind = CollectionKind::LinkCollection;
    s.option = LinkImportOption::Urls;
    s.columns = {0, 1, -1, -1, 2};
    ForeignTable source;
    source.rows = {row({"Site", " http://a.example ", QVariant()}), row({"Other", "http://b", " note "})};
    ScriptedHost host;
    runImport(*c.db, source, s, host);
    jet::Recordset rs = c.db->openRecordset("SELECT URL, URLName, URLNotiz FROM URL ORDER BY ID_URL",
                                            jet::RecordsetType::Snapshot);
    EXPECT_EQ(rs.value("URL").toString(), "http://a.example");
    EXPECT_EQ(rs.value("URLName").toString(), "");
    EXPECT_EQ(rs.value("URLNotiz").toString(), "");
    rs.moveNext();
    EXPECT_EQ(rs.value("URLNotiz").toString(), "note");
    EXPECT_EQ(c.db->scalar("SELECT MetaSuche FROM Woerterbuch WHERE Begriff = 'Site'").toString(),
              "////Site");

    s.option = LinkImportOption::Remark;
    source.rows = {row({"Plain", " remark "}), row({"Bare", QVariant()})};
    runImport(*c.db, source, s, host);
    EXPECT_EQ(c.count("SELECT Count(*) FROM URL"), 2);
    EXPECT_EQ(c.db->scalar("SELECT Bemerkung FROM Woerterbuch WHERE Begriff = 'Plain'").toString(), "remark");
    EXPECT_TRUE(c.db->scalar("SELECT Bemerkung FROM Woerterbuch WHERE Begriff = 'Bare'").isNull());
}

// Batches of one, two, three and more rows than one statement binds: every entry keeps its own
// meaning or link, whichever batch it falls in.
TEST(ImportRun, EveryBatchSizeWritesEachEntryWithItsOwnMeaningOrLink) {
    ForeignTable source;
    source.rows = {row({"Apfel", "apple", "http://a", "A"}), row({"Birne", "pear", "http://b", "B"}),
                   row({"Citrone", "lemon", "http://c", "C"}), row({"Dattel", "date", "http://d", "D"}),
                   row({"Erdbeere", "strawberry", "http://e", "E"})};
    const QStringList dictionary = {"Apfel apple", "Birne pear", "Citrone lemon", "Dattel date",
                                    "Erdbeere strawberry"};
    const QStringList links = {"Apfel http://a A", "Birne http://b B", "Citrone http://c C",
                               "Dattel http://d D", "Erdbeere http://e E"};
    for (std::size_t batch : {std::size_t(1), std::size_t(2), std::size_t(3), std::size_t(100000)}) {
        Collection dict;
        ImportRunSettings s = dictionarySettings(dict);
        s.columns.remark = -1;
        s.batchSize = batch;
        ScriptedHost host;
        EXPECT_EQ(runImport(*dict.db, source, s, host).stored, 5) << batch;
        QStringList written;
        for (jet::Recordset rs = dict.db->openRecordset(
                 "SELECT Woerterbuch.Begriff, Wortbedeutung.Wortbedeutung FROM Woerterbuch INNER JOIN "
                 "Wortbedeutung ON Woerterbuch.ID_Woerterbuch = Wortbedeutung.ID_Woerterbuch ORDER BY "
                 "Wortbedeutung.ID_Wortbedeutung",
                 jet::RecordsetType::Snapshot);
             !rs.eof(); rs.moveNext())
            written << rs.value(0).toString() + " " + rs.value(1).toString();
        EXPECT_EQ(written.join(" | ").toStdString(), dictionary.join(" | ").toStdString()) << batch;

        Collection link;
        ImportRunSettings l = dictionarySettings(link);
        l.kind = CollectionKind::LinkCollection;
        l.option = LinkImportOption::Urls;
        l.columns = {0, 2, -1, -1, 3};
        l.batchSize = batch;
        EXPECT_EQ(runImport(*link.db, source, l, host).stored, 5) << batch;
        written.clear();
        for (jet::Recordset rs = link.db->openRecordset(
                 "SELECT Woerterbuch.Begriff, URL.URL, URL.URLNotiz FROM Woerterbuch INNER JOIN URL ON "
                 "Woerterbuch.ID_Woerterbuch = URL.ID_Woerterbuch ORDER BY URL.ID_URL",
                 jet::RecordsetType::Snapshot);
             !rs.eof(); rs.moveNext())
            written << rs.value(0).toString() + " " + rs.value(1).toString() + " " + rs.value(2).toString();
        EXPECT_EQ(written.join(" | ").toStdString(), links.join(" | ").toStdString()) << batch;
    }
}

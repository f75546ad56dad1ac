#include "MaintenanceFixture.h"

#include "services/AutoAssignStore.h"
#include "services/ListEditorStore.h"

#include <QFile>

using namespace lexo;
using namespace lexo::services;

namespace {

class ListEditorTest : public fixture::MaintenanceFixture {
protected:
    static std::vector<std::pair<QString, QString>> pairs(MasterList list) {
        std::vector<std::pair<QString, QString>> out;
        for (const auto& r : MasterListStore(db(), list).rows())
            out.emplace_back(r.name, r.abbreviation.toString());
        return out;
    }
};

struct ImportCase {
    QStringList lines;
    std::vector<std::pair<QString, QString>> rows; // by name
    bool failed;
};

TEST_F(ListEditorTest, ImportTakesNameAndAbbreviationPerLine) {
    const QString sixty = QString(60, QLatin1Char('x'));
    const std::vector<ImportCase> cases{
        {{"Substantiv;Subst.", "Verb;", "Adjektiv; "},
         {{"Adjektiv", "Adjektiv"}, {"Substantiv", "Subst."}, {"Verb", "Verb"}},
         false},
        {{"Nomen;N", "Kein Semikolon", "Danach;D"}, {{"Nomen", "N"}}, true},
        {{"Erst;E", "", "Spaeter;S"}, {{"Erst", "E"}}, true},
        {{sixty + ";"}, {{QString(50, QLatin1Char('x')), QString(15, QLatin1Char('x'))}}, false},
        {{"Lang;1234567890123456"}, {}, true},
        {{"Doppelt;D", "Doppelt;D", "mehr;teile;egal"},
         {{"Doppelt", "D"}, {"Doppelt", "D"}, {"mehr", "teile"}},
         false},
    };
    for (const ImportCase& c : cases) {
        db().execute(QStringLiteral("DELETE FROM WSachgebiet"));
        MasterListStore store(db(), MasterList::SubjectAreas);
        const ListImportResult r = importListLines(store, c.lines);
        EXPECT_EQ(r.failed, c.failed) << c.lines.join('|').toStdString();
        EXPECT_EQ(pairs(MasterList::SubjectAreas), c.rows) << c.lines.join('|').toStdString();
    }
}

TEST_F(ListEditorTest, FileNamesAndEncodings) {
    EXPECT_TRUE(isListFileName(QStringLiteral("/a/list.TXT")));
    EXPECT_TRUE(isListFileName(QStringLiteral("/a/list.txt")));
    EXPECT_FALSE(isListFileName(QStringLiteral("/a/list.csv")));

    const QString path = dir_.filePath(QStringLiteral("l.txt"));
    for (const QByteArray& bytes : {QByteArray("Gr\xFC\xDF"
                                               "e;G\r\nZwei;Z\r\n"),
                                    QByteArray("Gr\xC3\xBC\xC3\x9F"
                                               "e;G\nZwei;Z\n")}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        EXPECT_EQ(readListFile(path), (QStringList{QStringLiteral("Grüße;G"), QStringLiteral("Zwei;Z")}));
    }
}

TEST_F(ListEditorTest, EditsAndDeletionWithItsAssignments) {
    MasterListStore store(db(), MasterList::Attributes);
    const auto id = store.add(QStringLiteral("Genus maskulinum"), QString());
    EXPECT_EQ(pairs(MasterList::Attributes),
              (std::vector<std::pair<QString, QString>>{{"Genus maskulinum", "Genus maskulinu"}}));
    store.rename(id, QStringLiteral("Maskulinum"));
    store.setAbbreviation(id, QStringLiteral("m."));
    EXPECT_THROW(store.setAbbreviation(id, QString(16, QLatin1Char('a'))), std::exception);
    EXPECT_EQ(pairs(MasterList::Attributes),
              (std::vector<std::pair<QString, QString>>{{"Maskulinum", "m."}}));

    const auto entry = addEntry(QStringLiteral("Tisch"));
    db().execute(QStringLiteral("INSERT INTO relWoertWKat (ID_Woerterbuch, ID_WKategorie) VALUES (pE, pK)"),
                 {{QStringLiteral("pE"), entry}, {QStringLiteral("pK"), id}});
    store.remove(id);
    EXPECT_TRUE(store.rows().empty());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM relWoertWKat")), 0);
}

TEST_F(ListEditorTest, AutoAssignFlagsAreSetListedAndClearedByKind) {
    const auto a1 = addAttribute(QStringLiteral("b-attr"));
    const auto a2 = addAttribute(QStringLiteral("a-attr"));
    const auto s1 = addSubject(QStringLiteral("subject"));
    AutoAssignStore store(db());
    store.setFlag(MasterList::Attributes, a1, AutoAssignFlag::Entry, true);
    store.setFlag(MasterList::Attributes, a2, AutoAssignFlag::Meaning, true);
    store.setFlag(MasterList::SubjectAreas, s1, AutoAssignFlag::Entry, true);

    const auto rows = store.rows(MasterList::Attributes);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, QStringLiteral("a-attr"));
    EXPECT_TRUE(rows[0].meaning);
    EXPECT_FALSE(rows[0].entry);
    EXPECT_EQ(store.flagged(MasterList::Attributes, AutoAssignFlag::Entry).size(), 1u);
    EXPECT_EQ(store.flagged(MasterList::SubjectAreas, AutoAssignFlag::Entry).size(), 1u);

    store.clearEverywhere(AutoAssignFlag::Entry);
    EXPECT_TRUE(store.flagged(MasterList::Attributes, AutoAssignFlag::Entry).empty());
    EXPECT_TRUE(store.flagged(MasterList::SubjectAreas, AutoAssignFlag::Entry).empty());
    EXPECT_EQ(store.flagged(MasterList::Attributes, AutoAssignFlag::Meaning).size(), 1u);
}

} // namespace

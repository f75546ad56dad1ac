// Runs over further collections that hold the same terms and ids as the open one: each entry of
// each collection is written once, with all its meanings, and its anchor names it alone.
#include "publish/CollectionSource.h"
#include "publish/EntryLoop.h"
#include "publish/PublishRun.h"

#include "../browser/BrowserFixture.h"
#include "filter/QueryRewriter.h"
#include "jet/Database.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace lexo::publish {
namespace {

using browser::testing::addEntry;
using browser::testing::addRow;
using browser::testing::Collection;

// Four entries, two of them with two meanings, one with a sub-entry of two meanings, and a
// cross-reference; the further collection holds the same under the same ids and a meaning
// text of its own, so that the union's order mixes the rows of both files.
void fill(jet::Database& db, const char* dbName, const char* own) {
    const testsupport::Row named{{"DatabaseName", dbName}};
    const qint64 apfel = addEntry(db, QStringLiteral("Apfel"), 0, named);
    const qint64 birne = addEntry(db, QStringLiteral("Birne"), 0, named);
    addEntry(db, QStringLiteral("Citrus"), 0, named);
    addEntry(db, QStringLiteral("Dattel"), 0, named);
    const qint64 baum = addEntry(db, QStringLiteral("Apfelbaum"), apfel, named);
    for (const auto& [entry, text] :
         std::vector<std::pair<qint64, QString>>{{apfel, QStringLiteral("b apple")},
                                                 {apfel, QStringLiteral("d ") + QString::fromLatin1(own)},
                                                 {birne, QStringLiteral("b pear")},
                                                 {birne, QStringLiteral("d ") + QString::fromLatin1(own)},
                                                 {baum, QStringLiteral("b tree")},
                                                 {baum, QStringLiteral("d ") + QString::fromLatin1(own)}})
        addRow(db, "Wortbedeutung", {{"ID_Woerterbuch", entry}, {"Wortbedeutung", text}});
    addRow(db, "Querverweis",
           {{"ID_Woerterbuch", apfel}, {"ID_WoerterbuchQV", birne}, {"Querverweis", "Birne"}});
}

SelectionRequest overFurther(const QStringList& paths, bool filterList = false) {
    filter::FilterContext context;
    context.caller = filter::CallerWindow::Print;
    context.furtherCollections = paths;
    if (filterList)
        context.filter.setChecked(filter::FilterCheck::Remark, true);
    SelectionRequest request;
    request.rewrite = [context](const QString& sql) { return filter::rewriteQuery(sql, context).statement; };
    return request;
}

struct FurtherFixture : ::testing::Test {
    Collection c;
    QTemporaryDir dir;
    QString further;

    void SetUp() override {
        fill(*c.db, "DICT.LXD", "open");
        further = dir.filePath(QStringLiteral("further.lxd"));
        auto db = testsupport::newCollection(further);
        fill(*db, "FURTHER.LXD", "further");
    }

    // Every file of a run, by name.
    std::map<QString, QByteArray> publish(OutputKind mode, const SelectionRequest& request, qint64& entries) {
        QTemporaryDir out;
        RunSettings s;
        s.mode = mode;
        s.outputPath = out.filePath(QStringLiteral("Dict.htm"));
        s.entriesPerPage = 3;
        s.options.enumMeaning = true;
        s.frame.projektTyp = 1;
        s.frame.today = QDate(2026, 12, 27);
        s.texts.crossReferences = QStringLiteral("Querverweise");
        s.web = {browser::LinkStyle::Relative, QStringLiteral("http://a.org"), QStringLiteral("dict.lxd")};
        s.fieldSeparator = QLatin1Char('^');
        s.recordSeparator = QLatin1Char('~');
        s.labelText = [](int n) { return QString::number(n); };
        CollectionSource collections(*c.db, {further});
        entries = runPublication(*c.db, s, request, collections).entries;
        std::map<QString, QByteArray> files;
        for (QDirIterator it(out.path(), {QStringLiteral("*.htm"), QStringLiteral("*.HTM")}, QDir::Files);
             it.hasNext();) {
            QFile f(it.next());
            EXPECT_TRUE(f.open(QIODevice::ReadOnly));
            files[QFileInfo(f).fileName()] = f.readAll();
            if (mode == OutputKind::Xml || mode == OutputKind::Rss) {
                QProcess lint;
                lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), f.fileName()});
                EXPECT_TRUE(lint.waitForFinished(-1)) << "xmllint (libxml2-utils) is needed";
                EXPECT_EQ(lint.exitCode(), 0) << lint.readAllStandardError().toStdString();
            }
        }
        return files;
    }
};

// Each entry of each collection is read once, with every meaning of its own file: the rows of
// equal keys from two files do not split an entry, over the whole union and over a filter's
// list, and each sub-entry keeps both its meanings.
TEST_F(FurtherFixture, EachEntryOfEachCollectionIsReadOnceWithAllItsMeanings) {
    for (const bool filtered : {false, true}) {
        SCOPED_TRACE(filtered);
        // The filter's list of each file holds every entry of it.
        if (filtered) {
            const QString all = QStringLiteral(
                "INSERT INTO FilterSelektion1 (ID_Woerterbuch) SELECT ID_Woerterbuch FROM Woerterbuch");
            c.db->execute(all);
            jet::Database::open(further)->execute(all);
        }
        PrintSelection s = PrintSelectbyLetter(*c.db, overFurther({further}, filtered));
        std::multiset<std::string> entries;
        RunResult result;
        forEachEntry(s, {}, result, {}, [&](const EntryRows& rows, const std::vector<EntryRows>& subs) {
            std::set<std::string> meanings;
            for (const PrintRow& r : rows) {
                EXPECT_EQ(r.id, rows.front().id);
                EXPECT_EQ(r.dbName, rows.front().dbName);
                meanings.insert(r.wortbedeutung.value_or(QString()).toStdString());
            }
            entries.insert(rows.front().dbName.toStdString() + " " + rows.front().begriff->toStdString() +
                           " " + std::to_string(meanings.size()));
            for (const EntryRows& sub : subs) {
                std::set<std::string> subMeanings;
                for (const PrintRow& r : sub)
                    subMeanings.insert(r.wortbedeutung.value_or(QString()).toStdString());
                EXPECT_EQ(subMeanings.size(), 2u) << sub.front().begriff->toStdString();
            }
            EXPECT_EQ(subs.size(), rows.front().begriff == QStringLiteral("Apfel") ? 1u : 0u);
        });
        const std::multiset<std::string> expected{
            "DICT.LXD Apfel 2",    "DICT.LXD Birne 2",    "DICT.LXD Citrus 1",    "DICT.LXD Dattel 1",
            "FURTHER.LXD Apfel 2", "FURTHER.LXD Birne 2", "FURTHER.LXD Citrus 1", "FURTHER.LXD Dattel 1"};
        EXPECT_EQ(entries, expected);
    }
}

// Written, every mode holds eight entries; HTML pages name each entry's anchor once, and a
// cross-reference points at the anchor of its own collection's target.
TEST_F(FurtherFixture, EveryOutputWritesEachEntryOnceWithAnchorsOfItsOwn) {
    const struct {
        OutputKind mode;
        const char* entryMark;
    } cases[] = {{OutputKind::Html, "<A NAME="},
                 {OutputKind::Xml, "<lexomantobject>"},
                 {OutputKind::Rss, "<item>"},
                 {OutputKind::DelimitedText, "^object^"}};
    for (const auto& [mode, mark] : cases) {
        SCOPED_TRACE(int(mode));
        qint64 entries = 0;
        const auto files = publish(mode, overFurther({further}), entries);
        EXPECT_EQ(entries, 8);
        QString all;
        for (const auto& [name, bytes] : files) {
            all += QString::fromUtf8(bytes);
            if (mode != OutputKind::Html)
                continue;
            std::set<QString> anchors;
            static const QRegularExpression anchor(QStringLiteral("<A NAME=\"([^\"]*)\""));
            for (auto it = anchor.globalMatch(QString::fromUtf8(bytes)); it.hasNext();)
                EXPECT_TRUE(anchors.insert(it.next().captured(1)).second) << name.toStdString();
        }
        EXPECT_EQ(all.count(QString::fromLatin1(mark)), 8);
        // Both meanings of each file's two-meaning entries, once each (a feed has no sub-entries).
        const int withOwnMeaning = mode == OutputKind::Rss ? 2 : 3;
        EXPECT_EQ(all.count(QStringLiteral("d open")), withOwnMeaning);
        EXPECT_EQ(all.count(QStringLiteral("d further")), withOwnMeaning);
        EXPECT_EQ(all.count(QStringLiteral("b apple")), 2);
        if (mode == OutputKind::Rss) {
            // A feed reader takes items of one guid for one item.
            std::set<QString> guids;
            static const QRegularExpression guid(QStringLiteral("<guid>([^<]*)</guid>"));
            for (auto it = guid.globalMatch(all); it.hasNext();)
                EXPECT_TRUE(guids.insert(it.next().captured(1)).second);
            EXPECT_EQ(guids.size(), 8u);
        }
        if (mode == OutputKind::Html) {
            std::set<QString> targets;
            static const QRegularExpression link(QStringLiteral("HREF=\"[^\"]*#([^\"]*)\""));
            for (auto it = link.globalMatch(all); it.hasNext();)
                targets.insert(it.next().captured(1));
            EXPECT_EQ(targets.size(), 2u); // Birne of each file
            static const QRegularExpression named(QStringLiteral("<A NAME=\"([^\"]*)\""));
            std::set<QString> anchors;
            for (auto it = named.globalMatch(all); it.hasNext();)
                anchors.insert(it.next().captured(1));
            for (const QString& t : targets)
                EXPECT_TRUE(anchors.count(t)) << t.toStdString();
        }
    }
}

} // namespace
} // namespace lexo::publish

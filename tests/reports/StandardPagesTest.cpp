#include "ReportsFixture.h"

#include "AppSupport.h"

#include "database/flat/FlatTableBuild.h"
#include "reports/ElementFonts.h"
#include "reports/StandardReportRun.h"

#include "report/ReportLayout.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTextStream>

#include <gtest/gtest.h>

#include <algorithm>

using namespace lexo;
using namespace lexo::reports;
using namespace lexo::reports::testing;

namespace {

constexpr int kEntries = 14;

// The element geometry a new collection gets from the resource database's template.
QStringList shippedGeometry() {
    QFile file(QStringLiteral(LEXOMANT_LISTS_SOURCE "/Standardreports.tsv"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QTextStream in(&file);
    in.readLine();
    QStringList values;
    while (!in.atEnd()) {
        const QStringList f = in.readLine().split(u'\t');
        if (f.size() == 4)
            values << f[3];
    }
    return values;
}

// Entries whose every text but the term names its entry as "#k": a meaning or two with
// examples, attributes and subject areas, a long note, cross-references, URLs, a picture.
struct PagesFixture : ::testing::Test {
    Collection c;
    QString media;

    void SetUp() override {
        media = c.dir.filePath("dict");
        QDir().mkpath(media);
        QImage picture(90, 60, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        picture.save(media + "/p.png");
        const qint64 noun =
            addRow(*c.db, "WKategorie", {{"Kategorie", "Substantiv"}, {"Abkuerzung", "subst."}});
        const qint64 rare = addRow(*c.db, "WKategorie", {{"Kategorie", "selten"}, {"Abkuerzung", "selt."}});
        const qint64 bot = addRow(*c.db, "WSachgebiet", {{"Sachgebiet", "Botanik"}, {"Abkuerzung", "bot."}});
        const qint64 tech =
            addRow(*c.db, "WSachgebiet", {{"Sachgebiet", "Technik"}, {"Abkuerzung", "tech."}});
        std::vector<qint64> ids;
        for (int k = 1; k <= kEntries; ++k) {
            const QString m = QStringLiteral("#%1").arg(k, 2, 10, QLatin1Char('0'));
            const qint64 id = addEntry(*c.db, QStringLiteral("Term %1").arg(m));
            ids.push_back(id);
            c.db->execute(
                "PARAMETERS pId Long, pA Text, pB Text, pP Text; UPDATE Woerterbuch SET Aussprache = "
                "pA, Bemerkung = pB, Bild = pP WHERE ID_Woerterbuch = pId",
                jet::Params{{"pId", id},
                            {"pA", QStringLiteral("[pr %1]").arg(m)},
                            {"pB", QStringLiteral("Note %1 ").arg(m).repeated(k % 3 == 0 ? 30 : 1)},
                            {"pP", k % 4 == 1 ? QVariant(QStringLiteral("p.png")) : QVariant()}});
            addRow(*c.db, "relWoertWKat",
                   {{"ID_Woerterbuch", id},
                    {"ID_WKategorie", k % 2 ? noun : rare},
                    {"KategorieWert", QStringLiteral("val %1").arg(m)}});
            addRow(*c.db, "relWoertSachgebiet",
                   {{"ID_Woerterbuch", id}, {"ID_WSachgebiet", k % 3 ? bot : tech}});
            for (const char* part : {"a", "b"}) {
                const qint64 meaning = addMeaning(*c.db, id, QStringLiteral("Mean %1%2").arg(m, part));
                addRow(*c.db, "WortBedBsp",
                       {{"ID_Wortbedeutung", meaning},
                        {"Beispiel", QStringLiteral("Ex %1%2").arg(m, part)},
                        {"Beispieluebersetzung", QStringLiteral("Tr %1%2").arg(m, part)}});
                addRow(*c.db, "relWortbedWKat",
                       {{"ID_Wortbedeutung", meaning},
                        {"ID_WKategorie", rare},
                        {"KategorieWert", QStringLiteral("mv %1").arg(m)}});
                addRow(*c.db, "relWortbedSachgebiet",
                       {{"ID_Wortbedeutung", meaning}, {"ID_Sachgebiet", tech}});
            }
            for (int u = 1; u <= 3; ++u)
                addRow(*c.db, "URL",
                       {{"ID_Woerterbuch", id},
                        {"URLName", QStringLiteral("Link %1.%2").arg(m).arg(u)},
                        {"URL", QStringLiteral("http://site.org/%1/%2").arg(m).arg(u)}});
        }
        for (std::size_t i = 0; i + 1 < ids.size(); ++i)
            addRow(*c.db, "Querverweis",
                   {{"ID_Woerterbuch", ids[i]},
                    {"ID_WoerterbuchQV", ids[i + 1]},
                    {"Querverweis", QStringLiteral("Ziel %1").arg(i + 2)}});
        addRow(*c.db, "Sprache", {{"ProjektTyp", 1}, {"SchriftVon", "Arial"}});
        database::SilentFlatProgress progress;
        database::BuildFlatTables(*c.db, database::FlatBuildMode::Full, progress,
                                  [](const jet::JetError&) {});
        c.db->execute("DELETE FROM StandardReports");
        int n = 0;
        for (const QString& v : shippedGeometry())
            addRow(*c.db, "StandardReports",
                   {{"Objekt", "E"}, {"Eigenschaft", QString::number(++n)}, {"Eigenschaftswert", v.toInt()}});
    }
};

struct Choice {
    std::int16_t kind;
    int reportKind;
    bool subreports;
    bool abbreviations;
    ReportLayoutVariant layout;
};

std::string describe(const Choice& c) {
    return "kind " + std::to_string(c.kind) + " report " + std::to_string(c.reportKind) +
           (c.subreports ? " T" : "") + (c.abbreviations ? " abk" : "") + " layout " +
           std::to_string(int(c.layout));
}

// The entry an item's text names ("#07"), 0 when it names none.
int entryNamed(const QString& text) {
    static const QRegularExpression marker(QStringLiteral("#(\\d\\d)"));
    const QRegularExpressionMatch m = marker.match(text);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

bool inside(const QRect& inner, const QRect& outer) {
    return inner.left() >= outer.left() && inner.top() >= outer.top() &&
           inner.left() + inner.width() <= outer.left() + outer.width() &&
           inner.top() + inner.height() <= outer.top() + outer.height();
}

} // namespace

TEST_F(PagesFixture, EveryStandardReportKeepsEachObjectInItsSectionAndEachRowWithItsEntry) {
    testsupport::ensureApplication("reports_tests");
    std::vector<Choice> choices;
    for (std::int16_t kind : {1, 2})
        for (int report = 0; report < 4; ++report)
            for (bool t : {false, true})
                for (bool abk : {false, true})
                    for (ReportLayoutVariant layout :
                         {ReportLayoutVariant::N, ReportLayoutVariant::B, ReportLayoutVariant::Third})
                        choices.push_back({kind, report, t, abk, layout});
    for (const Choice& choice : choices) {
        SCOPED_TRACE(describe(choice));
        StandardReportSession session; // a first run each time, so the third layout starts afresh
        LoadDruckSchriften(*c.db, session.fonts);
        session.geometry = LoadReportAttributes(*c.db);
        StandardReportState state;
        state.dictionaryKind = choice.kind;
        state.abbreviations = choice.abbreviations;
        state.mediaFolder = media;
        StandardReportOptions options;
        options.reportKind = choice.reportKind;
        options.subreports = choice.subreports;
        options.layout = choice.layout;
        const report::ReportDocument doc = session.run(*c.db, options, state, orderedBySortKey());
        const std::vector<report::LaidOutPage> pages = report::layoutReport(doc);
        const report::PageSetup& page = doc.definition.page;
        const QRect body(page.marginLeft, page.marginTop, page.width - page.marginLeft - page.marginRight,
                         page.height - page.marginTop - page.marginBottom);

        // Reading order: page by page, top to bottom, then left to right.
        std::vector<std::pair<int, const report::LaidOutItem*>> reading;
        for (const report::LaidOutPage& p : pages)
            for (const report::LaidOutItem& item : p.items) {
                EXPECT_TRUE(inside(item.rect, item.sectionBox))
                    << item.section.toStdString() << "/" << item.object.toStdString() << " "
                    << item.text.left(20).toStdString();
                EXPECT_TRUE(inside(item.sectionBox, body)) << item.section.toStdString();
                reading.emplace_back(p.number, &item);
            }
        std::stable_sort(reading.begin(), reading.end(), [](const auto& a, const auto& b) {
            if (a.first != b.first)
                return a.first < b.first;
            if (a.second->rect.top() != b.second->rect.top())
                return a.second->rect.top() < b.second->rect.top();
            return a.second->rect.left() < b.second->rect.left();
        });
        int term = 0;
        int rows = 0;
        for (const auto& [number, item] : reading) {
            if (item->object == QLatin1String("term")) {
                term = entryNamed(item->text);
                continue;
            }
            const int named = entryNamed(item->text);
            if (named == 0)
                continue;
            ++rows;
            EXPECT_EQ(named, term) << "on page " << number << ": " << item->object.toStdString() << " "
                                   << item->text.left(30).toStdString();
        }
        EXPECT_GT(rows, kEntries);
        EXPECT_GT(pages.size(), 1u); // the rows cross page breaks
    }
}

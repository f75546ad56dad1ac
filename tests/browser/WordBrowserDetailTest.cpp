// The detail side of the word browser: its tabs and shortcuts by collection kind, the widths and
// texts of its grids, the current-entry page of a tab never shown, the cross-reference jump, the
// activation, and a jump to an entry that is gone.
#include "Checked.h"
#include "RecordingBrowserHost.h"
#include "WidgetSupport.h"
#include "WordBrowserWindowFixture.h"

#include "Wait.h"
#include "browser/DetailGrids.h"
#include "browser/WordBrowserWindow.h"
#include "shell/ProgramFolders.h"
#include "shell/SharedCodes.h"
#include "shell/window/HiddenButtonSignal.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

using namespace lexo;
using namespace lexo::browser;
using namespace lexo::browser::testing;

namespace {

qint64 idOf(const char* term) {
    return shell::shared()
        .gDB
        ->scalar("PARAMETERS p Text; SELECT ID_Woerterbuch FROM Woerterbuch WHERE Begriff = p", {{"p", term}})
        .toLongLong();
}

// A filter dialog whose reset clears its criteria, as the real one does.
class ResettingHost : public RecordingBrowserHost {
public:
    void resetFilter() override {
        RecordingBrowserHost::resetFilter();
        state = {};
        filterActive = false;
    }
};

// The small collection with a cross-reference from Haus to Baum, in a shown window on Haus.
class DetailWindow : public ::testing::Test {
protected:
    void SetUp() override {
        openSmallCollection(c);
        g.gDB->execute(
            "PARAMETERS pA Long, pB Long; INSERT INTO Querverweis (ID_Woerterbuch, ID_WoerterbuchQV, "
            "Querverweis) VALUES (pA, pB, 'Baum')",
            {{"pA", idOf("Haus")}, {"pB", idOf("Baum")}});
        w = std::make_unique<WordBrowserWindow>(g, host);
        w->resize(1000, 650);
        w->show();
        w->load();
    }
    void TearDown() override {
        w.reset();
        g.gWordRS = {};
        g.gDB.reset();
    }
    void select(const char* term) {
        auto* list = w->findChild<QListView*>("List2");
        for (int row = 0; row < list->model()->rowCount(); ++row)
            if (list->model()->index(row, 0).data().toString().startsWith(QLatin1String(term)))
                list->setCurrentIndex(list->model()->index(row, 0));
        ASSERT_EQ(w->session().entry().woerterbuch.Begriff, term);
    }
    QTableWidget* grid(const char* name) const { return w->findChild<QTableWidget*>(name); }
    QToolButton* shortcut(int n) const { return w->findChild<QToolButton*>(QString("Image%1").arg(n)); }

    Collection c;
    shell::Shared& g = shell::shared();
    ResettingHost host;
    std::unique_ptr<WordBrowserWindow> w;
};

void addCrossReference(const char* from, const char* to, const char* text) {
    shell::shared().gDB->execute(
        "PARAMETERS pA Long, pB Long, pT Text; INSERT INTO Querverweis (ID_Woerterbuch, ID_WoerterbuchQV, "
        "Querverweis) VALUES (pA, pB, pT)",
        {{"pA", idOf(from)}, {"pB", idOf(to)}, {"pT", text}});
}

// One left click on a cross-reference row, with its tab showing.
void clickCrossReference(WordBrowserWindow& w, int row) {
    w.detailTabs()->setCurrentIndex(4);
    auto* refs = w.findChild<QTableWidget*>("MSHFlexGridQuerverweise");
    ASSERT_NE(refs->item(row, kCrossReferenceColumn), nullptr);
    QTest::mouseClick(refs->viewport(), Qt::LeftButton, {},
                      refs->visualItemRect(refs->item(row, kCrossReferenceColumn)).center());
}

TEST_F(DetailWindow, TabsHoldWhatTheirCaptionsSayAndTheShortcutsChooseThem) {
    select("Haus");
    QTabWidget* tabs = w->detailTabs();
    QStringList captions;
    for (int i = 0; i < tabs->count(); ++i)
        captions << tabs->tabText(i);
    EXPECT_EQ(captions, QStringList({"Entry", "Remark", "Picture", "Links", "Cross-references", "Attachments",
                                     "Page"}));
    // The entry tab of an entry with meanings shows its meanings, with its own grids.
    for (const char* name : {"MSHFlexGridKategorien", "MSHFlexGridSachgebiete", "MSHFlexGridWortbedBsp",
                             "MSHFlexGridWortbedWKat", "MSHFlexGridWortbedSachgebiet"})
        EXPECT_TRUE(tabs->widget(0)->isAncestorOf(grid(name))) << name;
    EXPECT_EQ(lexo::testsupport::checked(grid("MSHFlexGridWortbedBsp")->item(0, 0))->text(), "house");
    auto* remark = w->findChild<QLabel*>("Text2");
    EXPECT_TRUE(tabs->widget(1)->isAncestorOf(remark));
    EXPECT_EQ(remark->text(), QString::fromUtf8("Ein Gebäude"));
    EXPECT_TRUE(tabs->widget(2)->isAncestorOf(w->findChild<QLabel*>("Picture2")));
    EXPECT_EQ(tabs->widget(4), grid("MSHFlexGridQuerverweise"));

    // Haus has a remark, links, a cross-reference and an attachment, but no picture.
    const std::vector<bool> shown{true, false, true, true, true};
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(!shortcut(n)->isHidden(), shown[size_t(n - 1)]) << "Image" << n;
    for (int n : {3, 1, 5, 4}) {
        shortcut(n)->click();
        EXPECT_EQ(tabs->currentIndex(), n);
    }
    select("Apfel");
    for (int n = 1; n <= 5; ++n)
        EXPECT_TRUE(shortcut(n)->isHidden()) << "Image" << n;
}

TEST_F(DetailWindow, ADictionaryHasNoLinksTabALinkCollectionNoPronunciationOrMeanings) {
    struct Case {
        std::int16_t kind;
        bool linksTab, quickEntry, pronunciation, meanings;
    };
    for (const Case& k : {Case{1, false, true, true, true}, Case{2, true, false, false, false}}) {
        g.gProjektTyp = k.kind;
        w = std::make_unique<WordBrowserWindow>(g, host);
        w->show();
        w->load();
        QTabWidget* tabs = w->detailTabs();
        for (int tab = 0; tab < tabs->count(); ++tab)
            EXPECT_EQ(tabs->isTabEnabled(tab), tab != 3 || k.linksTab) << "kind " << k.kind << " tab " << tab;
        bool quick = false;
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (b->text() == "Quick entry")
                quick = !b->isHidden();
        EXPECT_EQ(quick, k.quickEntry) << "kind " << k.kind;
        select("Haus");
        QStringList shown;
        for (QLabel* l : tabs->widget(0)->findChildren<QLabel*>())
            if (!l->isHidden())
                shown << l->text();
        EXPECT_EQ(shown.contains("haʊs"), k.pronunciation)
            << "kind " << k.kind << shown.join('|').toStdString();
        for (const char* name :
             {"MSHFlexGridWortbedBsp", "MSHFlexGridWortbedWKat", "MSHFlexGridWortbedSachgebiet"})
            EXPECT_EQ(!grid(name)->isHidden(), k.meanings) << "kind " << k.kind << " " << name;
    }
}

TEST_F(DetailWindow, OneClickOnACrossReferenceResetsFilterAndLettersThenJumps) {
    addCrossReference("Haus", "Dach", "Dach");
    select("Haus");
    // A filter Baum does not pass, a letter and a skip text: all go before the jump.
    host.state.setChecked(filter::FilterCheck::Picture, true);
    host.filterActive = true;
    g.gAllLetters = false;
    g.gFilterBuchstabe1 = "H";
    g.gFilterBuchstabe2 = " ";
    auto* skip = w->findChild<QLineEdit*>("Text3");
    skip->setText("Ha");
    {
        testsupport::MessageAnswerer answerer(QMessageBox::Ok);
        clickCrossReference(*w, 0);
        EXPECT_EQ(answerer.count(), 1);
    }
    EXPECT_TRUE(host.calls.contains("resetFilter"));
    EXPECT_TRUE(g.gAllLetters);
    for (const QString* letter : {&g.gFilterBuchstabe1, &g.gFilterBuchstabe2, &g.gFilterBuchstabe6})
        EXPECT_TRUE(letter->isEmpty());
    EXPECT_TRUE(skip->text().isEmpty());
    EXPECT_EQ(w->session().entry().woerterbuch.Begriff, "Baum");
    EXPECT_EQ(g.gEntryEditMode, shell::EntryEditMode::EditMainEntry);
    EXPECT_EQ(w->detailTabs()->currentIndex(), 6);

    // Without a filter no warning; a sub-entry target is one to edit as such, and the list
    // shows its main entry.
    w->formInit();
    select("Haus");
    {
        testsupport::MessageAnswerer answerer(QMessageBox::Ok);
        clickCrossReference(*w, 1);
        EXPECT_EQ(answerer.count(), 0);
    }
    EXPECT_EQ(g.gEntryEditMode, shell::EntryEditMode::EditSubEntry);
    EXPECT_EQ(w->session().entry().woerterbuch.Begriff, "Haus");
}

TEST_F(DetailWindow, ACrossReferenceToADeletedEntryEndsQuietlyWithTheLettersOff) {
    g.gDB->execute("DELETE FROM Woerterbuch WHERE Begriff = 'Baum'");
    select("Haus");
    g.gAllLetters = false;
    g.gFilterBuchstabe1 = "H";
    auto* skip = w->findChild<QLineEdit*>("Text3");
    skip->setText("Ha");
    testsupport::MessageAnswerer answerer(QMessageBox::No);
    clickCrossReference(*w, 0);
    EXPECT_TRUE(lexo::testsupport::waitFor([&] { return g.gAllLetters && g.gFilterBuchstabe1.isEmpty(); }));
    EXPECT_EQ(answerer.count(), 0);
    EXPECT_TRUE(g.gAllLetters);
    EXPECT_TRUE(g.gFilterBuchstabe1.isEmpty());
    EXPECT_TRUE(skip->text().isEmpty());
    EXPECT_EQ(w->session().entry().woerterbuch.Begriff, "Haus");
    EXPECT_EQ(host.editorRuns, 0);
}

TEST_F(DetailWindow, CellsAndTheRemarkLoseOnlyTheirBlanks) {
    g.gDB->execute("UPDATE Wortbedeutung SET Wortbedeutung = '  house  '");
    g.gDB->execute("UPDATE WortBedBsp SET Beispiel = '	das Haus ', Beispieluebersetzung = '   '");
    addCrossReference("Haus", "Zaun", "   ");
    struct Case {
        const char* remark;
        const char* shown;
    };
    for (const Case& r : {Case{"   ", ""}, Case{"	", "	"}, Case{" Ein Bau ", " Ein Bau "}}) {
        g.gDB->execute("PARAMETERS p Text; UPDATE Woerterbuch SET Bemerkung = p WHERE Begriff = 'Haus'",
                       {{"p", r.remark}});
        select("Apfel");
        select("Haus");
        EXPECT_EQ(lexo::testsupport::checked(w->findChild<QLabel*>("Text2"))->text(), r.shown)
            << "remark '" << r.remark << "'";
        EXPECT_EQ(shortcut(1)->isHidden(), QString(r.shown).isEmpty()) << "remark '" << r.remark << "'";
    }
    QTableWidget* examples = grid("MSHFlexGridWortbedBsp");
    EXPECT_EQ(lexo::testsupport::checked(examples->item(0, 0))->text(), "house");
    EXPECT_EQ(lexo::testsupport::checked(examples->item(0, 1))->text(), "	das Haus");
    EXPECT_EQ(lexo::testsupport::checked(examples->item(0, 2))->text(), "");
    // A cross-reference of blanks is an empty cell (sorted first): clicking it jumps nowhere.
    QTableWidget* refs = grid("MSHFlexGridQuerverweise");
    ASSERT_EQ(refs->rowCount(), 2);
    EXPECT_EQ(lexo::testsupport::checked(refs->item(0, kCrossReferenceColumn))->text(), "");
    EXPECT_EQ(lexo::testsupport::checked(refs->item(1, kCrossReferenceColumn))->text(), "Baum");
    clickCrossReference(*w, 0);
    EXPECT_EQ(w->session().entry().woerterbuch.Begriff, "Haus");
    EXPECT_NE(w->detailTabs()->currentIndex(), 6);
}

TEST_F(DetailWindow, ActivationShowsThePageTabAndEmptiesTermSkipBoxAndLabels) {
    select("Haus");
    auto* skip = w->findChild<QLineEdit*>("Text3");
    skip->setText("Ha");
    const int indicator = host.indicatorShown;
    w->activate();
    EXPECT_EQ(w->detailTabs()->currentIndex(), 6);
    EXPECT_TRUE(skip->text().isEmpty());
    EXPECT_GT(host.indicatorShown, indicator);
    // The term and pronunciation labels are emptied; the entry stays shown on its page.
    for (QLabel* l : w->detailTabs()->widget(0)->findChildren<QLabel*>())
        EXPECT_TRUE(l->text().isEmpty()) << l->text().toStdString();
    EXPECT_EQ(w->session().entry().woerterbuch.Begriff, "Haus");
}

TEST(DetailGridsTest, ColumnWidthsAreWholeTwipsWithHalvesToEven) {
    struct Case {
        double widthTwips;
        int columns;
        std::int64_t column;
    };
    for (const Case& c : {Case{1215, 2, 608}, Case{1225, 2, 612}, Case{1000, 3, 333}, Case{9000, 1, 9000},
                          Case{3, 2, 2}, Case{1, 2, 0}})
        EXPECT_EQ(evenColumnTwips(c.widthTwips, c.columns), c.column) << c.widthTwips << "/" << c.columns;
    // 96 dpi: 15 twips a pixel. 81 px are 1215 twips: two columns of 608 twips, 41 px each.
    EXPECT_EQ(detailColumnWidthPx(81, 2, 96), 41);
    EXPECT_EQ(detailColumnWidthPx(200, 3, 96), 67);
}

TEST_F(DetailWindow, GridColumnsShareTheGridsWholeWidthAndCrossReferencesFollowTheTab) {
    select("Haus");
    for (const auto& [name, columns] :
         std::vector<std::pair<const char*, int>>{{"MSHFlexGridKategorien", 2},
                                                  {"MSHFlexGridSachgebiete", 1},
                                                  {"MSHFlexGridWortbedBsp", 3},
                                                  {"MSHFlexGridWortbedWKat", 3},
                                                  {"MSHFlexGridWortbedSachgebiet", 2}}) {
        QTableWidget* g = grid(name);
        ASSERT_EQ(g->columnCount(), columns) << name;
        EXPECT_FALSE(g->horizontalHeader()->stretchLastSection()) << name;
        for (int col = 0; col < columns; ++col)
            EXPECT_EQ(g->columnWidth(col), detailColumnWidthPx(g->width(), columns, g->logicalDpiX()))
                << name << " column " << col;
    }
    QTableWidget* refs = grid("MSHFlexGridQuerverweise");
    w->detailTabs()->setCurrentIndex(4);
    ASSERT_EQ(refs->columnCount(), 2);
    EXPECT_EQ(refs->horizontalHeaderItem(kCrossReferenceColumn)->text(), "Cross-references");
    EXPECT_EQ(lexo::testsupport::checked(refs->item(0, kCrossReferenceColumn))->text(), "Baum");
    EXPECT_EQ(refs->columnWidth(kCrossReferenceColumn),
              detailColumnWidthPx(refs->width(), 1, refs->logicalDpiX()));
    const int before = refs->width();
    w->resize(1300, 650);
    ASSERT_TRUE(lexo::testsupport::waitFor([&] {
        return refs->width() != before && refs->columnWidth(kCrossReferenceColumn) ==
                                              detailColumnWidthPx(refs->width(), 1, refs->logicalDpiX());
    }));
    EXPECT_EQ(refs->columnWidth(kCrossReferenceColumn),
              detailColumnWidthPx(refs->width(), 1, refs->logicalDpiX()));
}

TEST_F(DetailWindow, GridsOfAHiddenEntryTabTakeTheWidthItsLayoutGives) {
    w->activate();
    ASSERT_EQ(w->detailTabs()->currentIndex(), 6);
    w->resize(1400, 650);
    select("Haus");
    w->detailTabs()->setCurrentIndex(0);
    const std::vector<std::pair<const char*, int>> grids{
        {"MSHFlexGridKategorien", 2}, {"MSHFlexGridWortbedBsp", 3}, {"MSHFlexGridWortbedSachgebiet", 2}};
    const auto laidOut = [&] {
        return std::all_of(grids.begin(), grids.end(), [&](const auto& named) {
            const QTableWidget* g = grid(named.first);
            return g->columnWidth(0) == detailColumnWidthPx(g->width(), named.second, g->logicalDpiX());
        });
    };
    EXPECT_TRUE(lexo::testsupport::waitFor(laidOut));
    for (const auto& [name, columns] : grids) {
        QTableWidget* g = grid(name);
        EXPECT_EQ(g->columnWidth(0), detailColumnWidthPx(g->width(), columns, g->logicalDpiX())) << name;
    }
}

QString pageText(const QString& folder) {
    QFile f(folder + "CurrentEntry.HTM");
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TEST_F(DetailWindow, ThePageOfATabNeverShownTakesTheWidthItsLayoutGives) {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(g.gMediaFolder + "p.jpg", "JPG"));
    g.gDB->execute("UPDATE Woerterbuch SET Bild = 'p.jpg' WHERE Begriff = 'Zaun'");
    ASSERT_EQ(w->detailTabs()->currentIndex(), 0);
    select("Zaun");
    const int laidOut = w->detailTabs()->currentWidget()->width();
    ASSERT_GT(laidOut, 300);
    const QString width = " " + QString::number(laidOut / 1.3, 'g', 15) + ">";
    EXPECT_TRUE(pageText(g.gMediaFolder).contains("width=" + width))
        << pageText(g.gMediaFolder).toStdString();
}

TEST_F(DetailWindow, AJumpToAMissingEntryIsLoggedAndOnlyTheSkipBoxOffersANewEntry) {
    QTemporaryDir config;
    const QString configBefore = g.gAppConfigPath;
    g.gAppConfigPath = config.path();
    {
        testsupport::MessageAnswerer answerer(QMessageBox::No);
        g.gWortID = 9999;
        ASSERT_TRUE(shell::window::sendHiddenButtonSignal(w.get(), shell::window::HiddenButton::JumpToEntry,
                                                          shell::window::MouseCode::RightDown));
        ASSERT_EQ(answerer.count(), 1);
        EXPECT_TRUE(answerer.texts().value(0).contains("9999")) << answerer.texts().value(0).toStdString();
    }
    g.gAppConfigPath = configBefore;
    QFile log(shell::errorLogPath(config.path()));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString logged = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(logged.contains("9999") && logged.contains("frmWoerter")) << logged.toStdString();
    EXPECT_EQ(host.editorRuns, 0);

    auto* skip = w->findChild<QLineEdit*>("Text3");
    skip->setText("Nirgends");
    testsupport::MessageAnswerer answerer(QMessageBox::No);
    QTest::keyClick(skip, Qt::Key_Return);
    ASSERT_EQ(answerer.count(), 1);
    EXPECT_TRUE(answerer.texts().value(0).contains("'Nirgends'")) << answerer.texts().value(0).toStdString();
    EXPECT_EQ(host.editorRuns, 0);
}

} // namespace

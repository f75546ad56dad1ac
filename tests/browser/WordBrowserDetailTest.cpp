// The detail side of the word browser: its tabs and shortcuts, the widths of its grids, the
// current-entry page of a tab never shown, and a jump to an entry that is gone.
#include "RecordingBrowserHost.h"
#include "WidgetSupport.h"
#include "WordBrowserWindowFixture.h"

#include "browser/DetailGrids.h"
#include "browser/WordBrowserWindow.h"
#include "shell/ProgramFolders.h"
#include "shell/window/HiddenButtonSignal.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace lexo;
using namespace lexo::browser;
using namespace lexo::browser::testing;

namespace {

qint64 idOf(const char* term) {
    return shell::shared()
        .gDB->scalar("PARAMETERS p Text; SELECT ID_Woerterbuch FROM Woerterbuch WHERE Begriff = p", {{"p", term}})
        .toLongLong();
}

// The small collection with a cross-reference from Haus to Baum, in a shown window on Haus.
class DetailWindow : public ::testing::Test {
protected:
    void SetUp() override {
        openSmallCollection(c);
        g.gDB->execute("PARAMETERS pA Long, pB Long; INSERT INTO Querverweis (ID_Woerterbuch, ID_WoerterbuchQV, "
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
    RecordingBrowserHost host;
    std::unique_ptr<WordBrowserWindow> w;
};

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
    EXPECT_EQ(grid("MSHFlexGridWortbedBsp")->item(0, 0)->text(), "house");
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
    for (const auto& [name, columns] : std::vector<std::pair<const char*, int>>{
             {"MSHFlexGridKategorien", 2}, {"MSHFlexGridSachgebiete", 1}, {"MSHFlexGridWortbedBsp", 3},
             {"MSHFlexGridWortbedWKat", 3}, {"MSHFlexGridWortbedSachgebiet", 2}}) {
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
    EXPECT_EQ(refs->item(0, kCrossReferenceColumn)->text(), "Baum");
    EXPECT_EQ(refs->columnWidth(kCrossReferenceColumn), detailColumnWidthPx(refs->width(), 1, refs->logicalDpiX()));
    const int before = refs->width();
    w->resize(1300, 650);
    QTest::qWait(50);
    ASSERT_NE(refs->width(), before);
    EXPECT_EQ(refs->columnWidth(kCrossReferenceColumn), detailColumnWidthPx(refs->width(), 1, refs->logicalDpiX()));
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
    EXPECT_TRUE(pageText(g.gMediaFolder).contains("width=" + width)) << pageText(g.gMediaFolder).toStdString();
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

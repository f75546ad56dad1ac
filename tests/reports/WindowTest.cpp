#include "ReportsFixture.h"

#include "AppSupport.h"

#include "reports/ProdReportsWindow.h"
#include "reports/RegisterReportCommands.h"
#include "reports/ReportAttributesDialog.h"
#include "reports/StandardReportsWindow.h"
#include "reports/StatistWindow.h"

#include "report/ReportPreview.h"
#include "shell/Shared.h"
#include "shell/window/MainWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace lexo;
using namespace lexo::reports;
using namespace lexo::reports::testing;

namespace {

// Answers every message box that opens while it lives; counts them.
struct MessageAnswerer {
    QTimer timer;
    int answered = 0;
    MessageAnswerer() {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ++answered;
                box->accept();
            }
        });
        timer.start(10);
    }
};

// The collection handed to the shared state for the length of a test.
struct WindowFixture : ::testing::Test {
    Collection c;
    shell::Shared& g = shell::shared();

    void SetUp() override {
        testsupport::ensureApplication("reports_tests");
        const qint64 a = addEntry(*c.db, "Apfel");
        addMeaning(*c.db, a, "apple");
        addEntry(*c.db, "Baum");
        g.gDBPath = c.path;
        g.gDB = std::move(c.db);
        g.gProjektTyp = 1;
        g.gEinzelBegriff = false;
        g.gOpenDBCount = 1;
    }
    void TearDown() override {
        c.db = std::move(g.gDB);
        g.gEinzelBegriff = false;
    }
};

} // namespace

TEST_F(WindowFixture, LoadOfADictionaryAndOfALinkCollection) {
    for (std::int16_t kind : {1, 2}) {
        g.gProjektTyp = kind;
        StandardReportsWindow w({});
        w.show();
        w.load();
        EXPECT_EQ(w.scaleBox()->currentText(), "30");
        EXPECT_EQ(w.tabs()->currentIndex(), 0);
        EXPECT_TRUE(w.kind(0)->isChecked());
        EXPECT_FALSE(w.layoutChoice(2)->isVisible());
        const std::vector<int> hidden = kind == 1 ? std::vector<int>{10} : std::vector<int>{1, 6, 7, 8, 9};
        for (int i = 0; i < 12; ++i) {
            const bool off = std::find(hidden.begin(), hidden.end(), i) != hidden.end();
            EXPECT_EQ(w.part(i)->isVisible(), !off) << kind << " part " << i;
            EXPECT_EQ(w.part(i)->isChecked(), !off) << kind << " part " << i;
        }
        const StandardReportOptions o = w.options();
        EXPECT_TRUE(o.pageHeader);
        EXPECT_FALSE(o.subreports);
        EXPECT_FALSE(o.newPageAfterGroup);
    }
}

TEST_F(WindowFixture, SingleEntryRunsAtLoadAndOpensOnTheReport) {
    g.gEinzelBegriff = true;
    g.gShownWortID = 2;
    StandardReportsWindow w({});
    w.show();
    w.load();
    EXPECT_FALSE(w.kind(0)->isVisible());
    EXPECT_EQ(w.tabs()->currentIndex(), 1);
    ASSERT_EQ(w.preview()->pages().size(), 1u);
    EXPECT_EQ(w.preview()->zoom(), 85);
    w.close();
    EXPECT_FALSE(g.gEinzelBegriff);
}

TEST_F(WindowFixture, ThePictureScaleBoxWarnsOnKeysThatAreNoDigits) {
    StandardReportsWindow w({});
    w.show();
    w.load();
    QLineEdit* edit = w.scaleBox()->lineEdit();
    MessageAnswerer answers;
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(answers.answered, 0);
    QTest::keyClick(edit, Qt::Key_Left);
    EXPECT_EQ(answers.answered, 1);
    EXPECT_EQ(w.scaleBox()->currentText(), "10");
    w.scaleBox()->setEditText("1000");
    edit->end(false);
    QTest::keyClick(edit, Qt::Key_5);
    EXPECT_EQ(answers.answered, 2);
    EXPECT_EQ(w.scaleBox()->currentText(), "5"); // emptied, then the key itself
}

// Keys and pastes as they reach the combo box itself (not its line edit): each meets the rule,
// and a refused key leaves the reset text alone, so a run never meets a scale that is no number.
TEST_F(WindowFixture, ThePictureScaleRuleHoldsForKeysAndPastesOnTheBox) {
    StandardReportsWindow w({});
    w.show();
    w.load();
    QComboBox* box = w.scaleBox();
    struct Case {
        const char* start;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* clipboard;
        const char* shown;
        int warnings;
    };
    const Case cases[] = {
        {"30", Qt::Key_A, Qt::NoModifier, nullptr, "10", 1},
        {"30", Qt::Key_5, Qt::NoModifier, nullptr, "305", 0},
        {"1000", Qt::Key_5, Qt::NoModifier, nullptr, "5", 1},
        {"30", Qt::Key_Return, Qt::NoModifier, nullptr, "30", 0},
        {"30", Qt::Key_Backspace, Qt::NoModifier, nullptr, "10", 1},
        {"30", Qt::Key_Shift, Qt::ShiftModifier, nullptr, "30", 0},
        {"30", Qt::Key_V, Qt::ControlModifier, "abc", "10", 1},
        {"30", Qt::Key_V, Qt::ControlModifier, "25", "3025", 0},
        {"300", Qt::Key_V, Qt::ControlModifier, "25", "25", 1},
    };
    for (const Case& c : cases) {
        MessageAnswerer answers;
        box->setEditText(QString::fromLatin1(c.start));
        if (c.clipboard)
            QApplication::clipboard()->setText(QString::fromLatin1(c.clipboard));
        QTest::keyClick(box, c.key, c.modifiers);
        EXPECT_EQ(box->currentText(), QString::fromLatin1(c.shown)) << c.start << " key " << c.key;
        EXPECT_EQ(answers.answered, c.warnings) << c.start << " key " << c.key;
    }
    // A paste by mouse or menu goes round the keys: the box still holds digits only.
    box->setEditText("30");
    QApplication::clipboard()->setText("x");
    box->lineEdit()->paste();
    EXPECT_EQ(box->currentText(), "30");
}

TEST_F(WindowFixture, TheGeometryDialogEditsOneElement) {
    g.gDB->execute("UPDATE StandardReports SET Eigenschaftswert = 26 WHERE ID_StandardReports = 26");
    g.gActionCode = 10; // the picture: element 13
    ReportAttributesDialog d;
    EXPECT_EQ(d.box(0)->text(), "13");
    EXPECT_EQ(d.box(1)->text(), "26");
    EXPECT_FALSE(d.box(2)->isEnabled());
    EXPECT_FALSE(d.box(3)->isEnabled());
    d.box(0)->clear();
    QTest::keyClicks(d.box(0), "a1.5-");
    EXPECT_EQ(d.box(0)->text(), "15");
    d.box(1)->clear();
    d.save();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(
        g.gDB->scalar("SELECT Eigenschaftswert FROM StandardReports WHERE ID_StandardReports = 13").toInt(),
        15);
    EXPECT_EQ(
        g.gDB->scalar("SELECT Eigenschaftswert FROM StandardReports WHERE ID_StandardReports = 26").toInt(),
        26);
}

TEST_F(WindowFixture, TheFourWindowsAreRegistered) {
    shell::window::MainWindow window;
    registerReportCommands(window);
    for (const char* name : {"frmStandardReports", "frmStatist", "frmProdReports", "frmReportAttributes"})
        EXPECT_TRUE(window.registry().has(QString::fromLatin1(name))) << name;
    window.registry().call("frmStandardReports");
    window.registry().call("frmStandardReports"); // the open one comes to the front
    EXPECT_EQ(window.findChildren<StandardReportsWindow*>().size(), 1);
}

TEST_F(WindowFixture, TheStatisticCountsAllLettersOrOneLetter) {
    StatistWindow w({});
    EXPECT_EQ(w.letterButton(1)->text(), "A");
    EXPECT_EQ(w.letterButton(26)->text(), "Z");
    EXPECT_EQ(w.counts().atLoad, 2);
    w.allLetters();
    EXPECT_TRUE(g.gAllLetters);
    EXPECT_EQ(w.counts().firstLevel, 2);
    EXPECT_EQ(w.lines().filter("<220>").size() + w.lines().filter(QString(10, u' ') + "B' ").size(), 0);
    w.letter(2);
    EXPECT_FALSE(g.gAllLetters);
    EXPECT_EQ(g.gFilterBuchstabe1, "B");
    EXPECT_EQ(w.counts().firstLevel, 1);
    EXPECT_EQ(w.counts().all, 1);
    EXPECT_EQ(w.lines().filter("B' ").size(), 2); // the letter line after each of the two counts
    g.gAllLetters = true;
}

TEST_F(WindowFixture, TheProductivityWindowOpensOnMonthsOfCreationAndShowsItsRun) {
    QTemporaryDir program;
    QDir(program.path()).mkpath("reports");
    ASSERT_TRUE(QFile::copy(QStringLiteral(LEXOMANT_REPORTS_SOURCE "/lexomantproductivity1.rpt"),
                            program.filePath("reports/lexomantproductivity1.rpt")));
    g.gAppPath = program.path();
    ProdReportsWindow w({});
    EXPECT_EQ(w.period(), Period::Month);
    EXPECT_EQ(w.timeStamp(), TimeStamp::Created);
    EXPECT_EQ(w.tabs()->currentIndex(), 0);
    w.periodChoice(4)->setChecked(true);
    w.runReport();
    EXPECT_EQ(w.period(), Period::Year);
    EXPECT_EQ(w.tabs()->currentIndex(), 1);
    EXPECT_EQ(w.preview()->pages().size(), 1u);
    g.gAppPath.clear();
}

TEST_F(WindowFixture, TheFilterButtonRefusesAndTheConfigurationReloadsTheGeometry) {
    ReportHooks hooks;
    int configurations = 0;
    hooks.showConfig = [&] {
        ++configurations;
        g.gDB->execute("UPDATE StandardReports SET Eigenschaftswert = 77 WHERE ID_StandardReports = 1");
    };
    StandardReportsWindow w(hooks);
    w.show();
    w.load();
    MessageAnswerer answers;
    for (const auto& [open, single] : {std::pair{2, false}, std::pair{2, true}, std::pair{1, true}}) {
        g.gOpenDBCount = std::int16_t(open);
        g.gEinzelBegriff = single;
        const int before = answers.answered;
        w.openFilter();
        EXPECT_EQ(answers.answered, before + 1) << open << single; // 150 with several files, else 154
    }
    g.gOpenDBCount = 1;
    g.gEinzelBegriff = false;
    w.openConfiguration();
    EXPECT_EQ(configurations, 1);
    EXPECT_EQ(w.session().geometry.value(0), "77");
}

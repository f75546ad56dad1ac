#include "Checked.h"
#include "MaintenanceFixture.h"
#include "WindowSupport.h"

#include "services/AutoAssignWindow.h"
#include "services/CrossLinkQuestion.h"
#include "services/CrossReferenceWindow.h"
#include "services/DoubleEntriesWindow.h"
#include "services/ListEditorWindow.h"
#include "services/MaintenanceCommands.h"

#include "shell/window/MainWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

using namespace lexo;
using namespace lexo::services;
using fixture::MessageAnswerer;
namespace CrossLinkAnswer = lexo::shell::CrossLinkAnswer;

namespace {

class MaintenanceWindowTest : public fixture::MaintenanceFixture {
protected:
    void SetUp() override {
        fixture::app();
        MaintenanceFixture::SetUp();
    }
};

// Each answer button closes the question and leaves its value; the frame's close counts as skip.
TEST_F(MaintenanceWindowTest, QuestionButtonsLeaveTheirAnswer) {
    g().gMarkText = QStringLiteral("Haus");
    g().gCrossLinkOwnerTerm = QStringLiteral("Dach");
    g().gCrossLinkTargetTerm = QStringLiteral("Haus");
    for (const std::int16_t answer :
         {CrossLinkAnswer::Add, CrossLinkAnswer::AddAll, CrossLinkAnswer::Skip, CrossLinkAnswer::Cancel}) {
        g().gCrossLinkAnswer = CrossLinkAnswer::None;
        CrossLinkQuestionDialog dialog;
        EXPECT_EQ(dialog.questionLabel()->text(), QStringLiteral("L392HausL482DachL483HausL484DachL394"));
        dialog.show();
        dialog.button(answer)->click();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(g().gCrossLinkAnswer, answer);
    }
    g().gCrossLinkAnswer = CrossLinkAnswer::Add;
    CrossLinkQuestionDialog dialog;
    dialog.show();
    dialog.reject();
    EXPECT_EQ(g().gCrossLinkAnswer, CrossLinkAnswer::Skip);
}

TEST_F(MaintenanceWindowTest, CrossReferenceWindowOptionsAndStartChecks) {
    {
        g().gProjektTyp = shell::DictionaryKind::LinkCollection;
        CrossReferenceWindow links;
        links.show();
        EXPECT_FALSE(links.check(2)->isVisible());
        EXPECT_FALSE(links.check(5)->isVisible());
        EXPECT_TRUE(links.check(3)->isVisible());
        g().gProjektTyp = shell::DictionaryKind::Dictionary;
    }
    CrossReferenceWindow w;
    w.show();
    EXPECT_TRUE(w.check(5)->isChecked());
    EXPECT_FALSE(w.check(3)->isVisible());

    w.stemLengthBox()->clear();
    QTest::keyClicks(w.stemLengthBox(), QStringLiteral("a7"));
    EXPECT_EQ(w.stemLengthBox()->text(), QStringLiteral("7"));
    w.check(11)->setChecked(true);
    EXPECT_EQ(w.stemLengthBox()->text(), QStringLiteral("5"));
    EXPECT_FALSE(w.stemLengthBox()->isEnabled());
    w.termBox()->setText(QStringLiteral("   "));
    {
        MessageAnswerer answers({QMessageBox::Ok});
        w.start();
        EXPECT_EQ(answers.texts(), QStringList{QStringLiteral("D206")});
    }
    w.check(11)->setChecked(false);
    EXPECT_TRUE(w.termBox()->text().isEmpty());
    w.stemStartBox()->setText(QStringLiteral("0"));
    {
        MessageAnswerer answers({QMessageBox::Ok});
        w.start();
        EXPECT_EQ(answers.texts(), QStringList{QStringLiteral("D102")});
    }
    w.stemStartBox()->setText(QStringLiteral("1"));
    addEntry(QStringLiteral("water"));
    addEntry(QStringLiteral("river"), 0, QStringLiteral("water"));
    {
        MessageAnswerer answers({QMessageBox::No});
        w.start();
        EXPECT_EQ(answers.texts(), QStringList{QStringLiteral("D117")});
    }
    EXPECT_TRUE(w.isVisible()) << "No keeps the window open";
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Querverweis")), 0);

    // Yes runs the builder; the question is answered with add, the end is reported, and the
    // window closes.
    QTimer question;
    int asked = 0;
    QObject::connect(&question, &QTimer::timeout, [&asked] {
        if (auto* q = qobject_cast<CrossLinkQuestionDialog*>(QApplication::activeModalWidget())) {
            ++asked;
            q->button(CrossLinkAnswer::Add)->click();
        }
    });
    question.start(10);
    {
        MessageAnswerer answers({QMessageBox::Yes, QMessageBox::Ok});
        w.start();
        EXPECT_EQ(answers.texts(), (QStringList{QStringLiteral("D117"), QStringLiteral("D92")}));
    }
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Querverweis")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM WoerterbuchFlat WHERE Querverweise = 'water'")), 1);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(MaintenanceWindowTest, DoubleWindowListsShowsAndWritesThroughTheListedRow) {
    addEntry(QStringLiteral("Bank"));
    const auto second = addEntry(QStringLiteral("bank"));
    const auto parent = addEntry(QStringLiteral("Bankett"));
    const auto sub = addEntry(QStringLiteral("Bankett"), parent, {}, QStringLiteral("bankett 2"));
    int jumps = 0;
    DoubleEntriesWindow w(nullptr, [&jumps] {
        ++jumps;
        return true;
    });
    w.show();
    w.search();
    ASSERT_EQ(w.list()->count(), 2);
    EXPECT_TRUE(w.listingButton()->isEnabled());
    w.list()->setCurrentRow(1);
    emit w.list()->itemClicked(w.list()->item(1));
    EXPECT_EQ(g().gWortID, sub);
    EXPECT_EQ(g().gEntryEditMode, shell::EntryEditMode::EditSubEntry);
    emit w.list()->itemClicked(w.list()->item(0));
    EXPECT_EQ(g().gWortID, second);
    EXPECT_EQ(g().gEntryEditMode, shell::EntryEditMode::EditMainEntry);
    w.showButton()->click();
    EXPECT_EQ(jumps, 1);
    EXPECT_FALSE(w.isVisible());

    w.show();
    w.matchCaseBox()->setChecked(true);
    w.firstCharactersOption()->setChecked(true);
    w.countBox()->setText(QStringLiteral("00"));
    MessageAnswerer answers({QMessageBox::Ok});
    w.search();
    w.countBox()->setText(QStringLiteral("9"));
    w.search();
    EXPECT_EQ(answers.texts(), QStringList{QStringLiteral("D138")});
    ASSERT_EQ(w.list()->count(), 1) << "with case, only the two Bankett rows are doubles";
    EXPECT_EQ(lexo::testsupport::checked(w.list()->item(0))->text(), QStringLiteral("Bankett"));
    db().execute(QStringLiteral("DELETE FROM Woerterbuch WHERE ID_Woerterbuch = pS"),
                 {{QStringLiteral("pS"), sub}});
    w.search();
    EXPECT_EQ(answers.texts(), (QStringList{QStringLiteral("D138"), QStringLiteral("D51")}));
    EXPECT_EQ(w.list()->count(), 0);
}

TEST_F(MaintenanceWindowTest, ListEditorGridWritesThroughAndAsksBeforeDeleting) {
    addSubject(QStringLiteral("Bau"));
    int refills = 0;
    ListEditorWindow w(db(), MasterList::SubjectAreas, nullptr, [&refills] { ++refills; });
    w.show();
    QTableWidget* grid = w.grid();
    ASSERT_EQ(grid->rowCount(), 2) << "one row and the new-row line";

    lexo::testsupport::checked(grid->item(1, 0))->setText(QStringLiteral("Landwirtschaft und Forsten"));
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(value(QStringLiteral(
                  "SELECT Abkuerzung FROM WSachgebiet WHERE Sachgebiet = 'Landwirtschaft und Forsten'")),
              QStringLiteral("Landwirtschaft "));

    {
        MessageAnswerer answers({QMessageBox::No});
        lexo::testsupport::checked(grid->item(0, 0))->setText(QString());
        EXPECT_EQ(answers.texts(), QStringList{QStringLiteral("D121")});
    }
    EXPECT_EQ(lexo::testsupport::checked(grid->item(0, 0))->text(), QStringLiteral("Bau"));
    {
        MessageAnswerer answers({QMessageBox::Ok});
        lexo::testsupport::checked(grid->item(0, 1))->setText(QString(16, QLatin1Char('a')));
        EXPECT_EQ(answers.texts(), QStringList{QStringLiteral("D193")});
    }
    EXPECT_EQ(value(QStringLiteral("SELECT Abkuerzung FROM WSachgebiet WHERE Sachgebiet = 'Bau'")),
              QStringLiteral("Bau"));
    // Blanks only delete the row as an empty name does: only after a Yes.
    {
        MessageAnswerer answers({QMessageBox::No});
        lexo::testsupport::checked(grid->item(0, 0))->setText(QStringLiteral("  "));
        EXPECT_EQ(answers.texts(), QStringList{QStringLiteral("D121")});
    }
    EXPECT_EQ(lexo::testsupport::checked(grid->item(0, 0))->text(), QStringLiteral("Bau"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM WSachgebiet")), 2);
    {
        MessageAnswerer answers({QMessageBox::Yes});
        lexo::testsupport::checked(grid->item(0, 0))->setText(QStringLiteral("  "));
    }
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM WSachgebiet")), 1);

    w.nameBox()->setText(QStringLiteral("Verkehr"));
    w.addButton()->click();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM WSachgebiet WHERE Abkuerzung = 'Verkehr'")), 1);

    w.fileBox()->setText(dir_.filePath(QStringLiteral("list.csv")));
    {
        MessageAnswerer answers({QMessageBox::Ok});
        w.addFile();
        EXPECT_EQ(answers.texts(), QStringList{QStringLiteral("D215\r\nD216")});
    }
    w.closeWithRefill();
    EXPECT_EQ(refills, 1);
}

TEST_F(MaintenanceWindowTest, AutoAssignWindowTicksListsAndClears) {
    addAttribute(QStringLiteral("b"));
    const auto a = addAttribute(QStringLiteral("a"));
    const auto s = addSubject(QStringLiteral("s"));
    db().execute(
        QStringLiteral("UPDATE WSachgebiet SET AutoZuordnungZuWortbedeutung = TRUE WHERE ID_Sachgebiet = pS"),
        {{QStringLiteral("pS"), s}});
    AutoAssignWindow w(db());
    w.show();
    EXPECT_EQ(w.pickList(MasterList::Attributes)->currentItem()->text(), QStringLiteral("a"));
    w.flagBox(MasterList::Attributes, AutoAssignFlag::Entry)->setChecked(true);
    EXPECT_TRUE(
        value(QStringLiteral("SELECT AutoZuordnungZuBegriff FROM WKategorie WHERE ID_WKategorie = pA"),
              {{QStringLiteral("pA"), a}})
            .toBool());
    w.pickList(MasterList::Attributes)->setCurrentRow(1);
    EXPECT_FALSE(w.flagBox(MasterList::Attributes, AutoAssignFlag::Entry)->isChecked());
    w.tabs()->setCurrentIndex(1);
    EXPECT_EQ(w.overview(MasterList::Attributes, AutoAssignFlag::Entry)->count(), 1);
    EXPECT_EQ(w.overview(MasterList::SubjectAreas, AutoAssignFlag::Meaning)->count(), 1);

    w.clearFlag(AutoAssignFlag::Entry);
    EXPECT_EQ(w.overview(MasterList::Attributes, AutoAssignFlag::Entry)->count(), 0);
    EXPECT_EQ(w.overview(MasterList::SubjectAreas, AutoAssignFlag::Meaning)->count(), 1);
}

// The modeless windows are opened once through the main window's registry.
TEST_F(MaintenanceWindowTest, RegisteredWindowsOpenOnce) {
    shell::window::MainWindow main;
    registerMaintenanceCommands(main);
    for (const char* name : {"frmNewKateg", "frmAutokat", "frmQuerverweise", "frmDoubles"})
        EXPECT_TRUE(main.registry().has(QString::fromLatin1(name))) << name;
    for (const char* name : {"frmQuerverweise", "frmDoubles"}) {
        main.registry().call(QString::fromLatin1(name));
        main.registry().call(QString::fromLatin1(name));
        EXPECT_EQ(main.findChildren<QDialog*>(QString::fromLatin1(name)).size(), 1) << name;
    }
    for (QDialog* d : main.findChildren<QDialog*>())
        d->close();
    QApplication::processEvents();
}

} // namespace

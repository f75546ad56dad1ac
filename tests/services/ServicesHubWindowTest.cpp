#include "ServicesHubFixture.h"

#include "services/AssignmentRemovalWindow.h"
#include "services/EntryDeletionByDateWindow.h"
#include "services/SearchReplaceWindow.h"
#include "services/ServicesHub.h"
#include "services/ServicesHubWindow.h"
#include "shell/AssignmentChooser.h"

#include "shell/Shared.h"

#include "TextSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace lexo::services {
namespace {

using namespace testing;

class ServicesWindows : public ::testing::Test {
protected:
    void SetUp() override {
        g.gProjektTyp = shell::DictionaryKind::Dictionary;
        g.gDB = database::NewLocalDB(dir.filePath("dict.lxd"));
        addRow(*g.gDB, "WKategorie", {{"Kategorie", "Farbe"}});
        addRow(*g.gDB, "WKategorie", {{"Kategorie", "farbe"}});
        addRow(*g.gDB, "WSachgebiet", {{"Sachgebiet", "Bau"}});
    }

    struct AppFirst {
        AppFirst() { testApp(); }
    } appFirst; // the widgets below need the application
    QTemporaryDir dir;
    shell::Shared g;
    QWidget frame;
    std::vector<QString> opened;
    ServicesHub hub{g, &frame, [this](const QString& name) { opened.push_back(name); }};
};

TEST_F(ServicesWindows, HubStartIsEnabledByTheFirstChoiceAndOpensWindowsOnce) {
    ASSERT_TRUE(hub.show("frmServices"));
    ServicesHubWindow* w = hub.hubWindow();
    EXPECT_FALSE(w->startButton()->isEnabled());
    w->option(HubService::Doubles)->click();
    EXPECT_TRUE(w->startButton()->isEnabled());
    w->startButton()->click();
    EXPECT_EQ(opened, std::vector<QString>{"frmDoubles"});

    w->option(HubService::RemoveAttributes)->click();
    w->startButton()->click();
    AssignmentRemovalWindow* removal = hub.removalWindow();
    ASSERT_NE(removal, nullptr);
    EXPECT_EQ(removal->kind(), shell::PropertyKind::Attributes);
    EXPECT_EQ(removal->chooser()->pickList()->count(), 2);

    // The other kind while the window is open: the same window, reloaded for that kind.
    w->option(HubService::RemoveSubjects)->click();
    w->startButton()->click();
    EXPECT_EQ(hub.removalWindow(), removal);
    EXPECT_FALSE(g.gDeleteEigenschaftMode);
    EXPECT_EQ(removal->kind(), shell::PropertyKind::SubjectAreas);
    EXPECT_EQ(removal->chooser()->pickList()->count(), 1);
    EXPECT_TRUE(w->startButton()->isEnabled());
}

// The report tables' build ends with what it built: the rows of both tables, in an information
// message (Yes to the question before it).
TEST_F(ServicesWindows, ReportTablesEndWithTheRowsTheyHold) {
    g.gDialogTxt = testsupport::numberedDialogTexts();
    g.gDB->execute("INSERT INTO Sprache (ProjektTyp) VALUES (1)");
    const qint64 entry = addEntry(*g.gDB, QStringLiteral("Haus"));
    addMeaning(*g.gDB, entry, QStringLiteral("house"));
    addMeaning(*g.gDB, entry, QStringLiteral("home"));
    addEntry(*g.gDB, QStringLiteral("Dach"));
    ASSERT_TRUE(hub.show("frmServices"));
    ServicesHubWindow* w = hub.hubWindow();
    QStringList said;
    QMessageBox::Icon lastIcon = QMessageBox::NoIcon;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            said << box->text();
            lastIcon = box->icon();
            QAbstractButton* yes = box->button(QMessageBox::Yes);
            (yes ? yes : box->buttons().constFirst())->click();
        }
    });
    answer.start(20);
    w->option(HubService::ReportTablesFull)->click();
    w->startButton()->click();
    answer.stop();
    ASSERT_EQ(said.size(), 2) << said.join(" / ").toStdString();
    EXPECT_EQ(said.back(), QStringLiteral("D151\rD23 2\rD24 2"));
    EXPECT_EQ(lastIcon, QMessageBox::Information);
}

TEST_F(ServicesWindows, ChooserKeepsNamesOnceAndTheStartButtonFollowsTheChoice) {
    g.gDeleteEigenschaftMode = true;
    hub.show("frmDeleteEigenschaftSach");
    AssignmentRemovalWindow* w = hub.removalWindow();
    shell::AssignmentChooser* chooser = w->chooser();
    EXPECT_FALSE(w->startButton()->isEnabled());

    chooser->pickList()->setCurrentRow(0);
    chooser->addPicked();
    chooser->pickList()->setCurrentRow(1); // "farbe": differs only in case, so it is another name
    chooser->addPicked();
    EXPECT_EQ(chooser->chosenList()->count(), 2);
    EXPECT_EQ(chooser->chosen().size(), 2);
    EXPECT_TRUE(w->startButton()->isEnabled());

    w->entriesBox()->setChecked(false);
    w->meaningsBox()->setChecked(false);
    EXPECT_FALSE(w->startButton()->isEnabled());
    w->meaningsBox()->setChecked(true);
    EXPECT_TRUE(w->startButton()->isEnabled());

    for (int i = 0; i < 2; ++i) {
        chooser->chosenList()->setCurrentRow(0);
        chooser->removeSelected();
    }
    EXPECT_EQ(chooser->chosen().size(), 0);
    EXPECT_FALSE(chooser->removeButton()->isEnabled());
    EXPECT_FALSE(w->startButton()->isEnabled());
}

TEST_F(ServicesWindows, ReplaceNeedsBothTextsAndOffersTheFieldsOfTheKind) {
    g.gProjektTyp = shell::DictionaryKind::LinkCollection;
    hub.show("frmReplace");
    SearchReplaceWindow* w = hub.replaceWindow();
    EXPECT_TRUE(w->option(ReplaceField::Term)->isChecked());
    EXPECT_FALSE(w->option(ReplaceField::Meaning)->isVisible());
    EXPECT_TRUE(w->option(ReplaceField::LinkNote)->isVisible());
    struct Case {
        const char* search;
        const char* replacement;
        bool enabled;
    };
    for (const Case& c : {Case{"a", "", false}, Case{"", "b", false}, Case{"a", "b", true}}) {
        w->searchBox()->setText(c.search);
        w->replacementBox()->setText(c.replacement);
        EXPECT_EQ(w->startButton()->isEnabled(), c.enabled) << c.search << "/" << c.replacement;
    }
    w->option(ReplaceField::LinkName)->click();
    EXPECT_TRUE(w->searchBox()->text().isEmpty());
    EXPECT_FALSE(w->startButton()->isEnabled());
}

TEST_F(ServicesWindows, DateRangeEnablesPreviewAndDeleteOnlyWhenTheEndsDiffer) {
    hub.show("frmDeleteEntries");
    EntryDeletionByDateWindow* w = hub.byDateWindow();
    EXPECT_FALSE(w->previewButton()->isEnabled());
    const QDateTime start = w->picker(0)->dateTime();
    w->picker(1)->setDateTime(start.addSecs(-3600)); // an end before the start still counts
    EXPECT_TRUE(w->previewButton()->isEnabled());
    EXPECT_TRUE(w->deleteButton()->isEnabled());
    w->picker(1)->setDateTime(start);
    EXPECT_FALSE(w->deleteButton()->isEnabled());
}

} // namespace
} // namespace lexo::services

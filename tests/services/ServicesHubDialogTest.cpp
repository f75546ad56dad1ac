#include "ServicesHubFixture.h"

#include "services/AssignmentRemovalWindow.h"
#include "services/EntryDeletionByDateWindow.h"
#include "services/EntryDeletionWindow.h"
#include "services/RebuildCommands.h"
#include "services/SearchReplaceWindow.h"
#include "services/ServicesHubSession.h"
#include "shell/AssignmentChooser.h"

#include "TextSupport.h"

#include "shell/ProgramFolders.h"
#include "shell/Shared.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

namespace lexo::services {
namespace {

using namespace testing;

// Answers the message boxes that open, in turn, with the buttons given; counts them.
class ScriptedAnswers {
public:
    explicit ScriptedAnswers(std::vector<QMessageBox::StandardButton> answers)
        : answers_(std::move(answers)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            const auto answer = count_ < answers_.size() ? answers_[count_] : QMessageBox::Ok;
            ++count_;
            texts_.push_back(box->text());
            QAbstractButton* b = box->button(answer);
            (b ? b : box->buttons().constFirst())->click();
        });
        timer_.start(10);
    }
    size_t count() const { return count_; }
    const QStringList& texts() const { return texts_; }

private:
    std::vector<QMessageBox::StandardButton> answers_;
    QStringList texts_;
    QTimer timer_;
    size_t count_ = 0;
};

class ServicesDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        g.gProjektTyp = shell::DictionaryKind::Dictionary;
        g.gDB = database::NewLocalDB(dir.filePath("dict.lxd"));
        house = addEntry(*g.gDB, "das Haus", 0, {{"SortBegriff", "old key"}});
        const qint64 meaning = addMeaning(*g.gDB, house, "house");
        g.gDB->execute("INSERT INTO Sprache (UebersetzungVon, UebersetzungNach, ProjektTyp) "
                       "VALUES ('Deutsch', 'Englisch', 1);");
        attribute = addRow(*g.gDB, "WKategorie", {{"Kategorie", "Farbe"}});
        addRow(*g.gDB, "relWoertWKat", {{"ID_Woerterbuch", house}, {"ID_WKategorie", attribute}});
        addRow(*g.gDB, "relWortbedWKat", {{"ID_Wortbedeutung", meaning}, {"ID_WKategorie", attribute}});
    }

    template <typename W> void chooseFirst(W& window) {
        window.chooser()->pickList()->setCurrentRow(0);
        window.chooser()->addPicked();
    }

    struct AppFirst {
        AppFirst() { testApp(); }
    } appFirst;
    QTemporaryDir dir;
    shell::Shared g;
    QWidget frame;
    ServicesHubSession session{g, &frame};
    qint64 house = 0;
    qint64 attribute = 0;
};

using QMB = QMessageBox;

TEST_F(ServicesDialogs, RebuildsAskTwiceAndWriteOnlyAfterTwoYes) {
    struct Case {
        std::vector<QMB::StandardButton> answers;
        size_t boxes;
        bool written;
    };
    const std::vector<Case> cases{
        {{QMB::No}, 1, false}, {{QMB::Yes, QMB::No}, 2, false}, {{QMB::Yes, QMB::Yes, QMB::Ok}, 3, true}};
    for (const Case& c : cases) {
        {
            ScriptedAnswers answers(c.answers);
            GenerateMetaSearchIndex(session, "frmServices", &frame);
            EXPECT_EQ(answers.count(), c.boxes);
        }
        EXPECT_EQ(entryValue(*g.gDB, house, "MetaSuche").toString() == "//house////das Haus", c.written);
        {
            ScriptedAnswers answers(c.answers);
            GenerateSortBegriff(session, "frmServices", &frame);
            EXPECT_EQ(answers.count(), c.boxes);
        }
        EXPECT_EQ(entryValue(*g.gDB, house, "SortBegriff").toString() == "das Haus", c.written);
        EXPECT_TRUE(g.gBegriff.isEmpty());
        EXPECT_FALSE(session.busy());
    }
}

// Sub-entries whose main entry is gone are deleted; the closing message counts them, the log
// names them, and a sub-entry under a sub-entry is keyed after its parent in the same run.
TEST_F(ServicesDialogs, SortKeyRebuildReportsTheDeletedOrphansAndKeysNestedSubEntries) {
    g.gDialogTxt = testsupport::numberedDialogTexts(400);
    shell::Shared& logState = shell::shared();
    const QString configBefore = logState.gAppConfigPath;
    logState.gAppConfigPath = dir.path();
    const qint64 sub = addEntry(*g.gDB, "Dach", house, {{"Prioritaet", 1}});
    const qint64 subSub = addEntry(*g.gDB, "Ziegel", sub, {{"Prioritaet", 2}, {"SortBegriff", "a"}});
    const qint64 orphan = addEntry(*g.gDB, "Keller", house, {{"Prioritaet", 3}});
    g.gDB->execute(
        "PARAMETERS pId Long; UPDATE Woerterbuch SET ID_Woerterbuch1 = 9999 WHERE ID_Woerterbuch = pId",
        jet::Params{{"pId", orphan}});
    {
        ScriptedAnswers answers({QMB::Yes, QMB::Yes, QMB::Ok});
        GenerateSortBegriff(session, "frmServices", &frame);
        ASSERT_EQ(answers.count(), 3u);
        EXPECT_EQ(answers.texts().at(2), "D96\r\n\r\nD340 1");
    }
    logState.gAppConfigPath = configBefore;
    EXPECT_TRUE(entryValue(*g.gDB, orphan, "Begriff").isNull());
    EXPECT_EQ(entryValue(*g.gDB, sub, "SortBegriff").toString(), "das Haus 1Dach");
    EXPECT_EQ(entryValue(*g.gDB, subSub, "SortBegriff").toString(), "das Haus 1Dach 2Ziegel");
    QFile log(shell::errorLogPath(dir.path()));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString logged = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(logged.contains("'Keller'")) << logged.toStdString();
    EXPECT_TRUE(logged.contains("frmServices"));
}

TEST_F(ServicesDialogs, ReplaceConfirmsReportsAndThenOffersBothRebuildsForTheTerm) {
    SearchReplaceWindow w(session, &frame);
    w.show();
    w.searchBox()->setText("HAUS");
    w.replacementBox()->setText("Heim");
    {
        // Found n: Yes; replaced n: OK; search text: No; sort keys: No.
        ScriptedAnswers answers({QMB::Yes, QMB::Ok, QMB::No, QMB::No});
        w.searchAndReplace();
        EXPECT_EQ(answers.count(), 4u);
    }
    EXPECT_EQ(entryValue(*g.gDB, house, "Begriff").toString(), "das Heim");
    EXPECT_EQ(entryValue(*g.gDB, house, "SortBegriff").toString(), "old key");
    EXPECT_TRUE(w.searchBox()->text().isEmpty());

    w.searchBox()->setText("nowhere");
    w.replacementBox()->setText("x");
    {
        ScriptedAnswers answers({QMB::Ok});
        w.searchAndReplace();
        EXPECT_EQ(answers.count(), 1u); // not found: the texts stay for correction
    }
    EXPECT_EQ(w.searchBox()->text(), "nowhere");
}

TEST_F(ServicesDialogs, RemovalAsksRemovesRefreshesTheReportTablesAndCloses) {
    auto* w = new AssignmentRemovalWindow(session, shell::PropertyKind::Attributes, &frame);
    w->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<AssignmentRemovalWindow> alive(w);
    w->show();
    chooseFirst(*w);
    {
        ScriptedAnswers answers({QMB::Yes, QMB::Ok});
        w->removeChosen();
        EXPECT_EQ(answers.count(), 2u);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
    EXPECT_EQ(count(*g.gDB, "relWoertWKat"), 0);
    EXPECT_EQ(count(*g.gDB, "relWortbedWKat"), 0);
    EXPECT_EQ(count(*g.gDB, "WKategorie"), 1);
    EXPECT_EQ(count(*g.gDB, "WoerterbuchFlat"), 1);
    EXPECT_FALSE(g.gDB->scalar("SELECT LastReportTableUpdate FROM Sprache").isNull());
}

TEST_F(ServicesDialogs, DeletionByAttributeDeletesNothingOnNo) {
    for (const auto answer : {QMB::No, QMB::Yes}) {
        EntryDeletionWindow w(session, shell::PropertyKind::Attributes, &frame);
        w.show();
        chooseFirst(w);
        ScriptedAnswers answers({answer, QMB::Ok});
        w.deleteChosen();
        EXPECT_EQ(answers.count(), answer == QMB::No ? 1u : 2u);
        EXPECT_EQ(count(*g.gDB, "Woerterbuch"), answer == QMB::No ? 1 : 0);
        EXPECT_FALSE(w.isVisible());
    }
}

TEST_F(ServicesDialogs, NoSecondServiceStartsWhileOneRuns) {
    ServiceRun running(session);
    ScriptedAnswers answers({QMB::Yes, QMB::Yes, QMB::Ok});
    GenerateMetaSearchIndex(session, "frmServices", &frame);
    GenerateSortBegriff(session, "frmServices", &frame);
    EXPECT_EQ(answers.count(), 0u);
    EXPECT_EQ(entryValue(*g.gDB, house, "MetaSuche").toString(), "old");
}

TEST_F(ServicesDialogs, DeletionByDateReportsTheEntriesActuallyDeleted) {
    addEntry(*g.gDB, "Baum", 0, {{"DateTimeStamp", QDateTime(QDate(2025, 1, 1), QTime(9, 0))}});
    EntryDeletionByDateWindow w(session, &frame);
    w.show();
    w.picker(0)->setDateTime(QDateTime(QDate(2026, 12, 1), QTime(9, 0)));
    w.picker(1)->setDateTime(QDateTime(QDate(2026, 12, 1), QTime(9, 0, 1)));
    ScriptedAnswers answers({QMB::Yes, QMB::Ok});
    w.deleteInPeriod(); // without a preview first
    ASSERT_EQ(answers.count(), 2u);
    EXPECT_TRUE(answers.texts().at(1).endsWith(" 1")) << answers.texts().at(1).toStdString();
    EXPECT_EQ(count(*g.gDB, "Woerterbuch"), 1);
    EXPECT_FALSE(w.isVisible());
}

} // namespace
} // namespace lexo::services

// The training reports: each of the nine laid out on a small history (rows, groups, fonts,
// pages), and the report list and tabs of the trainer window that show them.
#include "TrainerFixture.h"

#include "AppSupport.h"

#include "trainer/TrainingReports.h"
#include "trainer/WordTrainerWindow.h"

#include "report/ReportError.h"
#include "report/ReportLayout.h"
#include "report/ReportPreview.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QMessageBox>
#include <QTabWidget>
#include <QTimer>

using namespace lexo;
using namespace lexo::trainer;

namespace {

const QString kResources = QStringLiteral(LEXOMANT_RESOURCES_SOURCE);

struct Trained {
    const char* begriff;
    QVariant richtig;
    QVariant zuletzt;
    const char* trainiert; // nullptr: never answered
    const char* datum;
};

// The history: a running round (Baum and Haus right, Hund wrong, Neu not yet asked), earlier
// rounds, one stamp in the older day-first form, and a pair never trained.
const std::vector<Trained> kHistory{
    {"Haus", 3, 1, "2026-12-20 10:05:00", "20.12.2026"},
    {"Baum", 1, 1, "2026-12-20 10:07:00", "20.12.2026"},
    {"Hund", -1, -1, "2026-12-20 10:06:00", "20.12.2026"},
    {"Katze", 0, {}, "2026-12-18 09:00:00", "18.12.2026"},
    {"Maus", 7, {}, "2026-11-30 08:00:00", "30.11.2026"},
    {"Vogel", 5, {}, "2026-12-01 12:00:00", "01.12.2026"},
    {"Ente", 1, {}, "2026-12-01 12:05:00", "01.12.2026"},
    {"Fisch", 2, {}, "2026-12-18 09:30:00", "18.12.2026"},
    {"Pferd", 4, {}, "19.12.2026 23:59:00", "19.12.2026"},
    {"Neu", {}, -1, nullptr, nullptr},
    {"Alt", {}, {}, nullptr, nullptr},
};

QVariant textOrNull(const char* text) {
    return text ? QVariant(QString::fromUtf8(text)) : QVariant();
}

class Reports : public fixture::TrainerCollection {
protected:
    void addTrained(const Trained& t) {
        db().execute(
            QStringLiteral("PARAMETERS pB Text, pW Text, pR Long, pZ Long, pT Text, pD Text; "
                           "INSERT INTO Vokabeltraining (Begriff, Wortbedeutung, Richtig, ZuletztRichtig, "
                           "ZuletztTrainiert, ZuletztTrainiertDatum) VALUES (pB, pW, pR, pZ, pT, pD)"),
            jet::Params{{"pB", QString::fromUtf8(t.begriff)},
                        {"pW", QString::fromUtf8(t.begriff).toLower() + QStringLiteral("-m")},
                        {"pR", t.richtig},
                        {"pZ", t.zuletzt},
                        {"pT", textOrNull(t.trainiert)},
                        {"pD", textOrNull(t.datum)}});
    }
    void addHistory() {
        for (const Trained& t : kHistory)
            addTrained(t);
    }
};

std::vector<const report::LaidOutItem*> itemsOf(const std::vector<report::LaidOutPage>& pages,
                                                const QString& section, const QString& object) {
    std::vector<const report::LaidOutItem*> out;
    for (const auto& p : pages)
        for (const auto& i : p.items)
            if (i.section == section && i.object == object)
                out.push_back(&i);
    return out;
}

QStringList textsOf(const std::vector<report::LaidOutPage>& pages, const QString& section,
                    const QString& object) {
    QStringList out;
    for (const report::LaidOutItem* i : itemsOf(pages, section, object))
        out << i->text;
    return out;
}

// A list as one readable text for the failure messages.
std::string joined(const QStringList& texts) {
    return texts.join(QStringLiteral(" | ")).toStdString();
}

struct ReportCase {
    int index;
    QStringList terms;  // the detail rows in print order
    QStringList groups; // the group headers' values in print order
    bool collectionFonts;
};

const std::vector<ReportCase> kCases{
    {0, {"Baum", "Haus", "Hund", "Neu"}, {}, true},
    {1,
     {"Hund", "Katze", "Baum", "Ente", "Fisch", "Haus", "Pferd", "Vogel", "Maus"},
     {"-1", "0", "1", "2", "3", "4", "5", "7"},
     false},
    {2,
     {"Baum", "Hund", "Haus", "Pferd", "Fisch", "Katze", "Ente", "Vogel", "Maus"},
     {"20.12.2026", "19.12.2026", "18.12.2026", "01.12.2026", "30.11.2026"},
     true},
    {3, {"Baum", "Ente"}, {"20.12.2026", "01.12.2026"}, false},
    {4, {"Fisch"}, {"18.12.2026"}, false},
    {5, {"Haus"}, {"20.12.2026"}, false},
    {6, {"Pferd"}, {"19.12.2026"}, false},
    {7, {"Vogel", "Maus"}, {"01.12.2026", "30.11.2026"}, false},
    {8, {"Katze"}, {"18.12.2026"}, false},
};

} // namespace

TEST_F(Reports, EachReportShowsItsRowsGroupsAndFonts) {
    addHistory();
    const TrainingReportLook look{QStringLiteral("Titel"), QStringLiteral("Gentium"),
                                  QStringLiteral("Noto Sans")};
    for (const ReportCase& c : kCases) {
        SCOPED_TRACE(c.index);
        const report::ReportDocument doc = trainingReport(db(), kResources, c.index, look);
        const auto pages = report::layoutReport(doc);
        EXPECT_EQ(pages.size(), 1u);
        EXPECT_EQ(joined(textsOf(pages, "D", "Begriff")), joined(c.terms));
        QStringList meanings;
        for (const QString& t : c.terms)
            meanings << t.toLower() + "-m";
        EXPECT_EQ(joined(textsOf(pages, "D", "Wortbedeutung")), joined(meanings));
        EXPECT_EQ(joined(textsOf(pages, "GH1", "groupValue")), joined(c.groups));
        EXPECT_EQ(joined(textsOf(pages, "PH", "title")), "Titel");
        for (const report::LaidOutItem* i : itemsOf(pages, "D", "Begriff"))
            EXPECT_EQ(i->font.family.toStdString(), c.collectionFonts ? "Gentium" : "Arial");
        for (const report::LaidOutItem* i : itemsOf(pages, "D", "Wortbedeutung"))
            EXPECT_EQ(i->font.family.toStdString(), c.collectionFonts ? "Noto Sans" : "Arial");
    }
}

TEST_F(Reports, AnEmptyHistoryGivesEveryReportOnePageWithoutRows) {
    addTrained({"Alt", {}, {}, nullptr, nullptr});
    for (int index = 0; index < kTrainingReportCount; ++index) {
        const auto pages = report::layoutReport(trainingReport(db(), kResources, index, {}));
        ASSERT_EQ(pages.size(), 1u) << index;
        EXPECT_TRUE(textsOf(pages, "D", "Begriff").isEmpty()) << index;
        EXPECT_EQ(textsOf(pages, "PH", "title").size(), 1) << index;
    }
}

TEST_F(Reports, ALongHistoryRunsOverPagesWithTheHeaderOnEach) {
    for (int i = 0; i < 150; ++i) {
        const QByteArray term = QStringLiteral("W%1").arg(i, 3, 10, QLatin1Char('0')).toUtf8();
        addTrained({term.constData(), i % 3, 1, "2026-12-20 10:00:00", "20.12.2026"});
    }
    for (int index : {0, 1, 2}) {
        const auto pages = report::layoutReport(trainingReport(db(), kResources, index, {}));
        EXPECT_GT(pages.size(), 1u) << index;
        EXPECT_EQ(textsOf(pages, "D", "Begriff").size(), 150) << index;
        EXPECT_EQ(textsOf(pages, "PH", "title").size(), static_cast<qsizetype>(pages.size())) << index;
    }
}

TEST_F(Reports, AMissingReportFileOrHistoryTableIsAnError) {
    addHistory();
    EXPECT_THROW(trainingReport(db(), dir_.path(), 0, {}), report::ReportError);
    db().execute("DROP TABLE Vokabeltraining");
    EXPECT_THROW(trainingReport(db(), kResources, 3, {}), jet::JetError);
    EXPECT_THROW(trainingReportKind(kTrainingReportCount), std::out_of_range);
}

namespace {

// Answers the error message a failed display shows.
class ErrorAnswerer {
public:
    ErrorAnswerer() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ++shown_;
                box->buttons().first()->click();
            }
        });
        timer_.start(5);
    }
    int shown() const { return shown_; }

private:
    QTimer timer_;
    int shown_ = 0;
};

class ReportWindow : public Reports {
protected:
    void SetUp() override {
        Reports::SetUp();
        testsupport::ensureApplication("trainer_tests");
        addHistory();
        shell::shared().gAppPath = kResources;
        shell::shared().gDB = std::move(db_);
        window_ = std::make_unique<WordTrainerWindow>(shell::shared(), host_,
                                                      std::make_unique<fixture::SeededRandom>(3));
        tabs_ = window_->findChild<QTabWidget*>("SSTab1");
        list_ = window_->findChild<QComboBox*>("Combo3");
        viewer_ = window_->findChild<report::ReportPreview*>("CrystalReport1");
        ASSERT_TRUE(tabs_ && list_ && viewer_);
    }
    void TearDown() override {
        window_.reset();
        shell::shared().gDB.reset();
        shell::shared().gAppPath.clear();
    }
    void pick(int index) {
        list_->setCurrentIndex(index);
        emit list_->activated(index);
    }
    std::string shownTerms() const { return joined(textsOf(viewer_->pages(), "D", "Begriff")); }

    fixture::QuietHost host_;
    std::unique_ptr<WordTrainerWindow> window_;
    QTabWidget* tabs_ = nullptr;
    QComboBox* list_ = nullptr;
    report::ReportPreview* viewer_ = nullptr;
};

} // namespace

TEST_F(ReportWindow, APickBringsTheReportsTabOnceTheListHasHadTheFocus) {
    EXPECT_EQ(tabs_->currentIndex(), 0);
    EXPECT_EQ(list_->currentIndex(), 0);
    EXPECT_TRUE(viewer_->pages().empty());
    pick(7);
    EXPECT_EQ(tabs_->currentIndex(), 0); // still loading: the list has not had the focus
    QFocusEvent focus(QEvent::FocusIn);
    QApplication::sendEvent(list_, &focus);
    pick(7);
    EXPECT_EQ(tabs_->currentIndex(), 1);
    EXPECT_EQ(shownTerms(), "Vogel | Maus");
    EXPECT_EQ(viewer_->zoom(), 85);
    // Picked again while its tab is in front, the report is read anew.
    shell::shared().gDB->execute("DELETE FROM Vokabeltraining WHERE Begriff = 'Maus'");
    pick(7);
    EXPECT_EQ(shownTerms(), "Vogel");
    pick(3);
    EXPECT_EQ(shownTerms(), "Baum | Ente");
}

TEST_F(ReportWindow, TheReportsTabShowsTheChosenReportAndAFailureIsLogged) {
    list_->setCurrentIndex(8);
    tabs_->setCurrentIndex(1);
    EXPECT_EQ(shownTerms(), "Katze");
    tabs_->setCurrentIndex(0);
    EXPECT_EQ(shownTerms(), "Katze"); // the training tab leaves the report alone
    shell::shared().gAppPath = dir_.path();
    ErrorAnswerer answerer;
    tabs_->setCurrentIndex(1);
    EXPECT_EQ(answerer.shown(), 1);
    EXPECT_TRUE(viewer_->pages().empty());
}

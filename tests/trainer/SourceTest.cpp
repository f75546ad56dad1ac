// The training source read through the filter's rewriting.
#include "TrainerFixture.h"

#include "trainer/SameQuestionLookup.h"
#include "trainer/TrainingSource.h"

using namespace lexo;
using namespace lexo::trainer;

namespace {

// Haus with two meanings (house with two examples), Baum with one, Tisch with one.
class Source : public fixture::TrainerCollection {
protected:
    void SetUp() override {
        TrainerCollection::SetUp();
        haus_ = addEntry("Haus");
        house_ = addMeaning(haus_, "house");
        addExample(house_, "Das Haus", "The house");
        addExample(house_, "Ein Haus", "A house");
        building_ = addMeaning(haus_, "building");
        baum_ = addEntry("Baum");
        tree_ = addMeaning(baum_, "tree");
        tisch_ = addEntry("Tisch");
        addMeaning(tisch_, "table");
        context_.caller = filter::CallerWindow::WordTrainer;
    }

    QStringList pairs(const TrainingRows& rows) {
        QStringList out;
        for (const TrainingRow& r : rows)
            out << r.begriff.toString() + "=" + r.wortbedeutung.toString();
        out.sort();
        return out;
    }

    qint64 haus_ = 0, house_ = 0, building_ = 0, baum_ = 0, tree_ = 0, tisch_ = 0;
    filter::FilterContext context_;
};

} // namespace

TEST(SourceKind, FromTheSharedListTexts) {
    QString attributes, subjects;
    EXPECT_EQ(chooseSourceKind(attributes, subjects, "all attributes", "all subjects"), SourceKind::Meanings);
    EXPECT_EQ(attributes, "all attributes");
    EXPECT_EQ(subjects, "all subjects");
    attributes = "'Farbe'";
    EXPECT_EQ(chooseSourceKind(attributes, subjects, "all attributes", "all subjects"), SourceKind::Lists);
    // The dialog's state names a subject area although the shared texts say "all".
    QString all = "all attributes", allSubjects = "all subjects";
    filter::FilterState state;
    EXPECT_EQ(chooseSourceKind(state, all, allSubjects, "all attributes", "all subjects"),
              SourceKind::Meanings);
    state.subjects = QStringList{"Botanik"};
    EXPECT_EQ(chooseSourceKind(state, all, allSubjects, "all attributes", "all subjects"), SourceKind::Lists);
}

TEST_F(Source, MeaningViewGivesARowPerMeaningAndExample) {
    const TrainingSource source = loadTrainingSource(db(), SourceKind::Meanings, context_);
    EXPECT_EQ(source.name, "ViewBegriffWortbedeutung3");
    EXPECT_EQ(pairs(source.rows),
              (QStringList{"Baum=tree", "Haus=building", "Haus=house", "Haus=house", "Tisch=table"}));
    EXPECT_EQ(distinctQuestionCount(source.rows, QuestionKind::Terms), 3);
    // Examples: two texts and the Null of the rows without one.
    EXPECT_EQ(distinctQuestionCount(source.rows, QuestionKind::Examples), 3);
}

TEST_F(Source, TrainingSetChoiceRestrictsBothSources) {
    addHistory("HAUS", "House", 5);
    addHistory("Baum", "tree", 0);
    struct Case {
        filter::TrainerChoice choice;
        QStringList rows;
    };
    const std::vector<Case> cases{
        {filter::TrainerChoice::NotFiveTimesRight, {"Baum=tree", "Haus=building", "Tisch=table"}},
        {filter::TrainerChoice::NeverRight, {"Baum=tree"}},
        {filter::TrainerChoice::NeverTrained, {"Haus=building", "Tisch=table"}},
    };
    for (const Case& c : cases) {
        context_.trainer = c.choice;
        for (SourceKind kind : {SourceKind::Meanings, SourceKind::Lists}) {
            const TrainingSource source = loadTrainingSource(db(), kind, context_);
            EXPECT_EQ(pairs(source.rows), c.rows) << static_cast<int>(c.choice) << source.name.toStdString();
            // The look-ups read the filtered rows without the training set.
            EXPECT_EQ(pairs(source.lookupRows).size(), 5) << source.name.toStdString();
        }
    }
}

TEST_F(Source, ListSourceRepeatsAMeaningPerAttribute) {
    const qint64 farbe = addAttribute("Farbe");
    const qint64 form = addAttribute("Form");
    assignAttribute(tree_, farbe);
    assignAttribute(tree_, form);
    const TrainingSource source = loadTrainingSource(db(), SourceKind::Lists, context_);
    EXPECT_EQ(source.name, "ExportView2");
    EXPECT_EQ(pairs(source.rows).count("Baum=tree"), 2);
    EXPECT_EQ(db().queryDefText("SQLTemp"), "select * from ExportView2");
}

TEST_F(Source, SameQuestionLookUpNamesTheQuestionSideOfTheEntry) {
    const TrainingSource source = loadTrainingSource(db(), SourceKind::Meanings, context_);
    const SameQuestionLookup forward(source, {});
    const SameQuestionLookup reverse(source, {QuestionKind::Terms, Direction::Reverse});
    for (const TrainingRow& row : source.rows) {
        EXPECT_EQ(forward(row).toString(), row.begriff.toString());
        if (row.entryId != haus_) {
            EXPECT_EQ(reverse(row).toString(), row.wortbedeutung.toString());
        }
    }
    const TrainingSource lists = loadTrainingSource(db(), SourceKind::Lists, context_);
    const SameQuestionLookup byTerm(lists, {});
    TrainingRow other{999, "haus", "x", {}, {}};
    EXPECT_EQ(byTerm(other).toString(), "Haus");
    other.begriff = "Nichts";
    EXPECT_TRUE(byTerm(other).isNull());
}

TEST_F(Source, AnActiveFilterKeepsTheListedEntriesInBothSources) {
    const qint64 farbe = addAttribute("Farbe");
    assignAttribute(tree_, farbe);
    db().execute("PARAMETERS pId Long; INSERT INTO FilterSelektion1 (ID_Woerterbuch) VALUES (pId)",
                 jet::Params{{"pId", baum_}});
    context_.filter.attributes = QStringList{"Farbe"};
    for (SourceKind kind : {SourceKind::Meanings, SourceKind::Lists}) {
        const TrainingSource source = loadTrainingSource(db(), kind, context_);
        EXPECT_EQ(pairs(source.rows), QStringList{"Baum=tree"}) << source.name.toStdString();
        EXPECT_EQ(pairs(source.meaningRows), QStringList{"Baum=tree"}) << source.name.toStdString();
    }
}

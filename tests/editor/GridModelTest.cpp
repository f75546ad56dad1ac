// The Qt models under the entry editor's grids read and write through the stores.
#include "EditorFixture.h"

#include "editor/ExampleTableModel.h"
#include "editor/MeaningTableModel.h"

using namespace lexo;
using namespace lexo::editor;

namespace {

struct MeaningEditCase {
    const char* name;
    QString typed;
    bool confirm;
    bool accepted;
    QStringList stored;
};

void PrintTo(const MeaningEditCase& c, std::ostream* os) {
    *os << c.name;
}

class MeaningModelTest : public EditorFixture, public ::testing::WithParamInterface<MeaningEditCase> {};

} // namespace

TEST_P(MeaningModelTest, EditWritesThroughTheStore) {
    const MeaningEditCase& c = GetParam();
    const auto hund = addEntry("Hund", 1, 0);
    addMeaning(hund, "dog");
    addMeaning(hund, "hound");
    MeaningTableModel model([this]() -> jet::Database& { return db(); }, *derived_);
    int asked = 0;
    model.setConfirmRemove([&] {
        ++asked;
        return c.confirm;
    });
    int written = 0;
    QObject::connect(&model, &MeaningTableModel::meaningsWritten, [&] { ++written; });
    model.load(hund);
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.data(model.index(1, 0), Qt::DisplayRole).toString(), "hound");

    EXPECT_EQ(model.setData(model.index(0, 0), c.typed, Qt::EditRole), c.accepted);
    EXPECT_EQ(written, c.accepted ? 1 : 0);
    EXPECT_EQ(asked, c.typed.isEmpty() ? 1 : 0) << "only an emptied meaning asks";
    QStringList stored;
    for (const MeaningRow& m : MeaningStore(db(), *derived_).meaningsOf(hund))
        stored << m.text;
    EXPECT_EQ(stored, c.stored);
    model.load(hund);
    EXPECT_EQ(model.rowCount(), c.stored.size());
}

INSTANTIATE_TEST_SUITE_P(
    Edits, MeaningModelTest,
    ::testing::Values(MeaningEditCase{"Rename", "canine", false, true, {"canine", "hound"}},
                      MeaningEditCase{"Unchanged", "dog", false, false, {"dog", "hound"}},
                      MeaningEditCase{"EmptiedAndConfirmed", "", true, true, {"hound"}},
                      MeaningEditCase{"EmptiedAndKept", "", false, false, {"dog", "hound"}}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

struct ExampleEditCase {
    const char* name;
    int column;
    QString typed;
    bool accepted;
    ExampleEdit outcome;
    QString sentence;
    QString translation;
};

void PrintTo(const ExampleEditCase& c, std::ostream* os) {
    *os << c.name;
}

class ExampleModelTest : public EditorFixture, public ::testing::WithParamInterface<ExampleEditCase> {};

} // namespace

TEST_P(ExampleModelTest, EditWritesThroughTheStoreAndRefreshesTheSearchText) {
    const ExampleEditCase& c = GetParam();
    const auto hund = addEntry("Hund", 1, 0);
    const auto dog = addMeaning(hund, "dog");
    ExampleStore(db(), *derived_, RecordKind::Dictionary).add(dog, "a dog barks", "ein Hund bellt");
    ExampleTableModel model([this]() -> jet::Database& { return db(); }, *derived_);
    std::vector<ExampleEdit> outcomes;
    QObject::connect(&model, &ExampleTableModel::exampleEdited,
                     [&](ExampleEdit o) { outcomes.push_back(o); });
    model.load(dog, RecordKind::Dictionary);
    ASSERT_EQ(model.rowCount(), 1);
    ASSERT_EQ(model.columnCount(), 2);

    EXPECT_EQ(model.setData(model.index(0, c.column), c.typed, Qt::EditRole), c.accepted);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0], c.outcome);
    EXPECT_EQ(model.data(model.index(0, 0), Qt::DisplayRole).toString(), c.sentence);
    EXPECT_EQ(model.data(model.index(0, 1), Qt::DisplayRole).toString(), c.translation);
    const auto stored = ExampleStore(db(), *derived_, RecordKind::Dictionary).examplesOf(dog);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].beispiel, c.sentence);
    EXPECT_EQ(stored[0].uebersetzung, c.translation);
    EXPECT_EQ(field(hund, "MetaSuche").toString(),
              "//dog//" + c.sentence + "//" + c.translation + "////Hund");
}

INSTANTIATE_TEST_SUITE_P(
    Edits, ExampleModelTest,
    ::testing::Values(ExampleEditCase{"Sentence", 0, "the dog barks", true, ExampleEdit::Changed,
                                      "the dog barks", "ein Hund bellt"},
                      ExampleEditCase{"EmptySentenceRefused", 0, "", false, ExampleEdit::EmptySentenceRefused,
                                      "a dog barks", "ein Hund bellt"},
                      ExampleEditCase{"TranslationEmptied", 1, "", true, ExampleEdit::Changed, "a dog barks",
                                      ""}),
    [](const auto& info) { return std::string(info.param.name); });

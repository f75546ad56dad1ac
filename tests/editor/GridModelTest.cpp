// The Qt models under the entry editor's grids read and write through the stores.
#include "EditorFixture.h"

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

void PrintTo(const MeaningEditCase& c, std::ostream* os) { *os << c.name; }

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

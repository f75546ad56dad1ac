// Applying a rule from the entry editor's rules tab.
#include "Checked.h"
#include "RulesFixture.h"

#include "AppSupport.h"
#include "TextSupport.h"

#include "editor/DerivedData.h"
#include "editor/EntryDialog.h"

#include "shell/Shared.h"

#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace lexo;
using namespace lexo::rules;

namespace {

class EditorRulesTab : public RulesFixture {
protected:
    void SetUp() override {
        testsupport::ensureApplication("rules_tests");
        RulesFixture::SetUp();
        shell::Shared& s = shell::shared();
        s.gDB = std::move(db_);
        s.gDBPath = path_;
        s.gLabelTxt = testsupport::numberedLabels();
        s.gProjektTyp = shell::DictionaryKind::Dictionary;
        s.gIgnoreAtSort = QStringLiteral("'-");
        s.gEntryEditMode = shell::EntryEditMode::EditMainEntry;
        s.gEbene = 1;
        s.gBegriff.clear();
        s.gBegriffPruefung = true;
        s.gCancelled = false;
    }
    void TearDown() override { shell::shared().gDB.reset(); }

    // Opens the editor on the entry, chooses the rule on the rules tab and presses Apply Rule.
    void applyInEditor(editor::EntryDialog& dialog, std::int32_t entry, int ruleRow) {
        shell::shared().gWortID = entry;
        ASSERT_TRUE(dialog.activateForShowing());
        dialog.show();
        lexo::testsupport::checked(dialog.findChild<QTabWidget*>())->setCurrentIndex(10);
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("DBList3"));
        auto* apply = dialog.findChild<QPushButton*>(QStringLiteral("Command10"));
        ASSERT_TRUE(list && apply);
        EXPECT_FALSE(apply->isEnabled());
        list->setCurrentRow(ruleRow);
        emit list->itemClicked(list->item(ruleRow));
        ASSERT_TRUE(apply->isEnabled());
        apply->click();
        EXPECT_FALSE(apply->isEnabled()) << "a rule is chosen anew for the next application";
    }

    std::unique_ptr<editor::DerivedData> derived_ = editor::makeDerivedData();
};

TEST_F(EditorRulesTab, SubEntriesAreMadeAndTheRecordKnowsIt) {
    const auto entry = addEntry(QStringLiteral("Hase"));
    addRule(QStringLiteral("Plural"), SaveMode::SubEntries, {frontBack("", "n", 1)});
    editor::EntryDialog dialog(shell::shared(), *derived_);
    applyInEditor(dialog, entry, 0);
    EXPECT_TRUE(dialog.editor().record().Unterbegriff);
    EXPECT_EQ(field("SELECT SortBegriff FROM Woerterbuch WHERE Ebene = 2").toString(),
              QStringLiteral("Hase1Hasen"));
}

TEST_F(EditorRulesTab, RemarkIsShownAndKeptInTheRecord) {
    const auto entry = addEntry(QStringLiteral("Haus"), 0, QStringLiteral("alt"));
    addRule(QStringLiteral("Genitiv"), SaveMode::Remark, {frontBack("des ", "es", 1)});
    editor::EntryDialog dialog(shell::shared(), *derived_);
    applyInEditor(dialog, entry, 0);
    const QString expected = QStringLiteral("alt\r\ndes Hauses ");
    EXPECT_EQ(dialog.editor().record().Bemerkung, expected);
    EXPECT_EQ(
        field("SELECT Bemerkung FROM Woerterbuch WHERE ID_Woerterbuch = pE", {{"pE", entry}}).toString(),
        expected);
    EXPECT_EQ(lexo::testsupport::found<QPlainTextEdit>(dialog, QStringLiteral("Text2"))->toPlainText(),
              QStringLiteral("alt\ndes Hauses "));
}

} // namespace

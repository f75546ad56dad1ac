// The entry editor on the smallest screen the program is made for.
#include "EditorFixture.h"

#include "ScreenSupport.h"
#include "WidgetSupport.h"

#include "editor/EntryDialog.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace lexo;
namespace M = shell::EntryEditMode;

class EditorPlacementTest : public EditorFixture {
protected:
    void SetUp() override {
        onSmallScreen_ = testsupport::ensureApplicationOnSmallScreen("editor_tests");
        EditorFixture::SetUp();
    }
    bool onSmallScreen_ = false;
};

namespace {

// The German interface texts, whose lengths decide the widths of buttons and tabs.
shell::TextList germanLabels() {
    QFile f(QStringLiteral(LEXO_RESOURCE_SOURCES "/texts/labelTxt.tsv"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList texts;
    const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
    for (int i = 1; i < lines.size(); ++i)
        if (!lines[i].isEmpty())
            texts << lines[i].section(u'\t', 1, 1);
    return shell::TextList(texts);
}

} // namespace

// Opened, and again after "save and new entry" with a long term and meaning, on every tab: the
// editor stays whole on the screen.
TEST_F(EditorPlacementTest, TheEditorStaysWholeAfterSaveAndNewEntry) {
    if (!onSmallScreen_)
        GTEST_SKIP() << "the application was made on another screen";
    testsupport::MessageAnswerer ok(QMessageBox::Ok);
    g().gLabelTxt = germanLabels();
    g().gEntryEditMode = M::NewMainEntry;
    editor::EntryDialog dialog(g(), *derived_);
    ASSERT_TRUE(dialog.activateForShowing());
    dialog.show();
    QApplication::processEvents();
    EXPECT_TRUE(testsupport::opensWhole(dialog));
    const QString longTerm =
        QStringLiteral("Donaudampfschifffahrtsgesellschaftskapitaen ").repeated(5).left(250);
    auto* term = testsupport::child<QLineEdit>(dialog, "TextBox1");
    term->setText(longTerm);
    testsupport::typeInto(testsupport::child<QLineEdit>(dialog, "TextBox2"), longTerm.left(200));
    QTest::mouseClick(testsupport::child<QPushButton>(dialog, "SSCommand16"), Qt::LeftButton);
    QTest::mouseClick(testsupport::child<QPushButton>(dialog, "Command1_1"), Qt::LeftButton);
    ASSERT_TRUE(dialog.isVisible());
    auto* tabs = testsupport::child<QTabWidget>(dialog, "SSTab1");
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        QApplication::processEvents();
        EXPECT_TRUE(testsupport::opensWhole(dialog)) << "tab " << i;
    }
}

#include "FakeUi.h"
#include "TestTexts.h"

#include "database/schema/NewLocalDB.h"
#include "shell/Shared.h"
#include "shell/window/CollectionCloser.h"
#include "shell/window/CollectionHeader.h"
#include "shell/window/ExitCommand.h"
#include "shell/window/FrameState.h"
#include "shell/window/LaunchPlan.h"
#include "shell/window/StatusLine.h"
#include "shell/window/ViewerDefaults.h"

#include "jet/Database.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lexo;
using namespace lexo::shell;
using namespace lexo::shell::window;

namespace {

// A collection made as the program makes one, with its settings row and two languages.
class NewCollection : public ::testing::Test {
protected:
    void SetUp() override {
        test::loadTextsFromSources();
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("Fachwörter.LXD"));
        g.gDB = database::NewLocalDB(path);
        jet::Recordset row = g.gDB->openRecordset(QStringLiteral("Sprache"), jet::RecordsetType::Dynaset);
        row.addNew();
        row.setValue(QStringLiteral("UebersetzungVon"), QStringLiteral("Deutsch"));
        row.setValue(QStringLiteral("UebersetzungNach"), QStringLiteral("Englisch"));
        row.setValue(QStringLiteral("Kurzbeschreibung"), QStringLiteral("Technik"));
        row.setValue(QStringLiteral("Sortierreihenfolge"), g.gLabelTxt[257]);
        row.update();
        jet::Recordset langs = g.gDB->openRecordset(QStringLiteral("Sprachen"), jet::RecordsetType::Dynaset);
        for (const char* name : {"Deutsch", "Englisch"}) {
            langs.addNew();
            langs.setValue(QStringLiteral("Sprache"), QString::fromLatin1(name));
            langs.update();
        }
        FillUmgebungDefaults(*g.gDB);
        g.gDBPath = path;
        g.gDBOpen = true;
    }
    void TearDown() override {
        g.gDB.reset();
        g.gDBOpen = false;
        g.gDBPath.clear();
    }
    Shared& g = shared();
    QTemporaryDir dir;
    QString path;
};

TEST_F(NewCollection, HeaderLauncherAndClosingOnAFullSchema) {
    const CollectionHeader h = readCollectionHeader(*g.gDB, path, dir.path(), g.gLabelTxt);
    EXPECT_EQ(h.description, QStringLiteral("Technik"));
    EXPECT_EQ(h.sourceCaption, QStringLiteral("Deutsch   ---> "));
    EXPECT_TRUE(h.languagePairShown);
    EXPECT_EQ(h.mediaFolder, dir.filePath(QStringLiteral("Fachwörter/")));
    ASSERT_TRUE(h.locale.has_value());
    EXPECT_EQ(*h.locale, QStringLiteral(";LANGID=0x0419;CP=1251;COUNTRY=0"));
    applyCollectionHeader(h, g);
    EXPECT_EQ(g.gDB->stagedSortOrderLocale(), *h.locale);
    EXPECT_EQ(viewerProgramFor(*g.gDB, QStringLiteral("mp3")), QStringLiteral("xdg-open"));

    test::FakeUi ui;
    FrameState frame;
    StatusLine status(g, ui);
    CollectionCloser closer(g, frame, ui, status);
    int iniWrites = 0;
    ExitCommand exit(g, ui, closer, ExitHooks{{}, [&] { ++iniWrites; }});
    exit.run(QDate::currentDate()); // no backup yet: offered; no backup dialog exists
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.errors.empty());
    EXPECT_EQ(iniWrites, 1);
    EXPECT_FALSE(g.gDBOpen);

    // Compacted under the staged order, the file keeps its rows and now has that order.
    auto reopened = jet::Database::open(path);
    EXPECT_EQ(reopened->sortOrderLocale(), *h.locale);
    EXPECT_EQ(reopened->scalar(QStringLiteral("SELECT Kurzbeschreibung FROM Sprache")).toString(),
              QStringLiteral("Technik"));
    EXPECT_TRUE(reopened->scalar(QStringLiteral("SELECT LastDBSave FROM Sprache")).toString().isEmpty());
}

} // namespace

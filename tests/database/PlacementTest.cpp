#include "OpenTestFixture.h"

#include "database/open/NewCollectionSettingsDialog.h"
#include "database/schema/NewLocalDB.h"

#include "ScreenSupport.h"

#include <QApplication>

#include <gtest/gtest.h>

using namespace lexo::database;

// The settings of a new collection open whole and centred on a 1280 x 800 screen, for both kinds.
TEST(DatabasePlacement, TheNewCollectionSettingsOpenWholeOnASmallScreen) {
    if (!lexo::testsupport::ensureApplicationOnSmallScreen("database_tests"))
        GTEST_SKIP() << "the application was made on another screen";
    for (const std::int16_t kind :
         {lexo::shell::DictionaryKind::Dictionary, lexo::shell::DictionaryKind::LinkCollection}) {
        lexo::shell::Shared& g = freshShared();
        g.gProjektTyp = kind;
        g.gDB = NewLocalDB(TestCollections::newPath(QStringLiteral("Placement%1.lxd").arg(kind)));
        FakePrompts prompts;
        NewCollectionSettingsDialog dialog(g, prompts, [] { return true; });
        dialog.show();
        QApplication::processEvents();
        EXPECT_TRUE(lexo::testsupport::opensWholeAndCentred(dialog)) << "kind " << kind;
        dialog.hide();
        g.gDB.reset();
    }
}

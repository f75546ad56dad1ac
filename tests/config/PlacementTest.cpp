#include "ConfigFixture.h"

#include "config/ConfigDialog.h"

#include "ScreenSupport.h"

#include <QApplication>

#include <gtest/gtest.h>

using namespace lexo::config;

// The largest dialog of the program opens whole on a 1280 x 800 screen, centred on its real size.
TEST(ConfigPlacement, TheConfigurationDialogOpensWholeOnASmallScreen) {
    if (!lexo::testsupport::ensureApplicationOnSmallScreen("config_tests"))
        GTEST_SKIP() << "the application was made on another screen";
    for (const std::int16_t kind :
         {lexo::shell::DictionaryKind::Dictionary, lexo::shell::DictionaryKind::LinkCollection}) {
        lexo::config::testing::ConfigCollection c(kind);
        ConfigDialogEnv env;
        env.message = [](const QString&, lexo::shell::MsgButtons, lexo::shell::MsgIcon) { return 1; };
        env.logError = [](const std::exception&) {};
        ConfigDialog dialog(c.g, std::move(env));
        dialog.load();
        dialog.show();
        QApplication::processEvents();
        EXPECT_TRUE(lexo::testsupport::opensWholeAndCentred(dialog)) << "kind " << kind;
        dialog.hide();
    }
}

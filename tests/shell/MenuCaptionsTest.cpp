#include "TestApp.h"

#include "shell/MenuCaptions.h"
#include "shell/TextPositions.h"

#include <map>

#include <gtest/gtest.h>

using namespace lexo::shell;

namespace {

TextList numberedTexts(int count) {
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << QStringLiteral("t%1").arg(i);
    return TextList(texts);
}

TEST(MenuCaptionsTest, EveryItemTakesItsEntryAndShortListsLeaveTheRestAsBuilt) {
    std::map<QString, QString> captions;
    const auto sink = [&](const QString& item, const QString& caption) { captions[item] = caption; };
    EXPECT_EQ(SetMenuCaptions(numberedTexts(MinimumRows::MenuTxt), sink), 0);
    EXPECT_EQ(captions.size(), menuCaptionTable().size());
    EXPECT_EQ(captions[QStringLiteral("mnuFile")], QStringLiteral("t0"));
    EXPECT_EQ(captions[QStringLiteral("mnuExport")], QStringLiteral("t47"));
    EXPECT_EQ(captions[QStringLiteral("mnuExportURL")], QStringLiteral("t47"));
    EXPECT_EQ(captions[QStringLiteral("mnuProductivity")], QStringLiteral("t142"));
    EXPECT_EQ(captions.count(QStringLiteral("mnuHelp")), 0u);

    captions.clear();
    const int missing = SetMenuCaptions(numberedTexts(3), sink);
    EXPECT_EQ(captions.size(), 3u); // mnuFile, mnuNew, mnuOpen
    EXPECT_EQ(missing, static_cast<int>(menuCaptionTable().size()) - 3);
}

} // namespace

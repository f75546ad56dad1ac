#include "Fixture.h"
#include "TestTexts.h"

#include "shell/Shared.h"
#include "shell/window/CollectionHeader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace lexo;
using namespace lexo::shell;
using namespace lexo::shell::window;

namespace {

struct HeaderCase {
    const char* from;
    const char* to;
    bool pairShown;
};

class Header : public ::testing::Test {
protected:
    void SetUp() override {
        test::loadTextsFromSources();
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath(QStringLiteral("flags"));
        QFile flag(dir.filePath(QStringLiteral("flags/de.png")));
        ASSERT_TRUE(flag.open(QIODevice::WriteOnly));
    }
    CollectionHeader read(const QVariantMap& settings) {
        const QString path = dir.filePath(QStringLiteral("Glossary%1.lxd").arg(++n));
        auto db = test::makeCollection(path, settings);
        return readCollectionHeader(*db, path, dir.path(), shared().gLabelTxt);
    }
    QTemporaryDir dir;
    int n = 0;
};

TEST_F(Header, LanguagePairCaptionsAndFiveLetterRule) {
    const std::vector<HeaderCase> cases = {{"Deutsch", "Englisch", true},
                                           {"Deutsch", "Deutsch", false},
                                           {"Thai", "Thai", true},
                                           {"", "", false}};
    for (const HeaderCase& c : cases) {
        const auto name = [](const char* n) { return *n ? QVariant(QString::fromLatin1(n)) : QVariant(); };
        const CollectionHeader h = read({{"UebersetzungVon", name(c.from)},
                                         {"UebersetzungNach", name(c.to)},
                                         {"Kurzbeschreibung", QStringLiteral("Fachwörter")}});
        EXPECT_EQ(h.languagePairShown, c.pairShown) << c.from << "/" << c.to;
        if (*c.from) {
            EXPECT_EQ(h.sourceCaption, QString::fromLatin1(c.from) + QStringLiteral("   ---> "));
        }
        EXPECT_EQ(h.targetCaption, QString::fromLatin1(c.to));
        EXPECT_EQ(h.description, QStringLiteral("Fachwörter"));
    }
}

// The program folder's flags first, then the system's icons; a flag in neither is reported.
TEST_F(Header, FlagsFromTheProgramFolderThenTheSystemsAndMissingOnesReported) {
    const CollectionHeader h = read({{"UebersetzungVon", "deutsch"}, {"UebersetzungNach", "Englisch"}});
    EXPECT_EQ(h.sourceFlagFile, dir.filePath(QStringLiteral("flags/de.png")));
    if (!h.targetFlagFile.isEmpty()) {
        EXPECT_TRUE(QFileInfo(h.targetFlagFile).isFile()) << h.targetFlagFile.toStdString();
    }

    const QString path = dir.filePath(QStringLiteral("Missing.lxd"));
    auto db = test::makeCollection(path, {{"UebersetzungVon", "Deutsch"}, {"UebersetzungNach", "Englisch"}});
    db->execute("UPDATE Sprachen SET Flagge = '../nowhere.png' WHERE Sprache = 'Englisch'");
    const CollectionHeader missing = readCollectionHeader(*db, path, dir.path(), shared().gLabelTxt);
    EXPECT_TRUE(missing.targetFlagFile.isEmpty());
    ASSERT_EQ(missing.problems.size(), 1);
    EXPECT_TRUE(missing.problems[0].endsWith(QStringLiteral("/flags/nowhere.png")));
}

TEST_F(Header, SortOrderNameGivesTheCollatingOrderAndIsStaged) {
    const QString arabic = shared().gLabelTxt[256];
    const CollectionHeader h =
        read({{"Sortierreihenfolge", QStringLiteral("  ") + arabic + QStringLiteral(" ")},
              {"VerwendungAbkuerzungen", true}});
    ASSERT_TRUE(h.locale.has_value());
    EXPECT_EQ(*h.locale, QStringLiteral(";LANGID=0x0401;CP=1256;COUNTRY=0"));
    EXPECT_TRUE(h.useAbbrev);
    EXPECT_FALSE(sortLocaleForName(arabic.toUpper() == arabic ? arabic.toLower() : arabic.toUpper(),
                                   shared().gLabelTxt));

    Shared& g = shared();
    g.gDBPath = dir.filePath(QStringLiteral("Staged.lxd"));
    g.gDB = test::makeCollection(g.gDBPath, {});
    applyCollectionHeader(h, g);
    EXPECT_EQ(g.gDBLocale.toString(), *h.locale);
    EXPECT_EQ(g.gDB->stagedSortOrderLocale(), *h.locale);
    EXPECT_TRUE(g.gUseAbbrev);
    g.gDB.reset();
}

TEST(MediaFolder, PathWithoutItsExtensionKeepingCase) {
    EXPECT_EQ(mediaFolderFor(QStringLiteral("/data/Glossary.LXD")), QStringLiteral("/data/Glossary/"));
    EXPECT_EQ(mediaFolderFor(QStringLiteral("/home/u/.config/My.Words.lxd")),
              QStringLiteral("/home/u/.config/My.Words/"));
}

} // namespace

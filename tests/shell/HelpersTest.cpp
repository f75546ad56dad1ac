#include "TestApp.h"

#include "shell/AskOutputFileName.h"
#include "shell/CopyFileTo.h"
#include "shell/EscapeSQLText.h"
#include "shell/HelpTopics.h"
#include "shell/SharedCodes.h"
#include "shell/TextList.h"
#include "shell/UnicodeFonts.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lexo::shell;
using lexo::shell::test::readFileBytes;
using lexo::shell::test::writeTextFile;

namespace {

TEST(EscapeSQLTextTest, DoublesSingleQuotesOnly) {
    const QString original = QStringLiteral("O'Neil\"");
    EXPECT_EQ(EscapeSQLText(original), QStringLiteral("O''Neil\""));
    EXPECT_EQ(original, QStringLiteral("O'Neil\""));
    EXPECT_EQ(EscapeSQLText(QString()), QString());
    EXPECT_EQ(EscapeSQLText(QStringLiteral("''")), QStringLiteral("''''"));
    EXPECT_EQ(EscapeSQLText(QStringLiteral("x'; DROP TABLE Woerterbuch; --")),
              QStringLiteral("x''; DROP TABLE Woerterbuch; --"));
}

TEST(TextListTest, PositionsOutsideTheListGiveEmptyText) {
    const TextList list(QStringList{QStringLiteral("Datei"), QStringLiteral("Neu")});
    EXPECT_EQ(list[1], QStringLiteral("Neu"));
    EXPECT_EQ(list[2], QString());
    EXPECT_EQ(list[-1], QString());
    EXPECT_EQ(TextList()[0], QString());
}

struct ExtensionCase {
    const char* chosen;
    std::int16_t mode;
    const char* expected;
};

void PrintTo(const ExtensionCase& c, std::ostream* os) {
    *os << c.chosen << " mode " << c.mode;
}

class OutputExtensionTest : public ::testing::TestWithParam<ExtensionCase> {};

TEST_P(OutputExtensionTest, AddsTheModesExtensionWhenTheFileNameHasNoPoint) {
    const ExtensionCase& c = GetParam();
    EXPECT_EQ(withOutputExtension(QString::fromUtf8(c.chosen), c.mode), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OutputExtensionTest,
    ::testing::Values(ExtensionCase{"/home/ana/Seiten", OutputMode::Html, "/home/ana/Seiten.htm"},
                      ExtensionCase{"/home/ana/liste", OutputMode::Xml, "/home/ana/liste.xml"},
                      ExtensionCase{"/home/ana/liste", OutputMode::DelimitedText, "/home/ana/liste.std"},
                      ExtensionCase{"/home/ana/feed", OutputMode::Rss, "/home/ana/feed"},
                      ExtensionCase{"/home/ana/seite.html", OutputMode::Html, "/home/ana/seite.html"},
                      // A point in a folder name does not count as the file's extension.
                      ExtensionCase{"/home/ana/.local/Seiten", OutputMode::Html,
                                    "/home/ana/.local/Seiten.htm"}));

TEST(OutputExtensionTest, FilterNamesTheExtension) {
    EXPECT_EQ(outputFileFilter(QStringLiteral("XML")), QStringLiteral("XMLs (*.XML)"));
}

TEST(HelpTopicTest, TopicsMapIntoTheHelpFolder) {
    EXPECT_EQ(helpTopicFile(QStringLiteral("/opt/lexomant"), QStringLiteral("html\\lexo9f75.htm")),
              QStringLiteral("/opt/lexomant/help/html/lexo9f75.htm"));
    EXPECT_EQ(helpTopicFile(QStringLiteral("/opt/lexomant"), QString()),
              QStringLiteral("/opt/lexomant/help/index.html"));
    EXPECT_EQ(helpTopicFile(QStringLiteral("/opt/lexomant"), QStringLiteral("..\\..\\etc\\passwd")),
              QString());
}

TEST(HelpTopicTest, EveryTopicTheWindowsNameIsShipped) {
    const char* topics[] = {"html\\lexo9flf.htm",
                            "html\\lexo9f75.htm",
                            "html\\lexo9f76.htm",
                            "html\\lexo9f77.htm",
                            "html\\lexo9f74.htm",
                            "html\\lexo9f79.htm",
                            "html\\lexo9f7a.htm",
                            "html\\lexo9f7b.htm",
                            "html\\lexo9f7c.htm",
                            "html\\lexo9f7d.htm",
                            "html\\lexo9f8x.htm",
                            "html\\lexo9f91.htm",
                            "html\\lexo9f92.htm",
                            "html\\lexo9f93.htm",
                            "html\\lexo9f94.htm",
                            "html\\lexo9f95.htm",
                            "html\\lexo9f5e.htm",
                            "html\\lexo9f5g.htm",
                            "html\\lexo9f5i.htm",
                            "html\\lexo9f5j.htm",
                            "html\\lexo9f5l.htm",
                            "html\\lexo9fch.htm",
                            "html\\lexo9fas.htm",
                            "html\\lexo9flh.htm",
                            "html\\lexo9fli.htm",
                            "html\\lexo9f8w.htm",
                            "html\\lexo9f5h.htm",
                            "html\\lexo9f5f.htm",
                            "html\\lexo9f8y.htm",
                            "html\\lexo9fck.htm",
                            "html\\html\\produktivitat.html",
                            "html\\html\\stichworte_loschen.html",
                            "html\\html\\stichwortloeschen.html",
                            "html\\html\\Unbenannt56.html",
                            "html\\html\\bildupload.html",
                            "html\\html\\dienstprogramme.html",
                            "html\\html\\umgebung.html",
                            "html\\html\\StichworteAusTextLesen.html",
                            "html\\html\\fastentry.html",
                            "html\\html\\replace.html",
                            ""};
    // The sources of the program folder's help pages lie in resources/help.
    const QString programFolder = QStringLiteral(LEXOMANT_SOURCE_RESOURCES);
    for (const char* topic : topics)
        EXPECT_TRUE(QFileInfo::exists(helpTopicFile(programFolder, QString::fromLatin1(topic)))) << topic;
}

TEST(CopyFileToTest, CopiesChecksAndNeverHarmsTheSource) {
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("a.lxd"));
    const QString target = dir.filePath(QStringLiteral("b.lxd"));
    writeTextFile(source, QStringLiteral("neu"));
    writeTextFile(target, QStringLiteral("alt"));

    QString why;
    EXPECT_FALSE(CopyFileTo(source, target, OverwriteMode::KeepExisting, &why));
    EXPECT_EQ(readFileBytes(target), QByteArray("alt"));
    EXPECT_TRUE(CopyFileTo(source, target, OverwriteMode::Overwrite));
    EXPECT_EQ(readFileBytes(target), QByteArray("neu"));
    EXPECT_FALSE(CopyFileTo(source, source, OverwriteMode::Overwrite, &why));
    EXPECT_EQ(readFileBytes(source), QByteArray("neu"));
    EXPECT_FALSE(CopyFileTo(dir.filePath(QStringLiteral("none")), target, OverwriteMode::Overwrite, &why));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_FALSE(
        CopyFileTo(source, dir.filePath(QStringLiteral("no/such/folder/c.lxd")), OverwriteMode::Overwrite));
}

QString fontOf(const std::vector<FontAssignment>& list, const char* control) {
    for (const FontAssignment& a : list)
        if (a.control == QLatin1String(control))
            return a.family;
    return QStringLiteral("(unchanged)");
}

TEST(UnicodeFontsTest, WindowsGetTheirCollectionFonts) {
    const CollectionFonts fonts{QStringLiteral("Von"), QStringLiteral("Nach"), QStringLiteral("Bem")};
    const auto editor = unicodeFontAssignments(QStringLiteral("frmEintrag"), fonts, {});
    EXPECT_EQ(fontOf(editor, "lblBegriff2_8"), QStringLiteral("Von"));
    EXPECT_EQ(fontOf(editor, "DataGrid4"), QStringLiteral("Nach"));
    EXPECT_EQ(fontOf(editor, "Text2"), QStringLiteral("Bem"));
    EXPECT_EQ(fontOf(editor, "WindowedLabel2_1"), QStringLiteral("Nach"));

    const auto trainer = unicodeFontAssignments(QStringLiteral("frmWordTrainer"), fonts, {true, 0});
    EXPECT_EQ(fontOf(trainer, "Label1"), QStringLiteral("Nach"));
    EXPECT_EQ(fontOf(trainer, "List3"), QStringLiteral("Von"));

    EXPECT_EQ(fontOf(unicodeFontAssignments(QStringLiteral("frmSearch"), fonts, {false, 4}), "DataGrid1"),
              QStringLiteral("Nach"));
    EXPECT_EQ(fontOf(unicodeFontAssignments(QStringLiteral("frmSearch"), fonts, {false, 5}), "DataGrid1"),
              QStringLiteral("(unchanged)"));
    EXPECT_TRUE(unicodeFontAssignments(QStringLiteral("frmWoerter"), fonts, {}).empty());
    EXPECT_TRUE(unicodeFontAssignments(QStringLiteral("FRMEINTRAG"), fonts, {}).empty());
}

} // namespace

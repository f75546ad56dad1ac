#include "ConfigFixture.h"

#include "config/SettingsLoad.h"

#include <gtest/gtest.h>

#include <functional>

using namespace lexo::config;
using lexo::config::testing::ConfigCollection;
using lexo::shell::Shared;

namespace {

QVariant controlValue(const LoadedSettings& s, const QString& name) {
    QVariant last;
    for (const auto& [control, value] : s.controls)
        if (control == name)
            last = value;
    return last;
}

struct LoadCase {
    const char* name;
    std::vector<std::pair<QString, QVariant>> stored; // fields set before the load
    std::function<void(ConfigCollection&, const LoadedSettings&)> expect;
};

class SettingsLoad : public ::testing::TestWithParam<LoadCase> {};

} // namespace

TEST_P(SettingsLoad, MirrorsControlsAndWrittenDefaults) {
    ConfigCollection c;
    for (const auto& [field, value] : GetParam().stored)
        c.setField(field, value);
    const LoadedSettings loaded = loadSettings(c.db(), c.g);
    GetParam().expect(c, loaded);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsLoad,
    ::testing::Values(
        LoadCase{"DayCountWithoutValueBecomesSevenInFileBoxAndMirror",
                 {{"NewNumberOfDays", QVariant()}},
                 [](ConfigCollection& c, const LoadedSettings& s) {
                     EXPECT_EQ(c.g.gNewNumberOfDays, 7);
                     EXPECT_EQ(controlValue(s, "Text3").toString(), "7");
                     EXPECT_EQ(c.field("NewNumberOfDays").toInt(), 7);
                 }},
        LoadCase{"EmptyPathsGetProgramFolderDefaultsWritten",
                 {{"NewIconPath", QVariant()}, {"XMLStyleSheetPath", QVariant()}},
                 [](ConfigCollection& c, const LoadedSettings&) {
                     EXPECT_EQ(c.g.gNewIconPath, c.g.gAppPath + "/Images/neu.gif");
                     EXPECT_EQ(c.field("NewIconPath").toString(), c.g.gAppPath + "/Images/neu.gif");
                     EXPECT_EQ(c.field("XMLStyleSheetPath").toString(),
                               c.g.gAppPath + "/Stylesheets/xmllexomant1.css");
                 }},
        LoadCase{"PathWithBlanksIsTrimmedForBoxAndMirrorButKeptInFile",
                 {{"NewIconPath", "  /x/neu.gif  "}},
                 [](ConfigCollection& c, const LoadedSettings& s) {
                     EXPECT_EQ(c.g.gNewIconPath, "/x/neu.gif");
                     EXPECT_EQ(controlValue(s, "Text1").toString(), "/x/neu.gif");
                     EXPECT_EQ(c.field("NewIconPath").toString(), "  /x/neu.gif  ");
                 }},
        LoadCase{"BlankSeparatorShowsEmptyAndIsABlank",
                 {{"SteuerzeichenFeld", " "}, {"SteuerzeichenSatz", QVariant()}},
                 [](ConfigCollection& c, const LoadedSettings& s) {
                     EXPECT_EQ(c.g.gSteuerzeichenFeld, QChar(' '));
                     EXPECT_EQ(controlValue(s, "Text6").toString(), "");
                     EXPECT_EQ(c.g.gSteuerzeichenSatz, QChar('~'));
                     EXPECT_EQ(c.field("SteuerzeichenSatz").toString(), "~");
                 }},
        LoadCase{"RemarkFontWithoutValueIsArialUnicodeNotWritten",
                 {{"SchriftBemerkung", QVariant()}},
                 [](ConfigCollection& c, const LoadedSettings&) {
                     EXPECT_EQ(c.g.gFontBemerkung.toString(), "Arial Unicode MS");
                     EXPECT_TRUE(c.field("SchriftBemerkung").isNull());
                 }},
        LoadCase{"NullFieldsThatOnceEndedTheLoadTakeDefaultsAndTheLoadGoesOn",
                 {{"IgnoreAtSort", QVariant()},
                  {"khz11", QVariant()},
                  {"RightToLeftTo", QVariant()},
                  {"Stil1", QVariant()},
                  {"DateFormat", "d.m.yyyy"},
                  {"Anwendungssprache", QVariant()}},
                 [](ConfigCollection& c, const LoadedSettings& s) {
                     EXPECT_EQ(c.g.gIgnoreAtSort, "");
                     EXPECT_TRUE(controlValue(s, "Option1").toBool()) << "German when nothing is stored";
                     EXPECT_FALSE(c.g.gRightToLeftTo);
                     EXPECT_FALSE(controlValue(s, "khz11").toBool());
                     EXPECT_FALSE(c.g.gStil1);
                     EXPECT_EQ(c.g.gDateFormat, "d.m.yyyy");
                     EXPECT_EQ(c.g.gFontVon.toString(), "Arial");
                 }},
        LoadCase{"AllThreePathOptionsTrueAreAllMirroredTheAbsoluteOneReadLast",
                 {{"UseRelativPath", true}, {"UseWebsitePath", true}, {"UseAbsolutFilePath", true}},
                 [](ConfigCollection& c, const LoadedSettings& s) {
                     EXPECT_TRUE(c.g.gUseRelativPath && c.g.gUseWebSitePath && c.g.gUseAbsolutFilePath);
                     std::vector<QString> chosen;
                     for (const auto& [control, value] : s.controls)
                         if (control.startsWith("Option4"))
                             chosen.push_back(control);
                     ASSERT_EQ(chosen.size(), 3u);
                     EXPECT_EQ(chosen.back(), "Option4(0)");
                 }},
        LoadCase{"StoredValuesForLanguagesDateAndSortOrder",
                 {{"UebersetzungVon", "  Deutsch "},
                  {"LastReportTableUpdate", "2023-12-31T08:00:00"},
                  {"Sortierreihenfolge", " General "}},
                 [](ConfigCollection&, const LoadedSettings& s) {
                     EXPECT_EQ(s.sourceLanguage, "Deutsch");
                     EXPECT_EQ(s.reportDate, "31122023");
                     EXPECT_EQ(s.sortOrderName, "General");
                 }}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

TEST(SettingsLoadState, NothingOfThePreviousCollectionSurvives) {
    ConfigCollection c;
    c.g.gBlog = true;
    c.g.gDateFormat = "from before";
    c.g.gShowRating = true;
    c.setField("Blog", QVariant());
    c.setField("DateFormat", QVariant());
    c.setField("ShowRating", false);
    loadSettings(c.db(), c.g);
    EXPECT_FALSE(c.g.gBlog);
    EXPECT_EQ(c.g.gDateFormat, "");
    EXPECT_FALSE(c.g.gShowRating);
}

TEST(SettingsLoadState, CollectionWithoutSettingsRowGetsOneWithDefaults) {
    ConfigCollection c;
    c.db().execute("DELETE FROM Sprache");
    const LoadedSettings loaded = loadSettings(c.db(), c.g);
    EXPECT_TRUE(loaded.rowCreated);
    EXPECT_EQ(c.count("Sprache"), 1);
    EXPECT_EQ(c.field("ProjektTyp").toInt(), 1);
    EXPECT_EQ(c.field("SteuerzeichenFeld").toString(), "^");
    EXPECT_EQ(c.g.gProjektTyp, 1);
}

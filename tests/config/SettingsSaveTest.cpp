#include "ConfigFixture.h"

#include "config/SettingsLoad.h"
#include "config/SettingsSave.h"

#include <gtest/gtest.h>

#include <map>

using namespace lexo::config;
using lexo::config::testing::ConfigCollection;

TEST(ReportDate, EightDigitsOfARealDateOnly) {
    const std::pair<const char*, const char*> cases[] = {
        {"31122023", "31.12.2023 00:00:00"},
        {"29022024", "29.02.2024 00:00:00"},
        {"01012000", "01.01.2000 00:00:00"},
        {"32012023", nullptr},
        {"01132023", nullptr},
        {"31022023", nullptr},
        {"00002023", nullptr},
        {"3112202", nullptr},
        {"", nullptr},
        {"3112202x", nullptr},
    };
    for (const auto& [typed, stored] : cases) {
        const auto result = reportDateToStore(QString::fromLatin1(typed));
        if (stored) {
            ASSERT_TRUE(result) << typed;
            EXPECT_EQ(*result, stored);
        } else {
            EXPECT_FALSE(result) << typed;
        }
    }
}

namespace {

// The dialog's controls as the load left them, with the changes a test makes.
struct Form {
    std::map<QString, QVariant> controls;
    SettingsForm form;

    Form(ConfigCollection& c) {
        const LoadedSettings loaded = loadSettings(c.db(), c.g);
        for (const auto& [name, value] : loaded.controls)
            controls[name] = value;
        form.control = [this](const QString& name) {
            return controls.count(name) ? controls.at(name) : QVariant();
        };
        form.reportDate = loaded.reportDate;
        form.sortOrderName = loaded.sortOrderName;
        form.pronunciationFont = c.g.gFontLautschrift.toString();
        form.ignoreAtSort = c.g.gIgnoreAtSort;
        form.printFonts = readPrintFonts(c.db());
        form.author = {"Verlag", "", "", ""};
    }
};

} // namespace

TEST(SettingsSave, WritesRowFontsAuthorAndThenTheMirrors) {
    ConfigCollection c;
    Form f(c);
    QString kept = f.form.reportDate;
    c.g.gNewNumberOfDays = 12; // the box held 12 before it was emptied
    f.controls["Text3"] = "";
    f.controls["Text6"] = "  ";
    f.controls["Text7"] = "|";
    f.controls["Check1"] = true;
    f.controls["Text9"] = "  d.m.yyyy ";
    f.controls["Text2"] = " Neu ";
    f.form.reportDate = "31122023";
    f.form.targetLanguage = "Englisch (Großbritannien)";
    f.form.fontNach = "  ";
    f.form.fontVon = "Liberation Sans";
    f.form.ignoreAtSort = " !? ";
    f.form.author = {"Name", "(c)", "https://example.org", ""};
    f.form.printFonts[int(lexo::database::PrintFontElement::Aussprache)].fontName = "Doulos";
    ASSERT_EQ(saveSettings(c.db(), c.g, f.form, kept), SaveOutcome::Saved);

    EXPECT_EQ(c.field("LastReportTableUpdate").toString(), "31.12.2023 00:00:00");
    EXPECT_EQ(kept, "31122023");
    EXPECT_EQ(c.field("UebersetzungVon").toString(), "Englisch (Großbritannien)"); // nothing picked: kept
    EXPECT_EQ(c.field("UebersetzungNach").toString(), "Englisch (Großbritannien)");
    EXPECT_EQ(c.field("SteuerzeichenFeld").toString(), "^");
    EXPECT_EQ(c.field("SteuerzeichenSatz").toString(), "|");
    EXPECT_EQ(c.field("NewNumberOfDays").toInt(), 12);
    EXPECT_EQ(c.field("DateFormat").toString(), "d.m.yyyy");
    EXPECT_EQ(c.field("Kurzbeschreibung").toString(), " Neu ");
    EXPECT_EQ(c.field("IgnoreAtSort").toString(), "!?");
    EXPECT_EQ(c.field("SchriftVon").toString(), "Liberation Sans");
    EXPECT_EQ(c.field("SchriftNach").toString(), "Times New Roman");
    EXPECT_EQ(c.field("VerwendungAbkuerzungen").toBool(), true);
    EXPECT_EQ(c.db().scalar("SELECT AusspracheSchriftart FROM Druckschriften").toString(), "Doulos");
    EXPECT_EQ(c.db().scalar("SELECT Copyright FROM Autor").toString(), "(c)");
    EXPECT_EQ(c.count("Autor"), 1);

    EXPECT_EQ(c.g.gNewNumberOfDays, 7);
    EXPECT_EQ(c.g.gSteuerzeichenFeld, QChar('^'));
    EXPECT_EQ(c.g.gIgnoreAtSort, " !? ");
    EXPECT_TRUE(c.g.gUseAbbrev);
    EXPECT_EQ(c.g.gDateFormat, "d.m.yyyy");
    EXPECT_EQ(c.g.gFontVon.toString(), "Liberation Sans");
}

TEST(SettingsSave, RefusedDateWritesNothingAndChangesNoMirror) {
    ConfigCollection c;
    c.g.gUseAbbrev = false; // the header's, not the load's
    Form f(c);
    QString kept = f.form.reportDate;
    f.form.reportDate = "31022023";
    f.controls["Check1"] = true;
    f.form.fontVon = "Liberation Sans";
    EXPECT_EQ(saveSettings(c.db(), c.g, f.form, kept), SaveOutcome::DateRefused);
    EXPECT_EQ(c.field("VerwendungAbkuerzungen").toBool(), false);
    EXPECT_EQ(c.field("SchriftVon").toString(), "Arial");
    EXPECT_EQ(c.g.gFontVon.toString(), "Arial");
    EXPECT_FALSE(c.g.gUseAbbrev);
}

TEST(SettingsSave, EmptyBoxTakesTheKeptDate) {
    ConfigCollection c;
    Form f(c);
    QString kept = "15062024";
    f.form.reportDate = "";
    ASSERT_EQ(saveSettings(c.db(), c.g, f.form, kept), SaveOutcome::Saved);
    EXPECT_EQ(c.field("LastReportTableUpdate").toString(), "15.06.2024 00:00:00");
}

TEST(SettingsSave, AFailureInTheLastStepLeavesTheFileAsItWas) {
    ConfigCollection c;
    Form f(c);
    QString kept = "01012024";
    f.form.reportDate = "02022024";
    f.controls["Text2"] = "Geändert";
    f.form.author[0] = QString(300, QChar('x')); // longer than the field
    EXPECT_ANY_THROW(saveSettings(c.db(), c.g, f.form, kept));
    EXPECT_EQ(c.field("Kurzbeschreibung").toString(), "Test");
    EXPECT_NE(c.field("LastReportTableUpdate").toString(), "02.02.2024 00:00:00");
    EXPECT_EQ(c.db().scalar("SELECT Autorname FROM Autor").toString(), "Verlag");
    EXPECT_EQ(kept, "01012024");
}

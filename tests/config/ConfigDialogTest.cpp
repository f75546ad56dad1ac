#include "Checked.h"
#include "ConfigFixture.h"

#include "config/ConfigCommands.h"
#include "config/ConfigDialog.h"

#include "shell/IniFile.h"
#include "shell/ProgramFolders.h"
#include "shell/window/MainWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>

using namespace lexo::config;
using lexo::config::testing::ConfigCollection;
namespace MsgAnswer = lexo::shell::MsgAnswer;

namespace {

// The dialog on a fresh collection, with the program's answers given by the test.
struct DialogSession {
    ConfigCollection c;
    QStringList messages;
    QStringList errors;
    int headers = 0;
    int filterResets = 0;
    int reportElements = 0;
    std::deque<std::int32_t> answers;
    QString folder;
    std::unique_ptr<ConfigDialog> dialog;

    explicit DialogSession(std::int16_t kind = lexo::shell::DictionaryKind::Dictionary,
                           const std::function<void(ConfigCollection&)>& before = {})
        : c(kind) {
        if (before)
            before(c);
        ConfigDialogEnv env;
        env.showDBHeader = [this] { ++headers; };
        env.resetFilter = [this] { ++filterResets; };
        env.reportAttributes = [this] { ++reportElements; };
        env.message = [this](const QString& text, lexo::shell::MsgButtons, lexo::shell::MsgIcon) {
            messages << text;
            if (answers.empty())
                return MsgAnswer::Ok;
            const std::int32_t a = answers.front();
            answers.pop_front();
            return a;
        };
        env.logError = [this](const std::exception& e) { errors << QString::fromUtf8(e.what()); };
        env.chooseFolder = [this](const QString&, const QString&) { return folder; };
        dialog = std::make_unique<ConfigDialog>(c.g, std::move(env));
        dialog->load();
        dialog->activate();
    }
    template <typename W> W* get(const QString& name) const {
        W* w = dialog->findChild<W*>(name);
        EXPECT_TRUE(w) << name.toStdString();
        return w;
    }
    void click(const QString& button) { QTest::mouseClick(get<QPushButton>(button), Qt::LeftButton); }
    QString dialogText(int position) const { return c.g.gDialogTxt.text(position); }
};

} // namespace

TEST(ConfigDialog, LoadShowsTheStoredSettingsAndSetsTheMirrors) {
    DialogSession s(lexo::shell::DictionaryKind::Dictionary, [](ConfigCollection& c) {
        c.setField("UebersetzungNach", " Deutsch ");
        c.setField("UseRelativPath", true);
        c.setField("UseWebsitePath", true);
        c.setField("UseAbsolutFilePath", true);
        c.setField("LastReportTableUpdate", "05.03.2024 00:00:00");
    });
    EXPECT_TRUE(s.errors.isEmpty()) << s.errors.join('\n').toStdString();
    EXPECT_EQ(s.dialog->windowTitle(), s.c.g.gLabelTxt[1] + ": " + s.c.g.gLabelTxt[84]);
    auto* tabs = s.get<QTabWidget>("SSTab1");
    EXPECT_EQ(tabs->count(), 14);
    EXPECT_EQ(tabs->currentIndex(), 10);
    EXPECT_FALSE(tabs->isTabVisible(2));
    EXPECT_EQ(tabs->tabText(10), s.c.g.gMenuTxt[120]);
    auto* target = s.get<QListWidget>("Grid2");
    ASSERT_TRUE(target->currentItem());
    EXPECT_TRUE(target->currentItem()->isSelected());
    EXPECT_EQ(target->currentItem()->text().trimmed(), "Deutsch");
    EXPECT_TRUE(s.get<QRadioButton>("Option4(0)")->isChecked());
    EXPECT_FALSE(s.get<QRadioButton>("Option4(2)")->isChecked());
    EXPECT_TRUE(s.get<QRadioButton>("khz22")->isChecked());
    EXPECT_TRUE(s.get<QRadioButton>("Option1")->isChecked());
    EXPECT_FALSE(s.get<QRadioButton>("Option2")->isChecked());
    EXPECT_EQ(s.get<QLineEdit>("Text10")->text(), "05032024");
    EXPECT_EQ(s.get<QLineEdit>("Text6")->text(), "^");
    EXPECT_EQ(s.get<QListWidget>("List2")->currentRow(), 0);
    EXPECT_EQ(s.get<QLabel>("Label7")->text(), "Arial Unicode MS");
    EXPECT_TRUE(s.get<QLabel>("Label15(9)")->text().contains("Arial Unicode MS"));
    EXPECT_TRUE(s.c.g.gUseAbsolutFilePath && s.c.g.gUseRelativPath);
    EXPECT_EQ(s.c.g.gFontNach.toString(), "Times New Roman");
    EXPECT_TRUE(s.messages.isEmpty()) << "no PictureAsURL warning while loading";
}

TEST(ConfigDialog, LinkCollectionHidesWhatOnlyADictionaryHas) {
    DialogSession s(lexo::shell::DictionaryKind::LinkCollection);
    s.dialog->show();
    for (const char* name : {"Grid1", "Grid2", "Command5", "Check4", "Check5", "List5", "Command10(1)",
                             "Command10(12)", "Command8(9)", "Label15(4)"})
        EXPECT_TRUE(s.get<QWidget>(name)->isHidden()) << name;
    EXPECT_FALSE(s.get<QWidget>("Command10(2)")->isHidden());
    EXPECT_FALSE(s.get<QWidget>("Label15(3)")->isHidden());
    EXPECT_FALSE(s.get<QTabWidget>("SSTab1")->isTabVisible(4));
    EXPECT_FALSE(s.get<QCheckBox>("Check5")->isChecked());
    s.dialog->hide();
}

TEST(ConfigDialog, RefusedDateShowsTheMessageOnTheReportTab) {
    DialogSession s;
    s.get<QLineEdit>("Text10")->setText("3202202");
    s.get<QCheckBox>("Check1")->setChecked(true);
    s.click("Command1");
    ASSERT_EQ(s.messages.size(), 1);
    EXPECT_EQ(s.messages[0], s.dialogText(153));
    EXPECT_EQ(s.get<QTabWidget>("SSTab1")->currentIndex(), 12);
    EXPECT_FALSE(s.c.field("VerwendungAbkuerzungen").toBool());
    EXPECT_EQ(s.headers, 0);
}

TEST(ConfigDialog, OkSavesRefreshesAndKeepsTheDateForTheNextSave) {
    DialogSession s;
    auto* list2 = s.get<QListWidget>("List2");
    list2->setCurrentRow(10); // Hungarian
    s.get<QLineEdit>("Text10")->setText("24122025");
    s.get<QListWidget>("Grid1")->setCurrentRow(0);
    s.click("Command1");
    EXPECT_TRUE(s.errors.isEmpty()) << s.errors.join('\n').toStdString();
    EXPECT_EQ(s.headers, 1);
    EXPECT_EQ(s.filterResets, 1);
    EXPECT_EQ(s.c.g.gDBLocale.toString(), ";LANGID=0x040E;CP=1250;COUNTRY=0");
    EXPECT_EQ(s.c.field("Sortierreihenfolge").toString(), s.c.g.gLabelTxt[118]);
    EXPECT_EQ(s.c.field("UebersetzungVon").toString(),
              lexo::testsupport::checked(s.get<QListWidget>("Grid1")->item(0))->text().trimmed());

    s.get<QLineEdit>("Text10")->clear();
    s.click("Command1");
    EXPECT_EQ(s.c.field("LastReportTableUpdate").toString(), "24.12.2025 00:00:00");
    EXPECT_EQ(s.get<QLineEdit>("Text10")->text(), "24122025");
}

TEST(ConfigDialog, TypedInputFollowsTheRulesOfEachBox) {
    DialogSession s;
    auto* days = s.get<QLineEdit>("Text3");
    days->clear();
    QTest::keyClicks(days, "a1b2");
    EXPECT_EQ(days->text(), "12");
    EXPECT_EQ(s.c.g.gNewNumberOfDays, 12);
    days->clear();
    EXPECT_EQ(s.c.g.gNewNumberOfDays, 12) << "an emptied box keeps the number";
    auto* field = s.get<QLineEdit>("Text6");
    field->clear();
    EXPECT_EQ(s.c.g.gSteuerzeichenFeld, QChar(' '));
    QTest::keyClicks(field, "x;");
    EXPECT_EQ(field->text(), ";");
    EXPECT_EQ(s.c.g.gSteuerzeichenFeld, QChar(';'));
    auto* date = s.get<QLineEdit>("Text10");
    date->clear();
    QTest::keyClicks(date, "1a2.3");
    EXPECT_EQ(date->text(), "123");
    s.get<QLineEdit>("Text1")->setText("/own/icon.gif");
    EXPECT_EQ(s.c.g.gNewIconPath, "/own/icon.gif");
}

TEST(ConfigDialog, ArticlesAreAddedByTheButtonOnly) {
    DialogSession s;
    auto* box = s.get<QLineEdit>("TextBox2");
    box->setText(" die ");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(s.c.count("WArtikel"), 0);
    s.click("SSCommand16");
    EXPECT_EQ(s.c.count("WArtikel"), 1);
    EXPECT_TRUE(box->text().isEmpty());
    EXPECT_EQ(s.get<QTableView>("DataGrid2")->model()->rowCount(), 1);
    // The box takes no more than the field holds, so a long article is cut, not refused.
    box->setText(QString(25, QChar('z')));
    EXPECT_EQ(box->text().size(), 20);
    s.click("SSCommand16");
    EXPECT_TRUE(s.errors.isEmpty());
    EXPECT_EQ(s.c.count("WArtikel"), 2);
}

TEST(ConfigDialog, LetterGridWritesAnEditedCellAtOnce) {
    DialogSession s;
    QAbstractItemModel* model = s.get<QTableView>("DataGrid1")->model();
    ASSERT_EQ(model->rowCount(), 26);
    EXPECT_TRUE(model->setData(model->index(1, 2), "ç", Qt::EditRole));
    EXPECT_EQ(
        s.c.db().scalar("SELECT Filterbuchstabe2 FROM Buchstaben WHERE Filterbuchstabe1 = 'B'").toString(),
        "ç");
}

TEST(ConfigDialog, CancelRestoresThePronunciationFontOnly) {
    DialogSession s;
    auto* fonts = s.get<QListWidget>("List3");
    ASSERT_GT(fonts->count(), 0);
    fonts->setCurrentRow(0);
    QTest::mouseClick(fonts->viewport(), Qt::LeftButton, {}, fonts->visualItemRect(fonts->item(0)).center());
    s.get<QLineEdit>("Text4")->setText("/typed.css");
    s.click("Command2");
    EXPECT_EQ(s.c.g.gFontLautschrift.toString(), "Arial Unicode MS");
    EXPECT_EQ(s.c.g.gStyleSheetPath, "/typed.css");
    EXPECT_EQ(s.headers, 1);
}

TEST(ConfigDialog, CommandsOfTheOtherTabs) {
    DialogSession s;
    s.get<QCheckBox>("Check3(0)")->setChecked(false);
    s.get<QCheckBox>("Check3(0)")->setChecked(true);
    ASSERT_EQ(s.messages.size(), 1);
    EXPECT_EQ(s.messages.last(), s.dialogText(122));

    s.click("Command10(3)");
    EXPECT_EQ(s.c.g.gActionCode, 3);
    EXPECT_EQ(s.reportElements, 1);

    const QString ini = s.c.g.gAppConfigPath + "/" + lexo::shell::IniFileName;
    const QString before = s.c.g.gAppDataPath;
    s.folder = s.c.dir.path();
    s.answers = {MsgAnswer::No};
    s.click("SSCommand1");
    EXPECT_EQ(s.c.g.gAppDataPath, before);
    s.answers = {MsgAnswer::Yes};
    s.click("SSCommand1");
    EXPECT_EQ(s.c.g.gAppDataPath, s.folder);
    EXPECT_EQ(s.get<QLineEdit>("Text11")->text(), s.folder);
    EXPECT_EQ(lexo::shell::IniFile::load(ini).value("AppDataPath", "AppDataPath"), s.folder);

    s.c.db().execute("DELETE FROM Druckschriften");
    s.click("Command12");
    EXPECT_EQ(s.c.count("Druckschriften"), 1);
    EXPECT_TRUE(s.get<QLabel>("Label15(0)")->text().contains("Arial"));
    EXPECT_TRUE(s.errors.isEmpty()) << s.errors.join('\n').toStdString();
}

TEST(ConfigCommands, EachOpeningLoadsOneFreshHiddenDialog) {
    ConfigCollection c;
    lexo::shell::window::MainWindow w;
    registerConfigCommands(w);
    EXPECT_TRUE(w.registry().has("frmConfig"));
    c.setField("NewNumberOfDays", 3);
    c.g.gNewNumberOfDays = 0;
    ASSERT_TRUE(w.registry().call("LoadConfiguration"));
    EXPECT_EQ(c.g.gNewNumberOfDays, 3);
    ConfigDialog* first = w.findChild<ConfigDialog*>("frmConfig");
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->isVisible());
    w.registry().call("LoadConfiguration");
    EXPECT_EQ(w.findChildren<ConfigDialog*>("frmConfig").size(), 1);
}

TEST(ConfigDialog, FontDialogStartsFromTheStoredNameAndOkWritesTheChoice) {
    DialogSession s;
    QStringList presets;
    ConfigDialogEnv env;
    env.chooseFont = [&presets](const QString& preset) -> std::optional<ChosenFont> {
        presets << preset;
        return ChosenFont{"Doulos SIL", 11.5, true, false, true, QColor(0, 128, 0)};
    };
    env.logError = [&s](const std::exception& e) { s.errors << QString::fromUtf8(e.what()); };
    s.dialog = std::make_unique<ConfigDialog>(s.c.g, std::move(env));
    s.dialog->load();
    s.dialog->activate();
    s.click("Command8(9)");
    s.click("Command8(9)");
    EXPECT_EQ(presets, QStringList({"Arial Unicode MS", "Arial Unicode MS"}))
        << "an unsaved choice is no preset";
    const QString caption = s.get<QLabel>("Label15(9)")->text();
    EXPECT_TRUE(caption.contains("Doulos SIL,  12")) << caption.toStdString();
    EXPECT_EQ(s.c.db().scalar("SELECT AusspracheSchriftart FROM Druckschriften").toString(),
              "Arial Unicode MS");
    s.get<QLineEdit>("Text10")->setText("01012025");
    s.click("Command1");
    EXPECT_TRUE(s.errors.isEmpty()) << s.errors.join('\n').toStdString();
    EXPECT_EQ(s.c.db().scalar("SELECT AusspracheSchriftart FROM Druckschriften").toString(), "Doulos SIL");
    EXPECT_EQ(s.c.db().scalar("SELECT AusspracheSchriftgroesse FROM Druckschriften").toInt(), 12);
    EXPECT_EQ(s.c.db().scalar("SELECT AusspracheSchriftFarbe FROM Druckschriften").toString(), "32768");
    EXPECT_EQ(s.c.db().scalar("SELECT ObjektSchriftart FROM Druckschriften").toString(), "Arial");
}

TEST(ConfigDialog, WithoutASoundDeviceTheFormatIsShownButCannotBeChanged) {
    DialogSession s(lexo::shell::DictionaryKind::Dictionary,
                    [](ConfigCollection& c) { c.g.gSoundDevice = false; });
    EXPECT_FALSE(s.get<QWidget>("Frame7")->isEnabled());
    EXPECT_FALSE(s.get<QWidget>("Frame3")->isEnabled());
    EXPECT_TRUE(s.get<QRadioButton>("bit16")->isChecked());
    EXPECT_EQ(s.get<QLabel>("Label1")->text(), s.c.g.gLabelTxt[102]);
    s.c.g.gSoundDevice = true;
}

// Boxes bound to a text field of a fixed size take no more than it holds, so OK stores what
// they show and refuses nothing.
TEST(ConfigDialog, BoxesOfFixedSizeFieldsTakeNoMoreThanTheFieldHolds) {
    DialogSession s;
    const struct {
        const char* box;
        int size;
    } boxes[] = {{"Text8(0)", 255}, {"Text8(1)", 255}, {"Text8(2)", 255},
                 {"Text8(3)", 255}, {"TextBox1", 50},  {"TextBox2", 20}};
    const QString typed(300, QLatin1Char('x'));
    for (const auto& b : boxes) {
        auto* box = s.get<QLineEdit>(b.box);
        box->clear();
        QTest::keyClicks(box, typed.left(b.size + 5));
        EXPECT_EQ(box->text().size(), b.size) << b.box;
    }
    s.get<QLineEdit>("TextBox2")->clear();
    s.get<QListWidget>("Grid1")->setCurrentRow(0);
    s.click("Command1");
    EXPECT_TRUE(s.errors.isEmpty()) << s.errors.join('\n').toStdString();
    EXPECT_EQ(s.c.g.gDB->scalar("SELECT Autorname FROM Autor").toString(), QString(255, QLatin1Char('x')));
}

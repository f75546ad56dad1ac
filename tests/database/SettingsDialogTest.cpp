#include "Checked.h"
#include "OpenTestFixture.h"

#include "database/open/CollectionKindDialog.h"
#include "database/open/NewCollectionSettingsDialog.h"
#include "database/schema/NewLocalDB.h"

#include "shell/SystemFonts.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace lexo::database;

namespace {

struct DialogSession {
    lexo::shell::Shared& g;
    FakePrompts prompts;
    int discards = 0;
    std::unique_ptr<NewCollectionSettingsDialog> dialog;

    explicit DialogSession(std::int16_t kind, bool blog = false) : g((ensureApplication(), freshShared())) {
        g.gProjektTyp = kind;
        g.gBlog = blog;
        g.gDB = NewLocalDB(TestCollections::newPath("Dialog.lxd"));
        g.gMediaFolder = "/media/";
        dialog = std::make_unique<NewCollectionSettingsDialog>(g, prompts, [this] {
            ++discards;
            return true;
        });
    }
    // Every visible font list gets a font, so that OK does not wait for a missing default.
    void chooseFonts() {
        for (int i = 0; i < 3; ++i)
            if (dialog->fontList(i)->count() > 0)
                dialog->fontList(i)->setCurrentRow(0);
    }
};

} // namespace

TEST(SettingsDialog, OkWritesTheSettingsAndHandsBackTheTerm) {
    DialogSession s(lexo::shell::DictionaryKind::Dictionary);
    EXPECT_FALSE(s.dialog->okButton()->isEnabled());
    QTest::keyClicks(s.dialog->termBox(), "Haus ");
    EXPECT_TRUE(s.dialog->okButton()->isEnabled());
    ASSERT_GT(s.dialog->sourceLanguages()->count(), 1);
    s.dialog->sourceLanguages()->setCurrentRow(1);
    const QString language = lexo::testsupport::checked(s.dialog->sourceLanguages()->item(1))->text();
    s.chooseFonts();
    s.dialog->publisherBox(0)->setText("Verlag");
    QTest::mouseClick(s.dialog->okButton(), Qt::LeftButton);
    EXPECT_TRUE(s.prompts.errors.isEmpty()) << s.prompts.errors.join('\n').toStdString();
    EXPECT_EQ(s.dialog->result(), QDialog::Accepted);
    EXPECT_EQ(s.g.gNewDBDescription, "Haus ");
    EXPECT_EQ(rowCount(*s.g.gDB, "Sprache"), 1);
    EXPECT_EQ(s.g.gDB->scalar("select UebersetzungVon from Sprache").toString(), language);
    EXPECT_EQ(s.g.gDB->scalar("select UebersetzungNach from Sprache").toString(), "");
    EXPECT_EQ(s.g.gDB->scalar("select Audiopfad from Sprache").toString(), "/media/");
    EXPECT_EQ(s.g.gDB->scalar("select Autorname from Autor").toString(), "Verlag");
    EXPECT_EQ(s.g.gDB->scalar("select AutorWebURL from Autor").toString(), "");
    EXPECT_EQ(rowCount(*s.g.gDB, "Druckschriften"), 1);
    EXPECT_EQ(s.discards, 0);
}

TEST(SettingsDialog, CancelDiscardsTheCollectionOnlyAfterYes) {
    DialogSession s(lexo::shell::DictionaryKind::Dictionary);
    s.prompts.answers = {lexo::shell::MsgAnswer::No, lexo::shell::MsgAnswer::Yes};
    auto* cancel = s.dialog->findChild<QPushButton*>("Command2");
    ASSERT_TRUE(cancel);
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_EQ(s.discards, 0);
    EXPECT_EQ(s.dialog->result(), 0);
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_EQ(s.discards, 1);
    EXPECT_EQ(s.dialog->result(), QDialog::Rejected);
    EXPECT_TRUE(s.g.gNewDBDescription.isEmpty());
    EXPECT_EQ(rowCount(*s.g.gDB, "Sprache"), 0);
}

TEST(SettingsDialog, ABlogStartsWithTheDateAsItsTermAndALinkCollectionHidesTheLanguages) {
    DialogSession s(lexo::shell::DictionaryKind::LinkCollection, true);
    EXPECT_FALSE(s.dialog->termBox()->text().isEmpty());
    EXPECT_TRUE(s.dialog->okButton()->isEnabled());
    EXPECT_TRUE(s.dialog->sourceLanguages()->isHidden());
    EXPECT_TRUE(s.dialog->fontList(1)->isHidden());
    s.chooseFonts();
    s.dialog->ok();
    EXPECT_EQ(s.g.gDB->scalar("select Blog from Sprache").toInt(), -1);
    EXPECT_EQ(s.g.gDB->scalar("select UebersetzungVon from Sprache").toString(), "");
}

TEST(SettingsDialog, EachKindPanelSetsBothKindAndBlog) {
    ensureApplication();
    const lexo::shell::Shared& g = freshShared();
    struct Case {
        int panel;
        std::int16_t kind;
        bool blog;
    };
    for (const Case& c : {Case{0, 2, false}, Case{1, 1, false}, Case{2, 2, true}}) {
        CollectionKindDialog dialog(g);
        QTest::mouseClick(dialog.panel(c.panel), Qt::LeftButton);
        ASSERT_TRUE(dialog.choice());
        EXPECT_EQ(dialog.choice()->projektTyp, c.kind);
        EXPECT_EQ(dialog.choice()->blog, c.blog);
    }
    CollectionKindDialog cancelled(g);
    QTest::mouseClick(cancelled.findChild<QPushButton*>("Command1"), Qt::LeftButton);
    EXPECT_FALSE(cancelled.choice());
}

// A new user keeps the preselected fonts: the dialog accepts them as they stand and stores
// names the desktop can draw, with a pronunciation font that has the IPA characters.
TEST(SettingsDialog, ThePreselectedFontsAreAcceptedWithoutAChoice) {
    DialogSession s(lexo::shell::DictionaryKind::Dictionary);
    QTest::keyClicks(s.dialog->termBox(), "Haus");
    QTest::mouseClick(s.dialog->okButton(), Qt::LeftButton);
    EXPECT_TRUE(s.prompts.messages.isEmpty()) << s.prompts.messages.join('\n').toStdString();
    EXPECT_EQ(s.dialog->result(), QDialog::Accepted);
    for (const char* field : {"SchriftVon", "SchriftNach", "SchriftBemerkung", "Lautschrift"}) {
        const QString font = s.g.gDB->scalar(QStringLiteral("select %1 from Sprache").arg(field)).toString();
        EXPECT_TRUE(lexo::shell::fontAvailable(font)) << field << ": " << font.toStdString();
    }
    const QString phonetic = s.g.gDB->scalar("select Lautschrift from Sprache").toString();
    EXPECT_EQ(phonetic, lexo::shell::availableOrCovering("Arial Unicode MS"));
    const QFontMetrics metrics{QFont(phonetic)};
    for (const char32_t c : QStringLiteral("ʃəŋ").toUcs4())
        EXPECT_TRUE(metrics.inFontUcs4(c)) << phonetic.toStdString();
}

TEST(WebAddressPrefill, ATypedSchemeReplacesThePrefill) {
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {
        {"http://https://erika.example.org", "https://erika.example.org"},
        {"HTTP://https://erika.example.org/a", "https://erika.example.org/a"},
        {"http://ftp://files.example.org", "ftp://files.example.org"},
        {"HTTP://mailto:erika@example.org", "mailto:erika@example.org"},
        {"http://www.example.org", "http://www.example.org"},
        {"HTTP://localhost:8080/x", "HTTP://localhost:8080/x"},
        {"http://", "http://"},
        {"https://erika.example.org", "https://erika.example.org"},
        {"www.example.org", "www.example.org"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withoutPrefilledScheme(QString::fromUtf8(c.typed)), QString::fromUtf8(c.kept)) << c.typed;
    EXPECT_EQ(webAddressToStore("http://https://erika.example.org"), "https://erika.example.org");
    EXPECT_EQ(webAddressToStore(" HTTP:// "), "");
}

// A full address typed after the prefill, as a user types it into the box: it stands alone in the
// box and is stored so; an overlong name is cut at the field's size while typing.
TEST(SettingsDialog, AFullAddressTypedAfterThePrefillReplacesIt) {
    DialogSession s(lexo::shell::DictionaryKind::Dictionary);
    QTest::keyClicks(s.dialog->termBox(), "Haus");
    s.chooseFonts();
    QLineEdit* web = s.dialog->publisherBox(2);
    ASSERT_EQ(web->text(), "http://");
    web->setCursorPosition(web->text().size());
    QTest::keyClicks(web, "https://erika.example.org");
    EXPECT_EQ(web->text(), "https://erika.example.org");
    // A box of a field of fixed size takes no more than the field holds.
    QTest::keyClicks(s.dialog->publisherBox(0), QString(260, QLatin1Char('v')));
    QTest::mouseClick(s.dialog->okButton(), Qt::LeftButton);
    EXPECT_TRUE(s.prompts.errors.isEmpty()) << s.prompts.errors.join('\n').toStdString();
    EXPECT_EQ(s.g.gDB->scalar("select AutorWebURL from Autor").toString(), "https://erika.example.org");
    EXPECT_EQ(s.g.gDB->scalar("select Autorname from Autor").toString(), QString(255, QLatin1Char('v')));
}

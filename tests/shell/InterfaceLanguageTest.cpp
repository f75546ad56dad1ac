#include "TestApp.h"

#include "jet/JetFormat.h"
#include "shell/InterfaceLanguage.h"
#include "shell/SharedCodes.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace lexo::shell;

namespace {

QString shownText(const QAbstractButton* b) {
    return b ? b->text().remove(QLatin1Char('&')) : QStringLiteral("(none)");
}

struct InterfaceLanguageTest : ::testing::Test {
    void SetUp() override { test::ensureApplication(); }
    void TearDown() override {
        applyInterfaceLanguage(*QCoreApplication::instance(), UILanguage::English);
        QLocale::setDefault(QLocale::c());
    }
};

} // namespace

TEST_F(InterfaceLanguageTest, GermanGivesQtsGermanButtonsAndDateNames) {
    ASSERT_TRUE(applyInterfaceLanguage(*QCoreApplication::instance(), UILanguage::German));
    QMessageBox box(QMessageBox::Question, "Lexomant", "?",
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(shownText(box.button(QMessageBox::Yes)), "Ja");
    EXPECT_EQ(shownText(box.button(QMessageBox::No)), "Nein");
    EXPECT_EQ(shownText(box.button(QMessageBox::Cancel)), "Abbrechen");
    QDialogButtonBox buttons(QDialogButtonBox::Open | QDialogButtonBox::Close);
    EXPECT_EQ(shownText(buttons.button(QDialogButtonBox::Open)), "Öffnen");
    EXPECT_EQ(shownText(buttons.button(QDialogButtonBox::Close)), "Schließen");

    const QDateTime when(QDate(2026, 12, 27), QTime(18, 48, 34));
    EXPECT_EQ(lexo::jet::formatJetDate(when, "d. mmmm yyyy, hh:mm:ss (dddd)"),
              "27. Dezember 2026, 18:48:34 (Sonntag)");
    EXPECT_EQ(shownDate(when.date()), "27.12.2026");
    EXPECT_EQ(shownDate(QDate(2027, 3, 5)), "05.03.2027");
}

TEST_F(InterfaceLanguageTest, EnglishDropsTheGermanTexts) {
    applyInterfaceLanguage(*QCoreApplication::instance(), UILanguage::German);
    applyInterfaceLanguage(*QCoreApplication::instance(), UILanguage::English);
    QMessageBox box(QMessageBox::Question, "Lexomant", "?", QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(shownText(box.button(QMessageBox::Yes)), "Yes");
    EXPECT_EQ(lexo::jet::formatJetDate(QDateTime(QDate(2026, 12, 27), QTime()), "mmmm (dddd)"),
              "December (Sunday)");
    EXPECT_EQ(shownDate(QDate(2026, 12, 27)), "27/12/2026");
}

#include "config/FontSizeEntry.h"
#include "config/ElementFonts.h"

#include "AppSupport.h"

#include <QFontDialog>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include <gtest/gtest.h>

using namespace lexo::config;

// Sizes typed into the font dialog's own size box, with the German locale the program runs in:
// half sizes with either sign are taken and stored rounded half to even.
TEST(FontSizeEntry, HalfSizesAreTakenAndStoredRoundedHalfToEven) {
    lexo::testsupport::ensureApplication("config_tests");
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    struct Case {
        const char* typed;
        const char* shown;
        double size;
        std::int16_t stored;
    };
    const Case cases[] = {
        {"10.5", "10.5", 10.5, 10}, {"10,5", "10,5", 10.5, 10}, {"11.5", "11.5", 11.5, 12},
        {"12", "12", 12, 12},       {"1x2", "12", 12, 12},      {"9,25", "9,2", 9.2, 9},
    };
    for (const Case& c : cases) {
        QFontDialog dialog(QFont("DejaVu Sans", 8));
        acceptHalfSizes(dialog);
        dialog.show();
        QLineEdit* box = fontSizeBox(dialog);
        ASSERT_TRUE(box);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        EXPECT_EQ(box->text(), QString::fromLatin1(c.shown)) << c.typed;
        const QFont font = chosenFont(dialog);
        EXPECT_DOUBLE_EQ(font.pointSizeF(), c.size) << c.typed;
        PrintFontAttributes record;
        applyChosenFont(record, ChosenFont{font.family(), font.pointSizeF(), false, false, false, Qt::black});
        EXPECT_EQ(record.fontSize, c.stored) << c.typed;
    }
    QLocale::setDefault(before);
}

TEST(FontSizeEntry, ParsesWholeAndHalfSizesOnly) {
    for (const auto& [text, size] :
         std::vector<std::pair<QString, std::optional<double>>>{{"10", 10},
                                                                {" 10,5 ", 10.5},
                                                                {"10.", 10},
                                                                {"0", std::nullopt},
                                                                {"", std::nullopt},
                                                                {"1.000", std::nullopt},
                                                                {"abc", std::nullopt},
                                                                {"600", std::nullopt}})
        EXPECT_EQ(parseFontSize(text), size) << text.toStdString();
}

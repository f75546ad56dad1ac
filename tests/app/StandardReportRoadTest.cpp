// The standard report as a user runs it from the menu.
#include "MainRoadFixture.h"

#include "jet/Database.h"
#include "report/ReportPreview.h"

#include <QPushButton>

using namespace lexo;
using namespace lexo::app::test;

namespace {

QWidget* shownWindow(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

QPushButton* buttonWithText(QWidget& window, const QString& text) {
    for (QPushButton* b : window.findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

} // namespace

TEST_F(MainRoad, ACollectionWithoutItsPrintFontsPrintsTheStandardReportInTheStandardFonts) {
    createDictionary();
    shell::Shared& g = shell::shared();
    g.gDB->execute(QStringLiteral("DELETE FROM Druckschriften"));

    ModalScript script;
    main().runItem(QStringLiteral("mnuStandardReports"));
    QTest::qWait(100);
    QWidget* window = shownWindow(QStringLiteral("frmStandardReports"));
    ASSERT_TRUE(window);
    QPushButton* show = buttonWithText(*window, g.gLabelTxt.at(449));
    ASSERT_TRUE(show);
    show->click();
    QTest::qWait(100);

    // At most the load's note that the row is missing, in the program's words; the run itself
    // says nothing.
    EXPECT_LE(script.unexpectedMessages().size(), 1) << script.unexpectedMessages().join(" / ").toStdString();
    for (const QString& text : script.unexpectedMessages())
        EXPECT_FALSE(text.contains(QStringLiteral("Type mismatch"), Qt::CaseInsensitive))
            << text.toStdString();
    auto* preview = window->findChild<report::ReportPreview*>();
    ASSERT_TRUE(preview);
    const std::vector<report::LaidOutPage> pages = preview->pages();
    ASSERT_EQ(pages.size(), 1u);
    const report::LaidOutItem* term = nullptr;
    const report::LaidOutItem* meaning = nullptr;
    for (const report::LaidOutItem& i : pages.front().items) {
        if (i.text == QLatin1String("Haus"))
            term = &i;
        if (i.text == QLatin1String("house"))
            meaning = &i;
    }
    ASSERT_TRUE(term);
    ASSERT_TRUE(meaning);
    // A new collection's term and meaning fonts, with Arial for the font names.
    EXPECT_EQ(term->font.family, QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(term->font.pointSize, 10.0);
    EXPECT_TRUE(term->font.bold);
    EXPECT_FALSE(meaning->font.bold);
    EXPECT_EQ(term->colour, QColor(Qt::black));
}

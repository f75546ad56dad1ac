// A report with a long note saved as PDF from the report window's viewer, as a user does it.
#include "MainRoadFixture.h"

#include "browser/WordBrowserWindow.h"
#include "jet/Database.h"
#include "report/ReportPreview.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>

using namespace lexo;
using namespace lexo::app::test;

TEST_F(MainRoad, ALongNoteIsSavedWholeAsAPdfWithNumberedPagesAndItsEnding) {
    createDictionary();
    shell::Shared& g = shell::shared();
    QStringList words;
    for (int i = 0; i < 6400; ++i)
        words << QStringLiteral("w%1").arg(i, 5, 10, QLatin1Char('0'));
    g.gDB->execute(QStringLiteral("PARAMETERS pNote Text; UPDATE Woerterbuch SET Bemerkung = pNote"),
                   jet::Params{{QStringLiteral("pNote"), words.join(u' ')}});
    browser::WordBrowserWindow* browser = nullptr;
    for (QMdiSubWindow* sub : main().mdiArea()->subWindowList())
        if (auto* b = dynamic_cast<browser::WordBrowserWindow*>(sub->widget()))
            browser = b;
    ASSERT_TRUE(browser);
    // The word list's report button: the report of the entry shown.
    browser->findChild<QPushButton*>(QStringLiteral("SSCommand3"))->click();
    QTest::qWait(100);
    report::ReportPreview* preview = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmStandardReports") && w->isVisible())
            preview = w->findChild<report::ReportPreview*>();
    ASSERT_TRUE(preview);
    ASSERT_GE(preview->pages().size(), 5u);

    // Saved under a name typed without an ending.
    const QString typed = home_.filePath(QStringLiteral("bericht"));
    ModalScript script;
    script.expect(QStringLiteral("QFileDialog"), chooseFile(typed));
    preview->findChild<QToolButton*>(QStringLiteral("pdfButton"))->click();
    QTest::qWait(100);
    EXPECT_TRUE(script.done());
    const QString pdf = typed + QStringLiteral(".pdf");
    ASSERT_TRUE(QFileInfo::exists(pdf));

    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(u'\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), qsizetype(preview->pages().size()));
    QStringList read;
    for (auto m = QRegularExpression(QStringLiteral("w\\d{5}")).globalMatch(pages.join(u'\n')); m.hasNext();)
        read << m.next().captured();
    EXPECT_EQ(read, words); // nothing of the note lost
    for (qsizetype k = 0; k < pages.size(); ++k)
        EXPECT_TRUE(pages[k].split(u'\n').contains(QString::number(k + 1))) << "page " << k + 1;
}

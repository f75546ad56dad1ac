// A report with a long note saved as PDF from the report window's viewer, as a user does it.
#include "MainRoadFixture.h"

#include "Checked.h"
#include "browser/WordBrowserWindow.h"
#include "jet/Database.h"
#include "report/ReportPreview.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolButton>

#include <algorithm>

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
    lexo::testsupport::found<QPushButton>(*browser, QStringLiteral("SSCommand3"))->click();
    report::ReportPreview* preview = nullptr;
    if (QWidget* w = waitForTopLevel(QStringLiteral("frmStandardReports")))
        preview = w->findChild<report::ReportPreview*>();
    ASSERT_TRUE(preview);
    ASSERT_GE(preview->pages().size(), 5u);

    // Saved under a name typed without an ending.
    const QString typed = home_.filePath(QStringLiteral("bericht"));
    ModalScript script;
    script.expect(QStringLiteral("QFileDialog"), chooseFile(typed));
    lexo::testsupport::found<QToolButton>(*preview, QStringLiteral("pdfButton"))->click();
    EXPECT_TRUE(testsupport::waitFor([&] { return script.finished(); }));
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

// The report of an entry whose note holds CJK, Arabic, Hebrew, an emoji sequence and a flag,
// saved as a PDF under a Letter locale with no printer: the PDF's text is the note's, emoji
// and flags included, the emoji and the flag are drawn in colour, and the paper is Letter.
TEST_F(MainRoad, AReportPdfHoldsTheEntrysTextDrawsEmojiAndTakesTheLocalesPaper) {
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "a printer names the paper here";
    createDictionary();
    shell::Shared& g = shell::shared();
    const QStringList note = {
        QStringLiteral("\u65E5\u672C\u8A9E \u4E00\u4EBA"),
        QStringLiteral(
            "\u0645\u0631\u062D\u0628\u0627 \u0628\u0643\u0645 \u0633\u0644\u0627\u0645"), // lam-alef
        QStringLiteral("\u05E9\u05DC\u05D5\u05DD"),
        QStringLiteral("\U0001F469\u200D\U0001F469\u200D\U0001F467 \U0001F1E9\U0001F1EA")};
    g.gDB->execute(QStringLiteral("PARAMETERS pNote Text; UPDATE Woerterbuch SET Bemerkung = pNote"),
                   jet::Params{{QStringLiteral("pNote"), note.join(QStringLiteral("\r\n"))}});
    browser::WordBrowserWindow* browser = nullptr;
    for (QMdiSubWindow* sub : main().mdiArea()->subWindowList())
        if (auto* b = dynamic_cast<browser::WordBrowserWindow*>(sub->widget()))
            browser = b;
    ASSERT_TRUE(browser);
    const QByteArray saved[] = {qgetenv("LC_ALL"), qgetenv("LC_PAPER")};
    qunsetenv("LC_ALL");
    qputenv("LC_PAPER", "en_US.UTF-8");
    lexo::testsupport::found<QPushButton>(*browser, QStringLiteral("SSCommand3"))->click();
    QWidget* reports = waitForTopLevel(QStringLiteral("frmStandardReports"));
    saved[0].isNull() ? qunsetenv("LC_ALL") : qputenv("LC_ALL", saved[0]);
    saved[1].isNull() ? qunsetenv("LC_PAPER") : qputenv("LC_PAPER", saved[1]);
    report::ReportPreview* preview = reports ? reports->findChild<report::ReportPreview*>() : nullptr;
    ASSERT_TRUE(preview);

    const QString pdf = home_.filePath(QStringLiteral("eintrag.pdf"));
    ModalScript script;
    script.expect(QStringLiteral("QFileDialog"), chooseFile(pdf));
    lexo::testsupport::found<QToolButton>(*preview, QStringLiteral("pdfButton"))->click();
    EXPECT_TRUE(testsupport::waitFor([&] { return script.finished(); }));
    ASSERT_TRUE(QFileInfo::exists(pdf));

    const auto run = [](const QString& tool, const QStringList& arguments) {
        QProcess p;
        p.start(tool, arguments);
        EXPECT_TRUE(p.waitForFinished(60000)) << tool.toStdString() << " (poppler-utils) is needed";
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    EXPECT_TRUE(run(QStringLiteral("pdfinfo"), {pdf}).contains(QStringLiteral("612 x 792 pts (letter)")));
    QString text = run(QStringLiteral("pdftotext"),
                       {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    text.remove(QChar(0x202B)).remove(QChar(0x202C)); // pdftotext's marks around right-to-left runs
    for (const QString& line : note)
        EXPECT_TRUE(text.contains(line)) << line.toStdString() << ": " << text.toStdString();
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
         pdf, home_.filePath(QStringLiteral("seite"))});
    const QImage page(home_.filePath(QStringLiteral("seite.png")));
    int coloured = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            coloured +=
                std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 60;
        }
    EXPECT_GT(coloured, 50);
}

// The print window's preview under a Letter locale with no printer: the pages are Letter.
TEST_F(MainRoad, ThePrintPreviewWithoutAPrinterTakesTheLocalesPaper) {
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "a printer names the paper here";
    createDictionary();
    const QByteArray saved[] = {qgetenv("LC_ALL"), qgetenv("LC_PAPER")};
    qunsetenv("LC_ALL");
    qputenv("LC_PAPER", "en_US.UTF-8");
    main().action(QStringLiteral("mnuPrintReport"))->trigger();
    QWidget* print = nullptr;
    QTRY_VERIFY((print = [] {
                    for (QWidget* w : QApplication::allWidgets())
                        if (w->objectName() == QLatin1String("frmPrint") && w->isVisible())
                            return w;
                    return static_cast<QWidget*>(nullptr);
                }()) != nullptr);
    auto* preview = print->findChild<QRadioButton*>(QStringLiteral("Option2"));
    ASSERT_TRUE(preview) << "Option2";
    preview->setChecked(true);
    QPageSize::PageSizeId paper = QPageSize::Custom;
    ModalScript script;
    script.expect(QStringLiteral("QPrintPreviewDialog"), [&paper](QWidget& w) {
        auto& dialog = static_cast<QPrintPreviewDialog&>(w);
        paper = dialog.printer()->pageLayout().pageSize().id();
        dialog.reject();
    });
    auto* all = print->findChild<QPushButton*>(QStringLiteral("Command4"));
    ASSERT_TRUE(all) << "Command4";
    all->click();
    EXPECT_TRUE(testsupport::waitFor([&] { return script.finished(); }));
    saved[0].isNull() ? qunsetenv("LC_ALL") : qputenv("LC_ALL", saved[0]);
    saved[1].isNull() ? qunsetenv("LC_PAPER") : qputenv("LC_PAPER", saved[1]);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(paper, QPageSize::Letter);
}

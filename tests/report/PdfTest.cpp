#include "report/ReportError.h"
#include "report/ReportLayout.h"
#include "report/ReportPainter.h"
#include "report/ReportPreview.h"

#include "AppSupport.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace lexo::report;

namespace {

std::vector<LaidOutPage> pages(int count) {
    std::vector<LaidOutPage> v;
    for (int i = 0; i < count; ++i) {
        LaidOutPage p;
        p.number = i + 1;
        p.width = 11906;
        p.height = 16838;
        LaidOutItem text;
        text.rect = QRect(1134, 1134, 5000, 400);
        text.text = QStringLiteral("Seite %1").arg(i + 1);
        LaidOutItem line;
        line.kind = ItemKind::Line;
        line.rect = QRect(1134, 1600, 5000, 0);
        p.items = {text, line};
        v.push_back(p);
    }
    return v;
}

int pdfPageCount(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QString text = QString::fromLatin1(f.readAll());
    return int(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

} // namespace

TEST(PdfExport, OnePdfPagePerReportPage) {
    lexo::testsupport::ensureApplication("report_tests");
    QTemporaryDir dir;
    for (int n : {1, 3}) {
        const QString path = dir.filePath(QStringLiteral("r%1.pdf").arg(n));
        exportPdf(pages(n), path);
        EXPECT_EQ(pdfPageCount(path), n);
    }
}

TEST(PdfExport, AFolderThatCannotBeWrittenIsAnError) {
    lexo::testsupport::ensureApplication("report_tests");
    EXPECT_THROW(exportPdf(pages(1), "/nonexistent/folder/r.pdf"), ReportError);
}

TEST(ReportPreview, OpensAtEightyFivePercentAndPagesWithinTheReport) {
    lexo::testsupport::ensureApplication("report_tests");
    ReportPreview preview;
    EXPECT_EQ(preview.zoom(), 85);
    preview.setPages(pages(3));
    preview.showPage(5);
    EXPECT_EQ(preview.pageIndex(), 2);
    preview.showPage(-1);
    EXPECT_EQ(preview.pageIndex(), 0);
    preview.setZoom(200);
    EXPECT_EQ(preview.zoom(), 200);
}

namespace {

// Rows of which only the first few can be read; reading further fails as a lost file does.
class FailingRows : public RowSource {
public:
    explicit FailingRows(int readable) : readable_(readable) {}
    bool has(int row) override {
        if (row >= readable_)
            throw std::runtime_error("disk I/O error");
        return row >= 0;
    }
    const QVariantList& row(int) override { return row_; }
    int count() override {
        has(readable_);
        return readable_;
    }

private:
    int readable_;
    QVariantList row_{QStringLiteral("Haus")};
};

} // namespace

// A failure to read the rows of the pages shown goes to the window's handler and stops the
// counting; what was counted stays shown, and the program goes on.
TEST(ReportPreview, RowsThatCannotBeReadStopTheCountingAndAreReported) {
    lexo::testsupport::ensureApplication("report_tests");
    ReportDocument doc;
    doc.definition.page = {8000, 6000, 500, 500, 500, 500};
    ReportSection details;
    details.name = "D";
    details.kind = SectionKind::Details;
    details.height = 1500;
    ReportObject term;
    term.name = "term";
    term.field = "Begriff";
    details.objects = {term};
    doc.definition.sections = {details};
    doc.data = ReportTable({"Begriff"}, std::make_shared<FailingRows>(20));
    QStringList failures;
    ReportPreview preview;
    preview.setFailureHandler([&failures](const std::exception& e) { failures << e.what(); });
    preview.setDocument(doc);
    EXPECT_EQ(preview.pageIndex(), 0);
    for (int waited = 0; waited < 2000 && failures.isEmpty(); waited += 10)
        QTest::qWait(10);
    ASSERT_EQ(failures, QStringList{"disk I/O error"});
    EXPECT_GE(preview.pageCount(), 1);
    preview.showPage(preview.pageCount() - 1);
    EXPECT_EQ(preview.pageIndex(), preview.pageCount() - 1);
}

namespace {

// Whether some installed family has a glyph of its own for the character.
bool installedFontHas(char32_t c) {
    for (const QString& family : QFontDatabase::families())
        if (QFontMetrics(QFont(family)).inFontUcs4(c))
            return true;
    return false;
}

int inkOf(const LaidOutItem& item) {
    LaidOutPage page;
    page.width = 1600;
    page.height = 900;
    page.items = {item};
    QImage image(160, 90, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        paintPage(painter, page, 0.1);
    }
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += qGray(image.pixel(x, y)) < 160;
    return ink;
}

} // namespace

TEST(PagePainting, ACharacterThatAnInstalledFontHasIsDrawnInEveryElementFont) {
    lexo::testsupport::ensureApplication("report_tests");
    // Latin, IPA, Greek, Cyrillic, Hebrew, Arabic, Devanagari, Thai, CJK, Hangul, symbols,
    // a character beyond the basic plane.
    const std::u32string sample =
        U"\u00e4\u0283\u014b\u0259\u02d0\u03b1\u0436\u05d0\u0639\u0939\u0e01\u6f22\ud55c"
        U"\u20ac\u2192\u2713\u1403\u16a0\U0001D11E";
    for (const char* family : {"Arial", "Times New Roman", "Courier New", "Arial Unicode MS"})
        for (char32_t c : sample) {
            if (!installedFontHas(c))
                continue;
            LaidOutItem item;
            item.text = QString::fromUcs4(&c, 1);
            item.rect = QRect(100, 100, 1400, 700);
            item.font.family = QString::fromLatin1(family);
            item.font.pointSize = 20;
            item.colour = Qt::black;
            EXPECT_GT(inkOf(item), 3) << family << " U+" << std::hex << std::uint32_t(c);
        }
}

TEST(PrinterPaper, PagesAreLaidOutForThePrintersPaperAndPrintedOnIt) {
    lexo::testsupport::ensureApplication("report_tests");
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("letter.pdf")));
    printer.setPageSize(QPageSize(QPageSize::Letter));
    const PageSetup letter = pageSetupFor(printer);
    EXPECT_EQ(letter.width, 12240); // 8.5 by 11 inches
    EXPECT_EQ(letter.height, 15840);
    EXPECT_EQ(letter.marginLeft, PageSetup{}.marginLeft);

    ReportDocument doc;
    doc.definition.page = letter;
    ReportSection d;
    d.name = QStringLiteral("D");
    doc.definition.sections = {d};
    doc.data = ReportTable({QStringLiteral("x")});
    doc.data.addRow({1});
    const std::vector<LaidOutPage> laidOut = layoutReport(doc);
    ASSERT_EQ(laidOut.size(), 1u);
    EXPECT_EQ(laidOut[0].height, 15840);
    // The printer keeps its paper, whatever the pages were laid out for.
    printPages(pages(1), printer);
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::Letter);
}

TEST(PdfExport, TheSaveDialogsNameGetsThePdfEnding) {
    EXPECT_EQ(withPdfEnding(QStringLiteral("/tmp/bericht")), QStringLiteral("/tmp/bericht.pdf"));
    EXPECT_EQ(withPdfEnding(QStringLiteral("/tmp/v1.2/bericht")), QStringLiteral("/tmp/v1.2/bericht.pdf"));
    EXPECT_EQ(withPdfEnding(QStringLiteral("/tmp/bericht.PDF")), QStringLiteral("/tmp/bericht.PDF"));
    EXPECT_EQ(withPdfEnding(QString()), QString());
}

TEST(PrinterPaper, WithoutAPrinterThePaperIsTheLocales) {
    const struct {
        const char* locale;
        QPageSize::PageSizeId paper;
    } cases[] = {{"en_US.UTF-8", QPageSize::Letter},
                 {"en_CA", QPageSize::Letter},
                 {"fr_CA.UTF-8", QPageSize::Letter},
                 {"es_MX.UTF-8@euro", QPageSize::Letter},
                 {"de_DE.UTF-8", QPageSize::A4},
                 {"en_GB.UTF-8", QPageSize::A4},
                 {"C.UTF-8", QPageSize::A4},
                 {"POSIX", QPageSize::A4},
                 {"", QPageSize::A4},
                 {"xx_YY", QPageSize::A4}};
    for (const auto& k : cases)
        EXPECT_EQ(paperOfLocale(QString::fromLatin1(k.locale)), k.paper) << k.locale;

    lexo::testsupport::ensureApplication("report_tests");
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "a printer names the paper here";
    // The C library's order: LC_ALL over LC_PAPER over LANG.
    const QByteArray saved[] = {qgetenv("LC_ALL"), qgetenv("LC_PAPER"), qgetenv("LANG")};
    qunsetenv("LC_ALL");
    qputenv("LC_PAPER", "en_US.UTF-8");
    qputenv("LANG", "de_DE.UTF-8");
    const PageSetup letter = defaultPrinterPageSetup();
    qputenv("LC_ALL", "de_DE.UTF-8");
    const PageSetup a4 = defaultPrinterPageSetup();
    int i = 0;
    for (const char* name : {"LC_ALL", "LC_PAPER", "LANG"}) {
        if (saved[i].isNull())
            qunsetenv(name);
        else
            qputenv(name, saved[i]);
        ++i;
    }
    EXPECT_EQ(letter.width, 12240);
    EXPECT_EQ(letter.height, 15840);
    EXPECT_EQ(a4.width, 11906);
    EXPECT_EQ(a4.height, 16838);
}

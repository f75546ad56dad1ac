#include "report/ReportError.h"
#include "report/ReportLayout.h"
#include "report/ReportPainter.h"
#include "report/ReportPreview.h"

#include "AppSupport.h"
#include "Wait.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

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
    EXPECT_TRUE(lexo::testsupport::waitFor([&] { return !failures.isEmpty(); }));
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
    QPrinter behindAPreview;
    takeLocalePaperWithoutPrinter(behindAPreview);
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
    EXPECT_EQ(behindAPreview.pageLayout().pageSize().id(), QPageSize::Letter);
    EXPECT_EQ(a4.width, 11906);
    EXPECT_EQ(a4.height, 16838);
}

namespace {

QString runTool(const QString& tool, const QStringList& arguments) {
    QProcess p;
    p.start(tool, arguments);
    EXPECT_TRUE(p.waitForFinished(60000)) << tool.toStdString() << " (poppler-utils) is needed";
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The pixels of a part of the first page drawn in colour (not grey).
int colouredPixels(const QString& pdf, const QString& prefix) {
    runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), pdf, prefix});
    const QImage image(prefix + QStringLiteral(".png"));
    int coloured = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            coloured +=
                std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 60;
        }
    return coloured;
}

} // namespace

// What a reader of the PDF gets: every line's text as the entry holds it (CJK as ideographs,
// not as the Kangxi radicals that share their glyphs; Arabic as its letters, not their shaped
// forms; Hebrew and Arabic in the order they are read, a lam-alef ligature too; emoji, their
// sequences and flags as their characters), and emoji and flags drawn in colour.
TEST(PdfExport, ThePdfsTextIsTheTextDrawnAndColourGlyphsAreDrawn) {
    lexo::testsupport::ensureApplication("report_tests");
    const QString lines[] = {
        QStringLiteral("\u65E5\u672C\u8A9E \u4E00\u4EBA \u5973 \u9AA8"), // ideographs with radical twins
        QStringLiteral("x\u00B2 2 \uFB01 fi"),                           // forms of their own stay
        QStringLiteral("\u0645\u0631\u062D\u0628\u0627 \u0628\u0643\u0645 \u0644\u0627 "
                       "\u0633\u0644\u0627\u0645"),                          // Arabic, lam-alef
        QStringLiteral("\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD"), // Hebrew
        QStringLiteral(
            "Familie \U0001F469\u200D\U0001F469\u200D\U0001F467 Flagge \U0001F1E9\U0001F1EA Daumen "
            "\U0001F44D\U0001F3FD Herz \u2764\uFE0F"), // a sequence, a flag, a skin tone, a variation
    };
    LaidOutPage page;
    page.width = 11906;
    page.height = 16838;
    int y = 1134;
    for (const QString& line : lines) {
        LaidOutItem item;
        item.text = line;
        item.rect = QRect(1134, y, 8000, 500);
        item.font.family = QStringLiteral("Arial");
        item.font.pointSize = 14;
        item.colour = Qt::black;
        page.items.push_back(item);
        y += 700;
    }
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("text.pdf"));
    exportPdf(std::vector<LaidOutPage>{page}, pdf);
    const QStringList read =
        runTool(QStringLiteral("pdftotext"),
                {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")})
            .split(QLatin1Char('\n'));
    // pdftotext marks right-to-left runs with embeddings; the letters between are the text.
    QStringList plain;
    for (QString line : read) {
        line.remove(QChar(0x202B)).remove(QChar(0x202C)).remove(QChar(0x202A));
        if (!line.trimmed().isEmpty())
            plain << line.trimmed();
    }
    for (int k = 0; k < 5; ++k)
        EXPECT_TRUE(plain.contains(lines[k])) << k << ": " << plain.join(QStringLiteral(" | ")).toStdString();
    // The emoji and the flag show in colour.
    EXPECT_GT(colouredPixels(pdf, dir.filePath(QStringLiteral("page"))), 50);
    // The file is still one a reader takes whole.
    EXPECT_TRUE(runTool(QStringLiteral("pdfinfo"), {pdf})
                    .contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
}

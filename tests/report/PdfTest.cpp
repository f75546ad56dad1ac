#include "report/ReportError.h"
#include "report/ReportLayout.h"
#include "report/ReportPainter.h"
#include "report/ReportPreview.h"

#include "AppSupport.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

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

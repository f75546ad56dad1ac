#include "ReportPainter.h"

#include "ReportError.h"
#include "ReportLayout.h"
#include "Twips.h"

#include "picture/PictureFile.h"

#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

namespace lexo::report {

namespace {

QRectF scaled(const QRect& r, double scale) {
    return QRectF(r.x() * scale, r.y() * scale, r.width() * scale, r.height() * scale);
}

QPageSize pageSizeOf(const LaidOutPage& page) {
    return QPageSize(QSizeF(page.width / kTwipsPerPoint, page.height / kTwipsPerPoint), QPageSize::Point);
}

PageSetup withPaper(PageSetup setup, const QSizeF& points) {
    if (points.isEmpty())
        return setup;
    setup.width = roundHalfEven(points.width() * kTwipsPerPoint);
    setup.height = roundHalfEven(points.height() * kTwipsPerPoint);
    return setup;
}

} // namespace

void paintPage(QPainter& painter, const LaidOutPage& page, double scale) {
    for (const LaidOutItem& item : page.items) {
        const QRectF r = scaled(item.rect, scale);
        switch (item.kind) {
        case ItemKind::Text:
            // Drawn at the resolution it was measured at, then scaled to the device.
            painter.save();
            painter.scale(scale * kTextTwipsPerPixel, scale * kTextTwipsPerPixel);
            painter.setFont(textFont(item.font));
            painter.setPen(item.colour);
            painter.drawText(scaled(item.rect, 1.0 / kTextTwipsPerPixel),
                             Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, item.text);
            painter.restore();
            break;
        case ItemKind::Picture: {
            const QImage image = picture::readPicture(item.picturePath);
            if (!image.isNull())
                painter.drawImage(r, image);
            break;
        }
        case ItemKind::Line:
            painter.setPen(QPen(item.colour, std::max(1.0, 15 * scale)));
            painter.drawLine(r.topLeft(), r.topRight());
            break;
        }
    }
}

void printPages(const std::vector<LaidOutPage>& pages, QPagedPaintDevice& device) {
    if (pages.empty())
        return;
    // The pages hold their own margins: they are drawn from the paper's corner.
    if (auto* printer = dynamic_cast<QPrinter*>(&device))
        printer->setFullPage(true);
    else
        device.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&device);
    if (!painter.isActive())
        throw ReportError(ReportErrorCode::FileNotWritable,
                          QStringLiteral("The report cannot be drawn there"));
    // The device's resolution in dots per inch over 1440 twips per inch.
    const double scale = device.logicalDpiX() / kTwipsPerInch;
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0)
            device.newPage();
        paintPage(painter, pages[i], scale);
    }
}

void exportPdf(const std::vector<LaidOutPage>& pages, const QString& path) {
    QPdfWriter writer(path);
    writer.setResolution(1440 / 2); // one device unit for two twips
    writer.setCreator(QStringLiteral("Lexomant"));
    if (pages.empty()) {
        QPainter painter(&writer);
        if (!painter.isActive())
            throw ReportError(ReportErrorCode::FileNotWritable, QStringLiteral("Cannot write %1").arg(path));
        return;
    }
    writer.setPageSize(pageSizeOf(pages.front()));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    printPages(pages, writer);
}

PageSetup pageSetupFor(const QPagedPaintDevice& device, PageSetup setup) {
    return withPaper(setup, device.pageLayout().fullRect(QPageLayout::Point).size());
}

PageSetup defaultPrinterPageSetup(PageSetup setup) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    return info.isNull() ? setup : withPaper(setup, info.defaultPageSize().size(QPageSize::Point));
}

QString withPdfEnding(const QString& path) {
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QStringLiteral(".pdf");
}

} // namespace lexo::report

#include "ReportPainter.h"

#include "ReportError.h"
#include "ReportLayout.h"
#include "Twips.h"

#include <QFont>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace lexo::report {

namespace {

QRectF scaled(const QRect& r, double scale) {
    return QRectF(r.x() * scale, r.y() * scale, r.width() * scale, r.height() * scale);
}

QPageSize pageSizeOf(const LaidOutPage& page) {
    return QPageSize(QSizeF(page.width / kTwipsPerPoint, page.height / kTwipsPerPoint), QPageSize::Point);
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
            const QImage image(item.picturePath);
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
    device.setPageSize(pageSizeOf(pages.front()));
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
    printPages(pages, writer);
}

} // namespace lexo::report

#include "ReportPainter.h"

#include "PdfTextMap.h"
#include "ReportError.h"
#include "ReportLayout.h"
#include "Twips.h"

#include "files/FolderFile.h"
#include "picture/PictureFile.h"

#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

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

namespace {

constexpr int kTextFlags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;

// Whether the text may hold a glyph in colour: an emoji, a flag, a sequence joined by U+200D.
bool mayHoldColourGlyphs(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return c.isSurrogate() || u == 0x200D || u == 0xFE0F || (u >= 0x2600 && u <= 0x27BF) ||
               (u >= 0x2B00 && u <= 0x2BFF);
    });
}

} // namespace

void paintPage(QPainter& painter, const LaidOutPage& page, double scale) {
    // Screens and pictures draw colour glyphs themselves.
    const bool paged = dynamic_cast<QPagedPaintDevice*>(painter.device()) != nullptr;
    for (const LaidOutItem& item : page.items) {
        const QRectF r = scaled(item.rect, scale);
        switch (item.kind) {
        case ItemKind::Text:
            // Drawn at the resolution it was measured at, then scaled to the device.
            painter.save();
            painter.scale(scale * kTextTwipsPerPixel, scale * kTextTwipsPerPixel);
            painter.setFont(textFont(item.font));
            painter.setPen(item.colour);
            painter.drawText(scaled(item.rect, 1.0 / kTextTwipsPerPixel), kTextFlags, item.text);
            if (paged)
                drawColourGlyphs(painter, scaled(item.rect, 1.0 / kTextTwipsPerPixel), item.text, kTextFlags);
            painter.restore();
            break;
        case ItemKind::Picture: {
            std::optional<files::FolderFile> file =
                files::FolderFile::openInside(item.picturePath, {item.pictureFolder});
            const QImage image = file ? picture::readPicture(*file) : QImage();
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

void drawColourGlyphs(QPainter& painter, const QRectF& box, const QString& text, int flags) {
    QPaintDevice* device = painter.device();
    if (!device || !mayHoldColourGlyphs(text) || box.isEmpty())
        return;
    // About 300 pixels an inch of paper; the picture says the device's resolution, so that a
    // font in points takes as many logical units as on the device.
    const double devicePerLogical = painter.deviceTransform().m22();
    const double perLogical = 300.0 * devicePerLogical / device->logicalDpiY();
    const QSize size(int(std::ceil(box.width() * perLogical)), int(std::ceil(box.height() * perLogical)));
    if (size.isEmpty() || size.width() > 20000 || size.height() > 20000)
        return;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(int(std::lround(device->logicalDpiX() / 0.0254)));
    image.setDotsPerMeterY(int(std::lround(device->logicalDpiY() / 0.0254)));
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.scale(perLogical, perLogical);
        p.setFont(painter.font());
        p.setPen(Qt::transparent);
        p.drawText(QRectF(QPointF(0, 0), box.size()), flags, text);
    }
    const auto* bits = reinterpret_cast<const QRgb*>(image.constBits());
    if (std::none_of(bits, bits + image.sizeInBytes() / 4, [](QRgb px) { return qAlpha(px) != 0; }))
        return;
    painter.drawImage(box, image);
}

namespace {

// Hands each page in order to the function it is given.
using PageSource = std::function<void(const std::function<void(const LaidOutPage&)>&)>;

void drawPages(const PageSource& pages, QPagedPaintDevice& device) {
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
    bool first = true;
    pages([&](const LaidOutPage& page) {
        if (!first)
            device.newPage();
        first = false;
        paintPage(painter, page, scale);
    });
}

PageSource sourceOf(const std::vector<LaidOutPage>& pages) {
    return [&pages](const std::function<void(const LaidOutPage&)>& visit) {
        for (const LaidOutPage& page : pages)
            visit(page);
    };
}

PageSource sourceOf(const PagedLayout& layout) {
    return [&layout](const std::function<void(const LaidOutPage&)>& visit) { layout.forEachPage(visit); };
}

// The pages as they are drawn, gathering the characters they draw.
PageSource gathering(const PageSource& pages, DrawnText& drawn) {
    return [&pages, &drawn](const std::function<void(const LaidOutPage&)>& visit) {
        pages([&](const LaidOutPage& page) {
            for (const LaidOutItem& item : page.items)
                if (item.kind == ItemKind::Text)
                    addDrawn(drawn, item.text, textFont(item.font), item.rect.width() / kTextTwipsPerPixel);
            visit(page);
        });
    };
}

void mendText(const QString& path, const DrawnText& drawn) {
    if (!mendPdfFile(path, drawn))
        throw ReportError(ReportErrorCode::FileNotWritable, QStringLiteral("Cannot write %1").arg(path));
}

void writePdf(const PageSource& pages, const std::optional<QPageSize>& size, const QString& path) {
    DrawnText drawn;
    {
        QPdfWriter writer(path);
        writer.setResolution(1440 / 2); // one device unit for two twips
        writer.setCreator(QStringLiteral("Lexomant"));
        if (!size) {
            QPainter painter(&writer);
            if (!painter.isActive())
                throw ReportError(ReportErrorCode::FileNotWritable,
                                  QStringLiteral("Cannot write %1").arg(path));
            return;
        }
        writer.setPageSize(*size);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        drawPages(gathering(pages, drawn), writer);
    }
    mendText(path, drawn);
}

// A printer writing a PDF file gets its text mended as an exported PDF does.
void printAndMend(const PageSource& pages, QPagedPaintDevice& device) {
    auto* printer = dynamic_cast<QPrinter*>(&device);
    if (!printer || printer->outputFormat() != QPrinter::PdfFormat || printer->outputFileName().isEmpty()) {
        drawPages(pages, device);
        return;
    }
    DrawnText drawn;
    drawPages(gathering(pages, drawn), device);
    mendText(printer->outputFileName(), drawn);
}

} // namespace

void printPages(const std::vector<LaidOutPage>& pages, QPagedPaintDevice& device) {
    if (!pages.empty())
        printAndMend(sourceOf(pages), device);
}

void printPages(const PagedLayout& layout, QPagedPaintDevice& device) {
    printAndMend(sourceOf(layout), device);
}

void exportPdf(const std::vector<LaidOutPage>& pages, const QString& path) {
    writePdf(sourceOf(pages), pages.empty() ? std::nullopt : std::optional(pageSizeOf(pages.front())), path);
}

void exportPdf(const PagedLayout& layout, const QString& path) {
    LaidOutPage paper;
    paper.width = layout.pageSetup().width;
    paper.height = layout.pageSetup().height;
    writePdf(sourceOf(layout), pageSizeOf(paper), path);
}

PageSetup pageSetupFor(const QPagedPaintDevice& device, PageSetup setup) {
    return withPaper(setup, device.pageLayout().fullRect(QPageLayout::Point).size());
}

PageSetup defaultPrinterPageSetup(PageSetup setup) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    const QPageSize named = info.isNull() ? QPageSize() : info.defaultPageSize();
    if (named.isValid())
        return withPaper(setup, named.size(QPageSize::Point));
    // From millimetres: whole points would make A4 a few twips off.
    const QSizeF mm = QPageSize(paperOfLocale(paperLocaleName())).size(QPageSize::Millimeter);
    return withPaper(setup, mm * (72.0 / 25.4));
}

void takeLocalePaperWithoutPrinter(QPrinter& printer) {
    if (QPrinterInfo::defaultPrinter().isNull())
        printer.setPageSize(QPageSize(paperOfLocale(paperLocaleName())));
}

QPageSize::PageSizeId paperOfLocale(const QString& localeName) {
    const QString name = localeName.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    if (name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX"))
        return QPageSize::A4;
    // The territories whose locales print on Letter.
    static const QLocale::Territory kLetter[] = {
        QLocale::UnitedStates, QLocale::Canada,    QLocale::Mexico,     QLocale::Chile,  QLocale::Colombia,
        QLocale::CostaRica,    QLocale::Guatemala, QLocale::Nicaragua,  QLocale::Panama, QLocale::PuertoRico,
        QLocale::ElSalvador,   QLocale::Venezuela, QLocale::Philippines};
    const QLocale::Territory territory = QLocale(name).territory();
    return std::find(std::begin(kLetter), std::end(kLetter), territory) != std::end(kLetter)
               ? QPageSize::Letter
               : QPageSize::A4;
}

QString paperLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return value;
    }
    return {};
}

QString withPdfEnding(const QString& path) {
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QStringLiteral(".pdf");
}

} // namespace lexo::report

#include "PainterSurface.h"

#include "report/ReportPainter.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>

namespace lexo::publish {

namespace {
constexpr double kTwipsPerInch = 1440.0;
}

PainterSurface::PainterSurface(QPagedPaintDevice& device) : device_(device) {}

PainterSurface::~PainterSurface() {
    if (painter_.isActive())
        painter_.end();
}

void PainterSurface::begin() {
    painter_.begin(&device_);
    painter_.setFont(font_);
    if (pageStart_) {
        inPageStart_ = true;
        pageStart_(*this);
        inPageStart_ = false;
    }
}

void PainterSurface::end() {
    if (painter_.isActive())
        painter_.end();
}

double PainterSurface::twipsToPixels(double twips) const {
    return twips * device_.logicalDpiY() / kTwipsPerInch;
}

double PainterSurface::lineHeightTwips() const {
    // The height of the sample text in the current font, as the line counter measures it.
    QFontMetricsF m(font_, &device_);
    return m.boundingRect(QStringLiteral("Texthoehe")).height() * kTwipsPerInch / device_.logicalDpiY();
}

void PainterSurface::selectFont(const PrintFontChoice& choice) {
    font_ = choice.font;
    colour_ = choice.colour;
    if (painter_.isActive()) {
        painter_.setFont(font_);
        painter_.setPen(colour_);
    }
}

void PainterSurface::setBold(bool bold) {
    font_.setBold(bold);
    if (painter_.isActive())
        painter_.setFont(font_);
}

void PainterSurface::setUnderline(bool underline) {
    font_.setUnderline(underline);
    if (painter_.isActive())
        painter_.setFont(font_);
}

void PainterSurface::printLine(int column, const QString& text) {
    if (!painter_.isActive())
        return;
    QFontMetricsF m(font_, &device_);
    const double x = column * m.averageCharWidth();
    const double h = lineHeightTwips();
    painter_.setFont(font_);
    painter_.setPen(colour_);
    painter_.drawText(QPointF(x, twipsToPixels(y_) + m.ascent()), text);
    report::addDrawn(drawn_, text, font_);
    report::drawColourGlyphs(
        painter_, QRectF(x, twipsToPixels(y_), m.horizontalAdvance(text) + m.maxWidth(), m.height()), text,
        Qt::AlignLeft | Qt::AlignTop);
    y_ += h;
    maxLinesCheck();
}

void PainterSurface::emptyLine() {
    y_ += lineHeightTwips();
    maxLinesCheck();
}

double PainterSurface::textWidth(const QString& text) const {
    QFontMetricsF m(font_, &device_);
    return m.horizontalAdvance(text) * kTwipsPerInch / device_.logicalDpiX();
}

double PainterSurface::width() const {
    return device_.width() * kTwipsPerInch / device_.logicalDpiX();
}

void PainterSurface::maxLinesCheck() {
    lineSum_ = y_;
    const double pageHeight = device_.height() * kTwipsPerInch / device_.logicalDpiY();
    if (inPageStart_ || lineSum_ < pageHeight - 2000.0)
        return;
    newPage();
}

void PainterSurface::newPage() {
    device_.newPage();
    ++page_;
    y_ = 0;
    lineSum_ = 0;
    if (pageStart_) {
        inPageStart_ = true;
        pageStart_(*this);
        inPageStart_ = false;
    } else {
        emptyLine();
        emptyLine();
    }
}

} // namespace lexo::publish

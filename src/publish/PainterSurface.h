#pragma once

#include "PrintSurface.h"

#include "report/PdfTextMap.h"

#include <QFont>
#include <QPainter>

#include <functional>

class QPagedPaintDevice;

namespace lexo::publish {

// Printed output on a paged device (the printer, or the printer behind the preview). Twips
// become device pixels through the device's resolution; a line that would pass the page's
// height less 2000 twips starts a new page, which begins with the page start (the title
// block, or two empty lines).
class PainterSurface : public PrintSurface {
public:
    explicit PainterSurface(QPagedPaintDevice& device);
    ~PainterSurface() override;

    // What starts every page after the first one (and the first, when begin() is called).
    void setPageStart(std::function<void(PainterSurface&)> start) { pageStart_ = std::move(start); }
    void begin();
    void end();
    int pageNumber() const { return page_; }
    // Every character printed, for mending the text of a PDF printed to a file.
    const report::DrawnText& drawn() const { return drawn_; }

    void selectFont(const PrintFontChoice& choice) override;
    void setBold(bool bold) override;
    void setUnderline(bool underline) override;
    void printLine(int column, const QString& text) override;
    void emptyLine() override;
    double textWidth(const QString& text) const override;
    double width() const override;

private:
    double twipsToPixels(double twips) const;
    double lineHeightTwips() const;
    void maxLinesCheck();
    void newPage();

    QPagedPaintDevice& device_;
    QPainter painter_;
    report::DrawnText drawn_;
    QFont font_;
    QColor colour_ = Qt::black;
    double y_ = 0;       // twips from the top of the page
    double lineSum_ = 0; // twips of lines on the page
    int page_ = 1;
    bool inPageStart_ = false;
    std::function<void(PainterSurface&)> pageStart_;
};

} // namespace lexo::publish

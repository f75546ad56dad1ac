#pragma once

#include "ReportDocument.h"
#include "ReportLayout.h"

#include <QWidget>

#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QScrollArea;
class QToolButton;

namespace lexo::report {

class PageView;

// The report viewer: one page at a time, with paging, zoom (85 % at first), printing through
// the print dialog and export to PDF.
class ReportPreview : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDefaultZoom = 85;

    explicit ReportPreview(QWidget* parent = nullptr);

    void setPages(std::vector<LaidOutPage> pages);
    // Lays the document out for the default printer's paper and shows it; printing lays it
    // out again for the paper the print dialog chose.
    void setDocument(ReportDocument document);
    const std::vector<LaidOutPage>& pages() const { return pages_; }
    void clear() { setPages({}); }

    int pageIndex() const { return page_; }
    void showPage(int index);
    int zoom() const { return zoom_; }
    void setZoom(int percent);

    void print();
    void exportToPdf();

private:
    void refresh();

    std::vector<LaidOutPage> pages_;
    std::optional<ReportDocument> document_; // what pages_ were laid out from, if known
    int page_ = 0;
    int zoom_ = kDefaultZoom;
    QToolButton* first_ = nullptr;
    QToolButton* previous_ = nullptr;
    QToolButton* next_ = nullptr;
    QToolButton* last_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    QComboBox* zoomBox_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    PageView* view_ = nullptr;
};

} // namespace lexo::report

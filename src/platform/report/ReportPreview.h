#pragma once

#include "ReportDocument.h"
#include "ReportLayout.h"

#include <QWidget>

#include <exception>
#include <functional>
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
    // Lays the document out for the default printer's paper and shows its first page at once;
    // the pages are counted between the window's events, each page is laid out as it is
    // shown, and printing lays the report out again for the paper the print dialog chose, a
    // page at a time.
    void setDocument(ReportDocument document);
    // The pages counted so far: all of them once the counting has ended.
    int pageCount() const { return count_; }
    // Every page laid out: for a report of a few pages only.
    std::vector<LaidOutPage> pages() const;
    void clear() { setPages({}); }

    int pageIndex() const { return page_; }
    void showPage(int index);
    int zoom() const { return zoom_; }
    void setZoom(int percent);

    void print();
    void exportToPdf();

    // Called when the rows of a report read as its pages are shown cannot be read; the
    // counting stops there. Without one the failure goes to the log.
    using FailureHandler = std::function<void(const std::exception&)>;
    void setFailureHandler(FailureHandler handler) { onFailure_ = std::move(handler); }

private:
    // Rows measured between two events while the pages are counted.
    static constexpr int kRowsPerCount = 400;

    void refresh();
    LaidOutPage pageAt(int index) const;
    void countMore(int counting);
    void fail(const std::exception& e);

    std::vector<LaidOutPage> fixed_;    // pages given whole
    std::optional<PagedLayout> layout_; // or the report they are laid out from
    int count_ = 0;                     // the pages known so far
    int counting_ = 0;                  // the report being counted
    LaidOutPage shown_;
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
    FailureHandler onFailure_;
};

} // namespace lexo::report

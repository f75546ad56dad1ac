#include "ReportPreview.h"

#include "ReportError.h"
#include "ReportPainter.h"
#include "Twips.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace lexo::report {

// Paints one page on a white sheet at the zoom's scale.
class PageView : public QWidget {
public:
    using QWidget::QWidget;

    void setPage(const LaidOutPage* page, double scale) {
        page_ = page;
        scale_ = scale;
        if (page_)
            setFixedSize(int(page_->width * scale_) + 1, int(page_->height * scale_) + 1);
        else
            setFixedSize(0, 0);
        QWidget::update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!page_)
            return;
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.setRenderHint(QPainter::Antialiasing);
        paintPage(painter, *page_, scale_);
    }

private:
    const LaidOutPage* page_ = nullptr;
    double scale_ = 1.0;
};

ReportPreview::ReportPreview(QWidget* parent) : QWidget(parent) {
    auto* bar = new QHBoxLayout;
    // Icons only: the engine has no interface texts of its own.
    auto button = [this, bar](const QIcon& icon, const QString& fallback) {
        auto* b = new QToolButton(this);
        b->setIcon(icon);
        if (icon.isNull())
            b->setText(fallback);
        bar->addWidget(b);
        return b;
    };
    first_ = button(style()->standardIcon(QStyle::SP_MediaSkipBackward), QStringLiteral("|<"));
    previous_ = button(style()->standardIcon(QStyle::SP_MediaSeekBackward), QStringLiteral("<"));
    pageLabel_ = new QLabel(this);
    bar->addWidget(pageLabel_);
    next_ = button(style()->standardIcon(QStyle::SP_MediaSeekForward), QStringLiteral(">"));
    last_ = button(style()->standardIcon(QStyle::SP_MediaSkipForward), QStringLiteral(">|"));
    zoomBox_ = new QComboBox(this);
    for (int z : {25, 50, 75, 85, 100, 125, 150, 200, 300, 400})
        zoomBox_->addItem(QStringLiteral("%1 %").arg(z), z);
    zoomBox_->setCurrentIndex(zoomBox_->findData(kDefaultZoom));
    bar->addWidget(zoomBox_);
    QToolButton* printButton =
        button(QIcon::fromTheme(QStringLiteral("document-print")), QStringLiteral("\u2399"));
    QToolButton* pdfButton =
        button(style()->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("PDF"));
    printButton->setObjectName(QStringLiteral("printButton"));
    pdfButton->setObjectName(QStringLiteral("pdfButton"));
    bar->addStretch();

    scroll_ = new QScrollArea(this);
    scroll_->setBackgroundRole(QPalette::Dark);
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    view_ = new PageView;
    scroll_->setWidget(view_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(bar);
    layout->addWidget(scroll_, 1);

    connect(first_, &QToolButton::clicked, this, [this] { showPage(0); });
    connect(previous_, &QToolButton::clicked, this, [this] { showPage(page_ - 1); });
    connect(next_, &QToolButton::clicked, this, [this] { showPage(page_ + 1); });
    connect(last_, &QToolButton::clicked, this, [this] { showPage(count_ - 1); });
    connect(zoomBox_, &QComboBox::currentIndexChanged, this,
            [this](int index) { setZoom(zoomBox_->itemData(index).toInt()); });
    connect(printButton, &QToolButton::clicked, this, &ReportPreview::print);
    connect(pdfButton, &QToolButton::clicked, this, &ReportPreview::exportToPdf);
    refresh();
}

void ReportPreview::setPages(std::vector<LaidOutPage> pages) {
    ++counting_;
    fixed_ = std::move(pages);
    layout_.reset();
    count_ = int(fixed_.size());
    page_ = -1;
    showPage(0);
}

void ReportPreview::setDocument(ReportDocument document) {
    document.definition.page = defaultPrinterPageSetup(document.definition.page);
    fixed_.clear();
    layout_.emplace(std::move(document));
    ++counting_;
    // The first page shows at once; the others are counted between the window's events.
    bool more = false;
    try {
        more = layout_->indexMore(1);
    } catch (const std::exception& e) {
        fail(e);
    }
    count_ = layout_->pagesKnown();
    page_ = -1;
    showPage(0);
    if (more)
        countMore(counting_);
}

void ReportPreview::fail(const std::exception& e) {
    ++counting_; // no more counting of this report
    if (onFailure_)
        onFailure_(e);
    else
        qWarning("report preview: %s", e.what());
}

void ReportPreview::countMore(int counting) {
    QTimer::singleShot(0, this, [this, counting] {
        if (counting != counting_ || !layout_)
            return; // another report came meanwhile
        bool more = false;
        try {
            more = layout_->indexMore(kRowsPerCount);
        } catch (const std::exception& e) {
            fail(e);
        }
        count_ = layout_->pagesKnown();
        refresh();
        if (more)
            countMore(counting);
    });
}

std::vector<LaidOutPage> ReportPreview::pages() const {
    if (!layout_)
        return fixed_;
    std::vector<LaidOutPage> all;
    try {
        layout_->forEachPage([&all](const LaidOutPage& page) { all.push_back(page); });
    } catch (const std::exception& e) {
        const_cast<ReportPreview*>(this)->fail(e);
    }
    return all;
}

LaidOutPage ReportPreview::pageAt(int index) const {
    if (layout_)
        return layout_->page(index);
    return index >= 0 && index < int(fixed_.size()) ? fixed_[index] : LaidOutPage{};
}

void ReportPreview::showPage(int index) {
    const int wanted = count_ ? std::clamp(index, 0, count_ - 1) : 0;
    if (wanted != page_ || !count_) {
        page_ = wanted;
        try {
            shown_ = pageAt(page_);
        } catch (const std::exception& e) {
            shown_ = {};
            fail(e);
        }
    }
    refresh();
}

void ReportPreview::setZoom(int percent) {
    zoom_ = std::clamp(percent, 10, 800);
    const int at = zoomBox_->findData(zoom_);
    if (at >= 0 && at != zoomBox_->currentIndex())
        zoomBox_->setCurrentIndex(at);
    refresh();
}

void ReportPreview::refresh() {
    const int n = count_;
    pageLabel_->setText(n ? QStringLiteral("%1 / %2").arg(page_ + 1).arg(n) : QString());
    first_->setEnabled(page_ > 0);
    previous_->setEnabled(page_ > 0);
    next_->setEnabled(page_ + 1 < n);
    last_->setEnabled(page_ + 1 < n);
    // Twips to screen pixels at the screen's logical resolution, times the zoom.
    const double scale = logicalDpiX() / kTwipsPerInch * zoom_ / 100.0;
    view_->setPage(n ? &shown_ : nullptr, scale);
}

void ReportPreview::print() {
    if (!count_)
        return;
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    try {
        if (layout_)
            printPages(layout_->withPage(pageSetupFor(printer, layout_->pageSetup())), printer);
        else
            printPages(fixed_, printer);
    } catch (const ReportError& e) {
        QMessageBox::warning(this, windowTitle(), QString::fromStdString(e.what()));
    } catch (const std::exception& e) {
        fail(e);
    }
}

void ReportPreview::exportToPdf() {
    if (!count_)
        return;
    QFileDialog dialog(this, QString(), QString(), QStringLiteral("PDF (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // Not every file dialog adds the ending itself.
    const QString path = withPdfEnding(dialog.selectedFiles().constFirst());
    try {
        if (layout_)
            exportPdf(*layout_, path);
        else
            exportPdf(fixed_, path);
    } catch (const ReportError& e) {
        QMessageBox::warning(this, windowTitle(), QString::fromStdString(e.what()));
    } catch (const std::exception& e) {
        fail(e);
    }
}

} // namespace lexo::report

// The detail side of the word browser: the header row with the tab shortcuts, the picture
// controls and the entry's date, and the seven tabs of the shown entry.
#include "WordBrowserWindow.h"

#include "BrowserTexts.h"
#include "CurrentEntryView.h"
#include "DetailGrids.h"

#include "filter/SqlText.h"
#include "jet/JetError.h"
#include "shell/LogError.h"
#include "shell/Shared.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace lexo::browser {

namespace {

constexpr int kPictureTab = 2;
constexpr int kCrossReferenceTab = 4;

QTableWidget* grid(QWidget* parent, const char* name) {
    auto* g = new QTableWidget(parent);
    g->setObjectName(QLatin1String(name));
    g->verticalHeader()->setVisible(false);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    return g;
}

QHBoxLayout* pair(QWidget* left, QWidget* right) {
    auto* row = new QHBoxLayout;
    row->addWidget(left);
    row->addWidget(right);
    return row;
}

} // namespace

QWidget* WordBrowserWindow::buildDetailSide() {
    auto* side = new QWidget(splitter_);
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buildDetailHeader(side));
    tabs_ = new QTabWidget(side);
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    examplesGrid_ = grid(tabs_, "MSHFlexGridWortbedBsp");
    meaningAttributesGrid_ = grid(tabs_, "MSHFlexGridWortbedWKat");
    meaningSubjectsGrid_ = grid(tabs_, "MSHFlexGridWortbedSachgebiet");
    attributesGrid_ = grid(tabs_, "MSHFlexGridKategorien");
    subjectsGrid_ = grid(tabs_, "MSHFlexGridSachgebiete");
    urlGrid_ = grid(tabs_, "MSHFlexGridURL");
    crossReferenceGrid_ = grid(tabs_, "MSHFlexGridQuerverweise");
    attachmentGrid_ = grid(tabs_, "dbGridAttachment");
    page_ = new CurrentEntryView(tabs_);
    tabs_->addTab(buildEntryTab(), label(BrowserLabel::TabEntry));
    tabs_->addTab(buildRemarkTab(), label(BrowserLabel::TabRemark));
    tabs_->addTab(buildPictureTab(), label(BrowserLabel::TabPicture));
    tabs_->addTab(urlGrid_, label(BrowserLabel::TabUrls));
    tabs_->addTab(crossReferenceGrid_, label(BrowserLabel::TabCrossReferences));
    tabs_->addTab(attachmentGrid_, label(BrowserLabel::TabAttachments));
    tabs_->addTab(page_, label(BrowserLabel::TabPage));
    layout->addWidget(tabs_, 1);
    crossReferenceGrid_->installEventFilter(this);
    return side;
}

QWidget* WordBrowserWindow::buildDetailHeader(QWidget* parent) {
    auto* header = new QWidget(parent);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(2, 2, 2, 2);
    const std::array<QStyle::StandardPixmap, 5> icons{QStyle::SP_FileDialogDetailedView,
                                                      QStyle::SP_DesktopIcon, QStyle::SP_DriveNetIcon,
                                                      QStyle::SP_ArrowForward, QStyle::SP_FileIcon};
    const std::array<int, 5> captions{BrowserLabel::TabRemark, BrowserLabel::TabPicture,
                                      BrowserLabel::TabUrls, BrowserLabel::TabCrossReferences,
                                      BrowserLabel::TabAttachments};
    for (size_t i = 0; i < shortcuts_.size(); ++i) {
        auto* b = new QToolButton(header);
        b->setObjectName(QStringLiteral("Image%1").arg(i + 1));
        b->setIcon(style()->standardIcon(icons[i]));
        b->setAutoRaise(true);
        b->setToolTip(label(captions[i]));
        b->hide();
        row->addWidget(b);
        shortcuts_[i] = b;
    }
    zoom_ = new QSlider(Qt::Horizontal, header);
    zoom_->setRange(1, 30);
    zoom_->setValue(10);
    zoom_->setMaximumWidth(160);
    zoom_->setToolTip(QStringLiteral("Zoom In/Out"));
    // A standard icon: a symbol character may be missing from the user's fonts.
    fullPicture_ = new QPushButton(style()->standardIcon(QStyle::SP_TitleBarMaxButton), QString(), header);
    fullPicture_->setObjectName(QStringLiteral("SSCommand7"));
    fullPicture_->setToolTip(label(BrowserLabel::FullPicture));
    sound_ = new QPushButton(QStringLiteral("♪"), header);
    sound_->setObjectName(QStringLiteral("SSCommand9_3"));
    entryInfo_ = new QLabel(header);
    entryInfo_->setTextFormat(Qt::PlainText);
    row->addWidget(zoom_);
    row->addWidget(fullPicture_);
    row->addWidget(sound_);
    row->addWidget(entryInfo_, 1);
    return header;
}

QWidget* WordBrowserWindow::buildEntryTab() {
    auto* tab = new QWidget(tabs_);
    auto* layout = new QVBoxLayout(tab);
    termLabel_ = new QLabel(tab);
    termLabel_->setTextFormat(Qt::PlainText);
    QFont big = termLabel_->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    termLabel_->setFont(big);
    QPalette red = termLabel_->palette();
    red.setColor(QPalette::WindowText, QColor(128, 0, 0));
    termLabel_->setPalette(red);
    pronunciation_ = new QLabel(tab);
    pronunciation_->setTextFormat(Qt::PlainText);
    QPalette blue = pronunciation_->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    pronunciation_->setPalette(blue);
    layout->addWidget(termLabel_);
    layout->addWidget(pronunciation_);
    // The entry's attributes and subject areas side by side take a quarter of the tab, the
    // meanings below them a quarter, and their attributes and subject areas another; a link
    // collection has no meanings, and its two grids take three quarters.
    const bool links = g_.gProjektTyp == 2;
    layout->addLayout(pair(attributesGrid_, subjectsGrid_), links ? 3 : 1);
    layout->addWidget(examplesGrid_, 1);
    layout->addLayout(pair(meaningAttributesGrid_, meaningSubjectsGrid_), 1);
    layout->addStretch(1);
    if (links) {
        pronunciation_->hide();
        examplesGrid_->hide();
        meaningAttributesGrid_->hide();
        meaningSubjectsGrid_->hide();
        layout->setStretch(3, 0);
        layout->setStretch(4, 0);
    }
    return tab;
}

QWidget* WordBrowserWindow::buildRemarkTab() {
    auto* area = new QScrollArea(tabs_);
    area->setWidgetResizable(true);
    remark_ = new QLabel(area);
    remark_->setObjectName(QStringLiteral("Text2"));
    remark_->setWordWrap(true);
    remark_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    remark_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    remark_->setTextFormat(Qt::PlainText);
    remark_->installEventFilter(this);
    area->setWidget(remark_);
    return area;
}

QWidget* WordBrowserWindow::buildPictureTab() {
    pictureArea_ = new QScrollArea(tabs_);
    picture_ = new QLabel(pictureArea_);
    picture_->setObjectName(QStringLiteral("Picture2"));
    pictureArea_->setWidget(picture_);
    return pictureArea_;
}

void WordBrowserWindow::connectDetail() {
    for (size_t i = 0; i < shortcuts_.size(); ++i)
        connect(shortcuts_[i], &QToolButton::clicked, this, [this, i] {
            tabs_->setCurrentIndex(static_cast<int>(i) + 1);
            if (static_cast<int>(i) + 1 == kPictureTab)
                applyZoom();
        });
    connect(tabs_, &QTabWidget::currentChanged, this, &WordBrowserWindow::detailTabChanged);
}

void WordBrowserWindow::detailTabChanged(int index) {
    if (index != kCrossReferenceTab)
        return;
    try {
        fillCrossReferenceGrid(crossReferenceGrid_, session_.entry(), gridOptions(),
                               [this](int position) { return label(position); });
    } catch (const std::exception& e) {
        shell::LogError(e, QStringLiteral("frmWoerter"));
    }
}

void WordBrowserWindow::showFullPicture() {
    try {
        if (!session_.shareListAt(g_.gShownWortID))
            throw jet::JetError(
                jet::ErrorCode::NoCurrentRecord,
                QStringLiteral("The shown entry %1 is not in the word list.").arg(g_.gShownWortID));
    } catch (const std::exception& e) {
        shell::LogError(e, QStringLiteral("frmWoerter"));
        return;
    }
    host_.showFullPicture();
}

void WordBrowserWindow::showShortcuts() {
    const CurrentEntry& e = session_.entry();
    const std::array<bool, 5> has{!filter::trimBlanks(e.woerterbuch.Bemerkung).isEmpty(),
                                  !filter::trimBlanks(e.woerterbuch.Bild).isEmpty(), !e.urls.empty(),
                                  !e.querverweise.empty(), !e.attachments.empty()};
    for (size_t i = 0; i < shortcuts_.size(); ++i)
        shortcuts_[i]->setVisible(has[i]);
}

void WordBrowserWindow::layOutEntryTab() {
    // The tab widget lays out only the page that shows; a hidden page keeps an old size.
    QWidget* page = tabs_->widget(0);
    QWidget* stack = page->parentWidget();
    if (page->isVisible() || !stack)
        return;
    page->setGeometry(stack->contentsRect());
    if (page->layout())
        page->layout()->activate();
}

int WordBrowserWindow::pageViewWidth() const {
    // The pages of a tab widget share one stack; a page never shown has no geometry yet, but
    // the stack's area is what the layout will give it.
    if (const QWidget* stack = page_->parentWidget())
        return stack->contentsRect().width();
    return page_->width();
}

} // namespace lexo::browser

#include "WordBrowserWindow.h"

#include "BrowserTexts.h"
#include "CurrentEntryPage.h"
#include "CurrentEntryView.h"
#include "DetailGrids.h"
#include "EntryCopyCommands.h"
#include "LetterEquivalents.h"
#include "WordBrowserHints.h"
#include "WordListModel.h"

#include "files/SoundClip.h"
#include "jet/Database.h"
#include "shell/LogError.h"
#include "shell/MediaMessages.h"

#include "shell/Shared.h"
#include "shell/window/HiddenButtonSignal.h"
#include "shell/window/Launcher.h"
#include "shell/window/MainWindow.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace lexo::browser {

namespace {

const QString kSource = QStringLiteral("frmWoerter");
constexpr int kUrlTab = 3;

// The browser keeps its share of the main window's area as the main window grows or shrinks.
class FollowArea : public QObject {
public:
    FollowArea(QMdiSubWindow* sub, QWidget* area) : QObject(sub), sub_(sub) {
        area->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) {
            const auto* e = static_cast<QResizeEvent*>(event);
            const QSize was = e->oldSize();
            if (!was.isEmpty() && !(sub_->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)))
                sub_->resize(sub_->width() * e->size().width() / was.width(),
                             sub_->height() * e->size().height() / was.height());
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QMdiSubWindow* sub_;
};

} // namespace

WordBrowserWindow::WordBrowserWindow(shell::Shared& shared, WordBrowserHost& host, QWidget* parent)
    : QWidget(parent), g_(shared), host_(host), session_(shared) {
    setObjectName(QStringLiteral("frmWoerter"));
    model_ = std::make_unique<WordListModel>(session_.lines());
    buildControls();
    buildHiddenButtons();
    connectControls();
}

WordBrowserWindow::~WordBrowserWindow() = default;

QString WordBrowserWindow::label(int position) const {
    return g_.gLabelTxt[position];
}

void WordBrowserWindow::buildControls() {
    // The content keeps a virtual area of at least 600 x 400 pixels: a smaller window scrolls it
    // with its own bars, so the bottom row stays reachable.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* area = new QScrollArea(this);
    area->setObjectName(QStringLiteral("frmWoerterScroll"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    for (QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()})
        bar->setSingleStep(10);
    auto* content = new QWidget(area);
    content->setObjectName(QStringLiteral("frmWoerterPic4"));
    content->setMinimumSize(600, 400);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(4, 4, 4, 4);
    splitter_ = new QSplitter(Qt::Horizontal, content);
    splitter_->addWidget(buildListSide());

    splitter_->addWidget(buildDetailSide());
    splitter_->setStretchFactor(1, 2);
    layout->addWidget(splitter_, 1);
    area->setWidget(content);
    outer->addWidget(area);

    timer_ = new QTimer(this);
    timer_->setInterval(1000);
    timer_->start();
    pageWidthTimer_ = new QTimer(this);
    pageWidthTimer_->setSingleShot(true);
    pageWidthTimer_->setInterval(150);
    page_->installEventFilter(this);
}

QWidget* WordBrowserWindow::buildListSide() {
    auto* side = new QWidget(this);
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    filterLabel_ = new QLabel(side);
    filterLabel_->setTextFormat(Qt::PlainText);
    filterLabel_->setObjectName(QStringLiteral("Label1")); // the filter indicator sets it by name
    filterButton_ = new QPushButton(QStringLiteral("…"), side);
    filterButton_->setObjectName(QStringLiteral("SSCommand2"));
    top->addWidget(filterLabel_, 1);
    top->addWidget(filterButton_);
    layout->addLayout(top);
    layout->addWidget(buildLetterBar());
    skipBox_ = new QLineEdit(side);
    skipBox_->setObjectName(QStringLiteral("Text3"));
    layout->addWidget(skipBox_);
    list_ = new QListView(side);
    list_->setObjectName(QStringLiteral("List2"));
    list_->setModel(model_.get());
    list_->setUniformItemSizes(true);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->installEventFilter(this);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(list_, 1);
    auto* paging = new QHBoxLayout;
    previous_ = new QPushButton(QStringLiteral("<"), side);
    next_ = new QPushButton(QStringLiteral(">"), side);
    previous_->setObjectName(QStringLiteral("SSCommand1_0"));
    next_->setObjectName(QStringLiteral("SSCommand1_1"));
    rangePanel_ = new QLabel(side);
    rangePanel_->setTextFormat(Qt::PlainText);
    rangePanel_->setAlignment(Qt::AlignCenter);
    paging->addWidget(previous_);
    paging->addWidget(rangePanel_, 1);
    paging->addWidget(next_);
    layout->addLayout(paging);
    countLabel_ = new QLabel(side);
    countLabel_->setObjectName(QStringLiteral("Label3"));
    countLabel_->setTextFormat(Qt::PlainText);
    layout->addWidget(countLabel_);
    auto* tools = new QHBoxLayout;
    reportButton_ = new QPushButton(QStringLiteral("R"), side);
    reportButton_->setObjectName(QStringLiteral("SSCommand3"));
    reportButton_->setToolTip(label(BrowserLabel::ReportTip));
    copyButton_ = new QPushButton(QStringLiteral("C"), side);
    copyButton_->setToolTip(label(BrowserLabel::CopyTip));
    quickEntry_ = new QPushButton(label(BrowserLabel::QuickEntry), side);
    quickEntry_->setObjectName(QStringLiteral("SSCommand5"));
    tools->addWidget(reportButton_);
    tools->addWidget(copyButton_);
    tools->addWidget(quickEntry_, 1);
    layout->addLayout(tools);
    return side;
}

QWidget* WordBrowserWindow::buildLetterBar() {
    auto* bar = new QWidget(this);
    auto* layout = new QGridLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    for (int i = 0; i < 26; ++i) {
        auto* b = new QPushButton(bar);
        b->setObjectName(QStringLiteral("Command1_%1").arg(i + 4));
        b->setMinimumWidth(18);
        b->setMaximumWidth(28);
        layout->addWidget(b, i / 13, i % 13);
        letterButtons_[static_cast<size_t>(i)] = b;
    }
    byTerm_ = new QPushButton(label(BrowserLabel::ByTerm), bar);
    byDate_ = new QPushButton(label(BrowserLabel::ByDate), bar);
    layout->addWidget(byTerm_, 0, 13);
    layout->addWidget(byDate_, 1, 13);
    return bar;
}

void WordBrowserWindow::buildHiddenButtons() {
    using shell::window::HiddenButton;
    command2_ = shell::window::addHiddenButton(this, HiddenButton::EntryAction);
    command3_ = shell::window::addHiddenButton(this, HiddenButton::WordList);
    command6_ = shell::window::addHiddenButton(this, HiddenButton::JumpToEntry);
    command8_ = shell::window::addHiddenButton(this, HiddenButton::ActionDispatch);
}

void WordBrowserWindow::connectControls() {
    for (int i = 0; i < 26; ++i)
        connect(letterButtons_[static_cast<size_t>(i)], &QPushButton::clicked, this,
                [this, i] { letterClicked(i); });
    connect(byTerm_, &QPushButton::clicked, this, [this] { allLetters(WordListOrder::ByTerm); });
    connect(byDate_, &QPushButton::clicked, this, [this] { allLetters(WordListOrder::ByDate); });
    connect(previous_, &QPushButton::clicked, this, [this] { showPage(session_.previousPage()); });
    connect(next_, &QPushButton::clicked, this, [this] { showPage(session_.nextPage()); });
    connect(filterButton_, &QPushButton::clicked, this, [this] {
        host_.showFilterDialog();
        host_.showFilterIndicator();
        allLetters(WordListOrder::ByTerm);
    });
    connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    selectLine(current.row());
            });
    // The list keeps at least 2835 twips and leaves the detail a third of the width.
    connect(splitter_, &QSplitter::splitterMoved, this, [this] {
        const QList<int> sizes = splitter_->sizes();
        const int total = sizes.value(0) + sizes.value(1);
        const int minimum = static_cast<int>(std::lround(2835.0 / 1440.0 * logicalDpiX()));
        const int wanted = std::clamp(sizes.value(0), std::min(minimum, total), std::max(total * 2 / 3, 0));
        if (wanted != sizes.value(0))
            splitter_->setSizes({wanted, total - wanted});
    });
    connect(list_, &QListView::customContextMenuRequested, this,
            [this](const QPoint& at) { host_.showEntryPopup(list_->viewport()->mapToGlobal(at)); });
    connect(list_, &QListView::doubleClicked, this, [this] { editEntry(); });
    connect(skipBox_, &QLineEdit::textEdited, this, &WordBrowserWindow::skipTextChanged);
    connect(skipBox_, &QLineEdit::returnPressed, this, [this] {
        if (!skipBox_->text().isEmpty())
            checkIfEntryExists();
    });
    connect(zoom_, &QSlider::sliderReleased, this, [this] {
        pictureZoom_ = zoom_->value() / 10.0;
        applyZoom();
    });
    connect(fullPicture_, &QPushButton::clicked, this, &WordBrowserWindow::showFullPicture);
    connect(sound_, &QPushButton::clicked, this, [this] {
        // The name comes from the collection: only a regular file inside the companion folder
        // that holds audio of its kind is played, from the bytes checked here.
        const QString name = session_.entry().woerterbuch.Klang;
        const std::optional<QByteArray> clip = files::readSoundClip(g_.gMediaFolder, name);
        if (clip)
            host_.playSound(*clip, name);
        else
            shell::showSoundNotPlayable(g_, name, kSource, this);
    });
    connect(reportButton_, &QPushButton::clicked, this, &WordBrowserWindow::singleEntryReport);
    connect(copyButton_, &QPushButton::clicked, this, [] { CopyEntryToClipboard(); });
    connect(quickEntry_, &QPushButton::clicked, this, [this] {
        if (refusedReadOnly(*g_.gDB))
            return;
        host_.showQuickEntry();
        // The quick entries show at the next rebuild of the list, not at once.
        noteCollectionState();
    });
    connect(timer_, &QTimer::timeout, this, [this] { host_.showFilterIndicator(); });
    // Links and attachments open through the launcher; a cross-reference jumps to its target.
    connect(urlGrid_, &QTableWidget::cellClicked, this, [this](int row, int col) {
        if (col == 1 && urlGrid_->item(row, col) && urlGridLinkOpens(urlGrid_->item(row, col)->text()))
            shell::window::StartBrowser(shell::window::LaunchSource::Link, urlGrid_->item(row, col)->text(),
                                        this);
    });
    // cellClicked comes from the left button only, as the grid's click asks.
    connect(attachmentGrid_, &QTableWidget::cellClicked, this, [this](int row, int col) {
        QTableWidgetItem* item = attachmentGrid_->item(row, col);
        if (col == kAttachmentFileColumn && item && !item->text().trimmed().isEmpty())
            shell::window::StartBrowser(shell::window::LaunchSource::Attachment, item->text(), this);
    });
    connect(crossReferenceGrid_, &QTableWidget::cellClicked, this,
            [this](int row, int) { crossReferenceClicked(row); });
    connect(command2_, &QPushButton::clicked, this, &WordBrowserWindow::entryActionSignal);
    connect(command3_, &QPushButton::clicked, this, &WordBrowserWindow::wordListSignal);
    connect(command6_, &QPushButton::clicked, this, &WordBrowserWindow::jumpToEntrySignal);
    connect(command8_, &QPushButton::clicked, this, &WordBrowserWindow::actionDispatchSignal);
    watchHints();
    connectDetail();
    connect(pageWidthTimer_, &QTimer::timeout, this, [this] {
        if (session_.entry().woerterbuch.ID_Woerterbuch == 0)
            return;
        try {
            writePage();
        } catch (const std::exception& e) {
            shell::LogError(e, kSource);
        }
    });
}

void WordBrowserWindow::watchHints() {
    auto text = [this](HoverHint hint) {
        return label(hint == HoverHint::CrossReferences ? HintLabel::CrossReferences : HintLabel::LookUp);
    };
    // A moved pointer lets the next hint of the main window show again.
    auto shown = [this] { g_.gLastHintKey = -1; };
    hints_ = new WordBrowserHints([this](const QString& t) { status(t); }, text, shown, this);
    for (QWidget* area : {static_cast<QWidget*>(this), static_cast<QWidget*>(pictureArea_),
                          static_cast<QWidget*>(rangePanel_), static_cast<QWidget*>(tabs_)})
        hints_->watch(area, HoverHint::Clear);
    hints_->watch(crossReferenceGrid_, HoverHint::CrossReferences,
                  [this] { return !session_.entry().querverweise.empty(); });
    for (QWidget* lookUp : {static_cast<QWidget*>(examplesGrid_), static_cast<QWidget*>(meaningSubjectsGrid_),
                            static_cast<QWidget*>(meaningAttributesGrid_), static_cast<QWidget*>(remark_)})
        hints_->watch(lookUp, HoverHint::LookUp);
    hints_->watchLinkGrid(urlGrid_, 1, [this] { return !session_.entry().urls.empty(); });
    hints_->watchLinkGrid(attachmentGrid_, kAttachmentFileColumn,
                          [this] { return !session_.entry().attachments.empty(); });
    sound_->setToolTip(label(HintLabel::SoundButton));
}

bool WordBrowserWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        lastListKey_ = key;
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            editEntry();
            return true;
        }
        if (key == Qt::Key_Delete) {
            deleteEntry();
            return true;
        }
    }
    // The page sizes its picture by its own width, so a new width means a new page.
    if (watched == page_ && event->type() == QEvent::Resize) {
        const auto* resize = static_cast<QResizeEvent*>(event);
        if (resize->size().width() != resize->oldSize().width() &&
            !session_.entry().woerterbuch.Bild.trimmed().isEmpty())
            pageWidthTimer_->start();
    }
    // The cross-references follow a new width while their tab shows.
    if (watched == crossReferenceGrid_ && event->type() == QEvent::Resize &&
        tabs_->currentWidget() == watched)
        detailTabChanged(tabs_->currentIndex());
    // Back from another window, which may have changed or deleted entries of the collection.
    if (watched == window() && watched != this && event->type() == QEvent::WindowActivate)
        QTimer::singleShot(0, this, &WordBrowserWindow::refreshIfChanged);
    if (watched == remark_ && event->type() == QEvent::MouseButtonDblClick) {
        // The label selects the word first; the look-up runs once it has.
        QTimer::singleShot(0, this, [this] {
            const QString word = remark_->selectedText();
            if (word.trimmed().isEmpty())
                return;
            g_.gBegriff = word;
            g_.gMarkText = word.trimmed();
            host_.showSelectedWordLookup();
        });
    }
    return QWidget::eventFilter(watched, event);
}

std::int64_t WordBrowserWindow::collectionChanges() const {
    return g_.gDB ? g_.gDB->scalar(QStringLiteral("SELECT total_changes()")).toLongLong() : -1;
}

void WordBrowserWindow::noteCollectionState() {
    try {
        changeMark_ = collectionChanges();
    } catch (const std::exception& e) {
        shell::LogError(e, kSource);
    }
}

void WordBrowserWindow::refreshIfChanged() {
    // A modal window still open, the editor among them, hands its changes back itself.
    if (QApplication::activeModalWidget() || !g_.gDB)
        return;
    try {
        if (collectionChanges() == changeMark_)
            return;
    } catch (const std::exception& e) {
        shell::LogError(e, kSource);
        return;
    }
    formInit();
}

WordBrowserWindow* openWordBrowser(shell::window::MainWindow& main, shell::Shared& shared,
                                   WordBrowserHost& host) {
    auto* window = new WordBrowserWindow(shared, host);
    QMdiSubWindow* sub = main.addChildWindow(window);
    sub->resize(main.mdiArea()->size() * 0.9);
    new FollowArea(sub, main.mdiArea());
    window->load();
    QObject::connect(main.mdiArea(), &QMdiArea::subWindowActivated, window,
                     [window, sub](QMdiSubWindow* active) {
                         if (active == sub)
                             window->activate();
                     });
    if (main.mdiArea()->activeSubWindow() == sub)
        window->activate();
    return window;
}

void WordBrowserWindow::activate() {
    try {
        repaint();
        tabs_->setCurrentIndex(6);
        if (!g_.gFontVon.isNull())
            list_->setFont(QFont(g_.gFontVon.toString(), list_->font().pointSize()));
        termLabel_->clear();
        pronunciation_->clear();
        termLabel_->setLayoutDirection(g_.gRightToLeftTo ? Qt::RightToLeft : Qt::LeftToRight);
        list_->setFocus();
        host_.showFilterIndicator();
        host_.showWordListToolbar();
        skipBox_->clear();
        lastListKey_ = 65;
    } catch (const std::exception& e) {
        shell::LogError(e, kSource);
    }
}

void WordBrowserWindow::load() {
    // The frame's activation tells the browser that the user is back from another window.
    if (window() != this)
        window()->installEventFilter(this);
    // A dictionary has no links tab but has the quick entry; a link collection keeps both tabs.
    const bool dictionary = g_.gProjektTyp == 1;
    tabs_->setTabEnabled(kUrlTab, !dictionary);
    quickEntry_->setVisible(dictionary);
    if (g_.gDB) {
        try {
            const std::array<QString, 26> captions = letterCaptions(*g_.gDB);
            for (size_t i = 0; i < captions.size(); ++i) {
                letterButtons_[i]->setText(captions[i]);
                letterButtons_[i]->setVisible(!captions[i].isEmpty());
            }
        } catch (const std::exception& e) {
            shell::LogError(e, QStringLiteral("frmWoerter"));
        }
    }
    formInit();
}

} // namespace lexo::browser

#include "SearchWindow.h"

#include "EntryJump.h"
#include "EntrySearch.h"
#include "HitTable.h"
#include "OpenCollections.h"
#include "SearchTexts.h"

#include "shell/CenterForm.h"
#include "shell/LogError.h"
#include "shell/Shared.h"
#include "shell/UnicodeFonts.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace lexo::search {

namespace {

const QString kWindow = QStringLiteral("frmSearch");
constexpr int kScreenRows = 200; // rows listed; the count tells the rest
constexpr int kPauseMs = 30;     // after the last key, before the search runs

CollectionKind kindOf(const shell::Shared& g) {
    return collectionKindOf(g.gProjektTyp);
}

// The caption of a field's option; a link collection names its link fields.
int captionOf(SearchField field, bool links) {
    switch (field) {
    case SearchField::Term:
        return SearchLabel::Term;
    case SearchField::MeaningOrLinkName:
        return links ? SearchLabel::LinkName : SearchLabel::Meaning;
    case SearchField::ExampleOrAddress:
        return links ? SearchLabel::LinkAddress : SearchLabel::Example;
    case SearchField::TranslationOrLinkNote:
        return links ? SearchLabel::LinkNote : SearchLabel::ExampleTranslation;
    case SearchField::Remark:
        return SearchLabel::Remark;
    case SearchField::SearchText:
        return SearchLabel::SearchText;
    }
    return SearchLabel::Term;
}

} // namespace

SearchWindow::SearchWindow(shell::Shared& g, SearchHost& host, QWidget* parent)
    : QWidget(parent, Qt::Window), g_(g), host_(host) {
    setObjectName(kWindow);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    prompt_ = new QLabel(g_.gLabelTxt[SearchLabel::SearchFor], this);
    text_ = new QLineEdit(this);
    text_->setObjectName(QStringLiteral("TextBox1"));
    text_->setClearButtonEnabled(true);
    prompt_->setBuddy(text_);
    top->addWidget(prompt_);
    top->addWidget(text_, 1);
    layout->addLayout(top);

    options_ = new QGroupBox(g_.gLabelTxt[SearchLabel::SearchIn], this);
    auto* grid = new QGridLayout(options_);
    for (std::size_t i = 0; i < option_.size(); ++i) {
        option_[i] = new QRadioButton(options_);
        option_[i]->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        grid->addWidget(option_[i], int(i / 3), int(i % 3));
    }
    option_[0]->setChecked(true);
    layout->addWidget(options_);

    hits_ = makeHitTable(this, QStringLiteral("DataGrid1"));
    goTo_ = makeHitTable(this, QStringLiteral("DataGrid2"));
    layout->addWidget(hits_, 1);
    layout->addWidget(goTo_, 1);

    auto* bottom = new QHBoxLayout;
    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("Label1"));
    jump_ = new QPushButton(g_.gLabelTxt[SearchLabel::Jump], this);
    jump_->setObjectName(QStringLiteral("Command1"));
    jump_->setEnabled(false);
    auto* close = new QPushButton(g_.gLabelTxt[SearchLabel::Close], this);
    close->setObjectName(QStringLiteral("Command2"));
    bottom->addWidget(count_, 1);
    bottom->addWidget(jump_);
    bottom->addWidget(close);
    layout->addLayout(bottom);

    pause_ = new QTimer(this);
    pause_->setSingleShot(true);
    pause_->setInterval(kPauseMs);
    counter_ = new QTimer(this);
    counter_->setSingleShot(true);
    counter_->setInterval(0);

    connect(text_, &QLineEdit::textChanged, pause_, qOverload<>(&QTimer::start));
    connect(pause_, &QTimer::timeout, this, &SearchWindow::searchNow);
    connect(counter_, &QTimer::timeout, this, &SearchWindow::countHits);
    connect(text_, &QLineEdit::returnPressed, this, [this] {
        if (pause_->isActive())
            searchNow();
        jumpToChosen();
    });
    for (QRadioButton* b : option_)
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (!on)
                return;
            shell::ApplyUnicodeFonts(*this);
            searchNow();
        });
    for (QTableWidget* t : {hits_, goTo_}) {
        connect(t, &QTableWidget::cellDoubleClicked, this, [this] { jumpToChosen(); });
        t->installEventFilter(this);
    }
    connect(jump_, &QPushButton::clicked, this, &SearchWindow::jumpToChosen);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    resize(560, 520);
    shell::CenterForm(*this);
}

SearchField SearchWindow::field() const {
    for (std::size_t i = 0; i < option_.size(); ++i)
        if (option_[i]->isChecked())
            return kSearchFields[i];
    return SearchField::Term;
}

void SearchWindow::setOptionCaptions() {
    const bool links = kindOf(g_) == CollectionKind::LinkCollection;
    for (std::size_t i = 0; i < option_.size(); ++i)
        option_[i]->setText(g_.gLabelTxt[captionOf(kSearchFields[i], links)]);
}

void SearchWindow::applyMode() {
    full_ = g_.gSearchFull;
    setWindowTitle(g_.gLabelTxt[full_ ? SearchLabel::SearchCaption : SearchLabel::GoToCaption]);
    setOptionCaptions();
    options_->setVisible(full_);
    hits_->setVisible(full_);
    goTo_->setVisible(!full_);
    shell::ApplyUnicodeFonts(*this);
}

void SearchWindow::showForMode() {
    applyMode();
    show();
    raise();
    activateWindow();
    text_->setFocus();
    text_->selectAll();
    searchNow();
}

void SearchWindow::changeEvent(QEvent* event) {
    // The mode is read again whenever the window becomes active, as the command may have changed it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && full_ != g_.gSearchFull) {
        applyMode();
        searchNow();
    }
    QWidget::changeEvent(event);
}

QTableWidget* SearchWindow::visibleGrid() const {
    return full_ ? hits_ : goTo_;
}

void SearchWindow::searchNow() {
    pause_->stop();
    counter_->stop();
    QTableWidget* grid = visibleGrid();
    const QString text = text_->text();
    HitPage page;
    try {
        const EntrySearch search(openCollections(g_), kindOf(g_));
        page = full_ ? search.find(field(), text, kScreenRows) : search.goTo(text, kScreenRows);
    } catch (const std::exception& e) {
        shell::LogError(e, kWindow);
    }
    const bool several = g_.gOpenDBCount > 1;
    const QString collection = g_.gLabelTxt[SearchLabel::Collection];
    if (full_)
        fillHitTable(*grid, page.hits, HitColumns::FoundAndTerm,
                     {g_.gLabelTxt[SearchLabel::Found], g_.gLabelTxt[SearchLabel::Term]}, collection,
                     several);
    else
        fillHitTable(*grid, page.hits, HitColumns::Term, {g_.gLabelTxt[SearchLabel::Term]}, collection,
                     several);
    shown_ = static_cast<int>(page.hits.size());
    capped_ = page.more;
    jump_->setEnabled(shown_ > 0);
    count_->setText(QString::number(shown_) + QLatin1Char(' ') + g_.gLabelTxt[SearchLabel::Hits]);
    // The full count needs a whole scan: it follows once the first rows are on the screen.
    if (capped_)
        counter_->start();
}

void SearchWindow::countHits() {
    qint64 total = 0;
    try {
        const EntrySearch search(openCollections(g_), kindOf(g_));
        total = full_ ? search.count(field(), text_->text()) : search.goToCount(text_->text());
    } catch (const std::exception& e) {
        shell::LogError(e, kWindow);
        return;
    }
    count_->setText(QString::number(total) + QLatin1Char(' ') + g_.gLabelTxt[SearchLabel::Hits] +
                    QStringLiteral(", ") + g_.gLabelTxt[SearchLabel::Shown] + QLatin1Char(' ') +
                    QString::number(shown_));
}

bool SearchWindow::jumpToChosen() {
    const std::optional<EntryHit> hit = currentHit(*visibleGrid());
    return hit && jumpToEntry(g_, host_, hit->id, hit->databaseName, kWindow);
}

void SearchWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    // Up and down in the text box move through the results.
    if (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up) {
        QTableWidget* grid = visibleGrid();
        if (grid->rowCount() > 0) {
            const int step = event->key() == Qt::Key_Down ? 1 : -1;
            grid->selectRow(qBound(0, grid->currentRow() + step, grid->rowCount() - 1));
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

bool SearchWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && (watched == hits_ || watched == goTo_)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            jumpToChosen();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace lexo::search

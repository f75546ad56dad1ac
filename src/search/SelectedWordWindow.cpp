#include "SelectedWordWindow.h"

#include "EntryJump.h"
#include "EntrySearch.h"
#include "HitTable.h"
#include "OpenCollections.h"
#include "SearchTexts.h"
#include "SelectedWordLookup.h"

#include "shell/CenterForm.h"
#include "shell/LogError.h"
#include "shell/Messages.h"
#include "shell/Shared.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace lexo::search {

namespace {
const QString kWindow = QStringLiteral("frmSearchSelectedWord");
constexpr int kListRows = 200;
} // namespace

SelectedWordWindow::SelectedWordWindow(shell::Shared& g, SearchHost& host, QWidget* parent)
    : QWidget(parent, Qt::Window), g_(g), host_(host), word_(g.gBegriff) {
    setObjectName(kWindow);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(g_.gLabelTxt[SearchLabel::LookUp] + QStringLiteral(": ") + g_.gMarkText);
    auto* layout = new QVBoxLayout(this);
    const int captions[3] = {SearchLabel::InTerm, SearchLabel::InRemark, SearchLabel::InSearchText};
    for (int i = 0; i < 3; ++i) {
        layout->addWidget(new QLabel(g_.gLabelTxt[captions[i]], this));
        QTableWidget* list = makeHitTable(this, QStringLiteral("List%1").arg(i + 1));
        lists_[static_cast<std::size_t>(i)] = list;
        layout->addWidget(list, 1);
        connect(list, &QTableWidget::cellDoubleClicked, this, [this] { jumpToChosen(); });
        // Only one list holds the chosen hit at a time.
        connect(list, &QTableWidget::itemSelectionChanged, this, [this, list] {
            if (list->selectedItems().isEmpty())
                return;
            for (QTableWidget* other : lists_)
                if (other != list)
                    other->clearSelection();
        });
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    jump_ = new QPushButton(g_.gLabelTxt[SearchLabel::Jump], this);
    jump_->setObjectName(QStringLiteral("Command1"));
    auto* close = new QPushButton(g_.gLabelTxt[SearchLabel::Close], this);
    close->setObjectName(QStringLiteral("Command2"));
    buttons->addWidget(jump_);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(jump_, &QPushButton::clicked, this, &SelectedWordWindow::jumpToChosen);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    resize(520, 560);
    shell::CenterForm(*this);
    load();
}

void SelectedWordWindow::load() {
    LookupLists found;
    try {
        const EntrySearch search(openCollections(g_), collectionKindOf(g_.gProjektTyp));
        found = lookUpWord(search, word_, kListRows);
    } catch (const std::exception& e) {
        shell::LogError(e, kWindow);
    }
    const bool several = g_.gOpenDBCount > 1;
    const QStringList headings = {g_.gLabelTxt[SearchLabel::Term]};
    const QString collection = g_.gLabelTxt[SearchLabel::Collection];
    const HitPage* pages[] = {&found.terms, &found.remarks, &found.searchTexts};
    for (std::size_t i = 0; i < lists_.size(); ++i) {
        fillHitTable(*lists_[i], pages[i]->hits, HitColumns::Term, headings, collection, several);
        // The first hit of the first list is the chosen one.
        if (i > 0)
            lists_[i]->clearSelection();
    }
    hasHits_ = !found.empty();
    jump_->setEnabled(hasHits_);
}

void SelectedWordWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!hasHits_ && !told_) {
        told_ = true;
        QTimer::singleShot(0, this, &SelectedWordWindow::tellNoHit);
    }
}

void SelectedWordWindow::tellNoHit() {
    shell::showMessage(noHitMessage(g_.gDialogTxt, word_), shell::MsgButtons::Ok, shell::MsgIcon::Information,
                       g_.gLabelTxt[SearchLabel::ProgramName], this);
    close();
}

bool SelectedWordWindow::jumpToChosen() {
    for (QTableWidget* list : lists_) {
        if (list->selectedItems().isEmpty())
            continue;
        if (const std::optional<EntryHit> hit = currentHit(*list))
            return jumpToEntry(g_, host_, hit->id, hit->databaseName, kWindow);
    }
    return false;
}

void SelectedWordWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        jumpToChosen();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace lexo::search

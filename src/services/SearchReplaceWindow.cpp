#include "SearchReplaceWindow.h"

#include "RebuildCommands.h"
#include "ServicesHubSession.h"
#include "ServicesHubTexts.h"
#include "ServicesWindowSupport.h"

#include "database/rows/EntrySortKey.h"

#include "shell/LogError.h"
#include "shell/Shared.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lexo::services {

namespace {

const QString kWindowName = QStringLiteral("frmReplace");

namespace ReplaceText {
constexpr int SearchFor = 791;
constexpr int ReplaceWith = 792;
constexpr int Field = 793;
constexpr int Hint = 794;
constexpr int FoundBefore = 209;
constexpr int FoundAfter = 210;
constexpr int ReplacedBefore = 211;
constexpr int ReplacedAfter = 212;
} // namespace ReplaceText

QVariant fontOf(const shell::Shared& g, ReplaceFont font) {
    switch (font) {
    case ReplaceFont::Source:
        return g.gFontVon;
    case ReplaceFont::Target:
        return g.gFontNach;
    case ReplaceFont::Remark:
        break;
    }
    return g.gFontBemerkung;
}

// "text n text" with the row count in the program's number form.
QString countMessage(const shell::Shared& g, int before, qint64 n, int after) {
    return g.gDialogTxt[before] + QLatin1Char(' ') + database::signedNumber(n) + QLatin1Char(' ') +
           g.gDialogTxt[after];
}

} // namespace

SearchReplaceWindow::SearchReplaceWindow(ServicesHubSession& session, QWidget* parent)
    : QDialog(parent), session_(session), search_(new QLineEdit(this)), replacement_(new QLineEdit(this)),
      group_(new QButtonGroup(this)), start_(new QPushButton(this)) {
    const shell::Shared& g = session_.shared();
    hubSetUpWindow(*this, kWindowName);
    setWindowTitle(g.gLabelTxt[HubLabel::SearchReplace]);
    search_->setObjectName(QStringLiteral("TextBox1"));
    replacement_->setObjectName(QStringLiteral("TextBox2"));
    start_->setObjectName(QStringLiteral("Command1_0"));
    QPushButton* close = hubCloseButton(*this, g, QStringLiteral("Command1_1"));
    QPushButton* help =
        hubHelpButton(*this, g, QStringLiteral("Command1_2"), QStringLiteral("html\\html\\replace.html"));
    start_->setText(g.gLabelTxt[HubLabel::Start]);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(g.gLabelTxt[ReplaceText::SearchFor], this));
    layout->addWidget(search_);
    layout->addWidget(new QLabel(g.gLabelTxt[ReplaceText::ReplaceWith], this));
    layout->addWidget(replacement_);
    auto* frame = new QGroupBox(g.gLabelTxt[ReplaceText::Field], this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* fields = new QVBoxLayout(frame);
    for (int i = 0; i < kReplaceFieldCount; ++i) {
        const auto field = static_cast<ReplaceField>(i);
        auto* option = new QRadioButton(g.gLabelTxt[replaceFieldInfo(field).caption], frame);
        option->setObjectName(QStringLiteral("Option1_%1").arg(i));
        option->setVisible(replaceFieldOffered(field, g.gProjektTyp));
        group_->addButton(option, i);
        fields->addWidget(option);
        options_.push_back(option);
    }
    layout->addWidget(frame);
    auto* hint = new QLabel(g.gLabelTxt[ReplaceText::Hint], this);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(start_);
    buttons->addWidget(close);
    buttons->addWidget(help);
    layout->addLayout(buttons);

    options_.front()->setChecked(true);
    hubApplyFontName(*search_, g.gFontVon);
    hubApplyFontName(*replacement_, g.gFontVon);
    start_->setEnabled(false);

    connect(group_, &QButtonGroup::idClicked, this,
            [this](int id) { chooseField(static_cast<ReplaceField>(id)); });
    connect(search_, &QLineEdit::textChanged, this, &SearchReplaceWindow::updateStart);
    connect(replacement_, &QLineEdit::textChanged, this, &SearchReplaceWindow::updateStart);
    connect(start_, &QPushButton::clicked, this, &SearchReplaceWindow::searchAndReplace);
}

ReplaceField SearchReplaceWindow::chosenField() const {
    return static_cast<ReplaceField>(std::max(0, group_->checkedId()));
}

void SearchReplaceWindow::chooseField(ReplaceField field) {
    search_->clear();
    replacement_->clear();
    const QVariant font = fontOf(session_.shared(), replaceFieldInfo(field).font);
    hubApplyFontName(*search_, font);
    hubApplyFontName(*replacement_, font);
    start_->setEnabled(false);
}

// A text cannot be replaced by nothing here: both boxes must hold text.
void SearchReplaceWindow::updateStart() {
    start_->setEnabled(!search_->text().isEmpty() && !replacement_->text().isEmpty());
}

void SearchReplaceWindow::searchAndReplace() {
    shell::Shared& g = session_.shared();
    if (!g.gDB || session_.busy()) {
        QApplication::beep();
        return;
    }
    const ReplaceField field = chosenField();
    if (!replace(field))
        return;
    GenerateMetaSearchIndex(session_, kWindowName, this);
    if (field == ReplaceField::Term)
        GenerateSortBegriff(session_, kWindowName, this);
    search_->clear();
    replacement_->clear();
    start_->setEnabled(false);
}

bool SearchReplaceWindow::replace(ReplaceField field) {
    shell::Shared& g = session_.shared();
    ServiceRun run(session_);
    const QString search = search_->text();
    const QString replacement = replacement_->text();
    try {
        const std::vector<ReplaceRow> rows = findReplaceRows(*g.gDB, field, search);
        if (rows.empty()) {
            hubTellExclamation(g, g.gDialogTxt[HubDialog::NotFound], this);
            return false;
        }
        const auto n = static_cast<qint64>(rows.size());
        if (!hubAskYesNo(g, countMessage(g, ReplaceText::FoundBefore, n, ReplaceText::FoundAfter), this))
            return false;
        const qint64 written = replaceInRows(*g.gDB, field, rows, search, replacement);
        hubTellExclamation(
            g, countMessage(g, ReplaceText::ReplacedBefore, written, ReplaceText::ReplacedAfter), this);
    } catch (const std::exception& e) {
        shell::LogError(e, kWindowName);
        return false;
    }
    return true;
}

} // namespace lexo::services

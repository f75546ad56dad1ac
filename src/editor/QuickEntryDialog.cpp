#include "QuickEntryDialog.h"
#include "EditorTexts.h"

#include "QuickEntry.h"
#include "TabSupport.h"

#include "database/schema/TableCatalogue.h"
#include "shell/CenterForm.h"
#include "shell/HelpTopics.h"
#include "shell/LogError.h"
#include "shell/Shared.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lexo::editor {

namespace {

const QString kWindow = QStringLiteral("frmFastEntry");

QString signedNumber(int value) {
    return value < 0 ? QString::number(value) : QLatin1Char(' ') + QString::number(value);
}

} // namespace

QuickEntryDialog::QuickEntryDialog(shell::Shared& g, DerivedData& derived, QWidget* parent)
    : QDialog(parent), g_(g), derived_(derived) {
    setObjectName(kWindow);
    setWindowTitle(g_.gLabelTxt[EditorLabel::QuickEntry]);
    const bool dictionary = g_.gProjektTyp == shell::DictionaryKind::Dictionary;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(g_.gLabelTxt[EditorLabel::TypeOneTermUp], this));
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(g_.gLabelTxt[EditorLabel::Term], this), 0, 1);
    for (int m = 0; m < 3; ++m)
        grid->addWidget(
            new QLabel(QStringLiteral("%1. ").arg(m + 1) + g_.gLabelTxt[EditorLabel::Meaning], this), 0,
            m + 2);
    for (int r = 0; r < kQuickEntryRows; ++r) {
        if (dictionary)
            grid->addWidget(new QLabel(signedNumber(r + 1) + QLatin1Char('.'), this), r + 1, 0);
        for (int c = 0; c < 4; ++c) {
            auto* box = new QLineEdit(this);
            box->setObjectName(QStringLiteral("TextBox%1_%2").arg(c + 1).arg(r));
            box->setMaxLength(
                database::textFieldSize(QStringLiteral("Woerterbuch"), QStringLiteral("Begriff")));
            if (dictionary) {
                QFont font = box->font();
                font.setFamily((c == 0 ? g_.gFontVon : g_.gFontNach).toString());
                box->setFont(font);
            }
            box->installEventFilter(this);
            boxes_[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] = box;
            grid->addWidget(box, r + 1, c + 1);
        }
    }
    layout->addLayout(grid);
    skipKnown_ = new QCheckBox(g_.gLabelTxt[EditorLabel::SkipExistingTerms], this);
    skipKnown_->setObjectName(QStringLiteral("Check1"));
    layout->addWidget(skipKnown_);
    layout->addWidget(new QLabel(g_.gLabelTxt[EditorLabel::EmptyRowsSkipped], this));
    result_ = new QLabel(this);
    result_->setObjectName(QStringLiteral("Label4"));
    layout->addWidget(result_);
    auto* buttons = new QHBoxLayout;
    auto* store = new QPushButton(g_.gLabelTxt[EditorLabel::Store], this);
    store->setObjectName(QStringLiteral("Command3"));
    auto* close = new QPushButton(g_.gLabelTxt[shell::LabelTxt::Close], this);
    close->setObjectName(QStringLiteral("Command1"));
    auto* help = new QPushButton(g_.gLabelTxt[shell::LabelTxt::Help], this);
    help->setObjectName(QStringLiteral("Command2"));
    buttons->addWidget(store);
    buttons->addWidget(close);
    buttons->addWidget(help);
    layout->addLayout(buttons);
    store_ = store;
    connect(store, &QPushButton::clicked, this, &QuickEntryDialog::onStore);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(help, &QPushButton::clicked, this,
            [] { shell::ShowHelpTopic(QStringLiteral("html/html/fastentry.html")); });
    shell::CenterForm(*this);
}

void QuickEntryDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    boxes_[0][0]->setFocus();
}

bool QuickEntryDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    for (std::size_t c = 0; c < boxes_.size(); ++c)
        for (std::size_t r = 0; r < boxes_[c].size(); ++r) {
            if (boxes_[c][r] != watched)
                continue;
            QWidget* target = nullptr;
            switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Right:
                if (c < 3)
                    target = boxes_[c + 1][r];
                else
                    target = r < 9 ? boxes_[0][r + 1] : store_;
                break;
            case Qt::Key_Left:
                if (c > 0)
                    target = boxes_[c - 1][r];
                break;
            case Qt::Key_Down:
                if (r < 9)
                    target = boxes_[c][r + 1];
                break;
            case Qt::Key_Up:
                if (r > 0)
                    target = boxes_[c][r - 1];
                break;
            default:
                return QDialog::eventFilter(watched, event);
            }
            if (target)
                target->setFocus();
            return true;
        }
    return QDialog::eventFilter(watched, event);
}

void QuickEntryDialog::onStore() {
    std::vector<QuickEntryRow> rows;
    for (int r = 0; r < kQuickEntryRows; ++r) {
        QuickEntryRow row;
        row.term = boxes_[0][static_cast<std::size_t>(r)]->text();
        for (std::size_t m = 0; m < std::size_t(kQuickEntryMeanings); ++m)
            row.meanings[m] = boxes_[m + 1][static_cast<std::size_t>(r)]->text();
        rows.push_back(row);
    }
    const QuickEntrySettings settings{g_.gDBPath, g_.gIgnoreAtSort, QDateTime::currentDateTime(),
                                      skipKnown_->isChecked() ? KnownTerms::Skip : KnownTerms::Store};
    const QuickEntryResult result = storeQuickEntries(*g_.gDB, derived_, rows, settings);
    for (std::size_t r = 0; r < result.rows.size(); ++r)
        if (result.rows[r] == QuickRowStatus::Stored)
            for (auto& column : boxes_)
                column[r]->clear();
    if (!result.rows.empty() && result.rows.back() == QuickRowStatus::Failed) {
        if (result.databaseError)
            shell::LogError(*result.databaseError, kWindow);
        else
            shell::LogError(0, result.errorText, kWindow);
        return;
    }
    result_->setText(signedNumber(result.storedCount()) + QLatin1Char(' ') +
                     g_.gLabelTxt[EditorLabel::EntriesStored]);
    boxes_[0][0]->setFocus();
}

} // namespace lexo::editor

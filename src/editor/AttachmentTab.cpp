#include "AttachmentTab.h"
#include "EditorTexts.h"

#include "MediaFolder.h"
#include "TabSupport.h"

#include "database/schema/TableCatalogue.h"
#include "shell/Shared.h"
#include "shell/window/Launcher.h"

#include <QFileDialog>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lexo::editor {

namespace {

const QString kWindow = QStringLiteral("frmEintrag");
constexpr int kFileColumn = 1;

} // namespace

AttachmentTab::AttachmentTab(shell::Shared& g, QWidget* parent) : QWidget(parent), g_(g) {
    setObjectName(QStringLiteral("Frame14"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("Text12"));
    name_->setMaxLength(
        database::textFieldSize(QStringLiteral("Attachment"), QStringLiteral("AttachmentName")));
    file_ = new QLineEdit(this);
    file_->setObjectName(QStringLiteral("Text11"));
    note_ = new QLineEdit(this);
    note_->setObjectName(QStringLiteral("Text10"));
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(file_);
    auto* choose = new QPushButton(g_.gLabelTxt[EditorLabel::Attachments], this);
    choose->setObjectName(QStringLiteral("Command9"));
    fileRow->addWidget(choose);
    form->addRow(g_.gLabelTxt[EditorLabel::Name], name_);
    form->addRow(g_.gLabelTxt[EditorLabel::File], fileRow);
    form->addRow(g_.gLabelTxt[EditorLabel::Note], note_);
    layout->addLayout(form);
    // The file's button stands beside the file box, above the note.
    QWidget::setTabOrder(file_, choose);
    QWidget::setTabOrder(choose, note_);
    auto* modes = new QHBoxLayout;
    copy_ = new QRadioButton(g_.gLabelTxt[EditorLabel::CopyFileIntoMedia], this);
    copy_->setObjectName(QStringLiteral("Option1"));
    copy_->setChecked(true);
    path_ = new QRadioButton(g_.gLabelTxt[EditorLabel::StorePathOnly], this);
    path_->setObjectName(QStringLiteral("Option2"));
    modes->addWidget(copy_);
    modes->addWidget(path_);
    add_ = new QPushButton(g_.gLabelTxt[EditorLabel::Add], this);
    add_->setObjectName(QStringLiteral("Command8"));
    add_->setEnabled(false);
    modes->addWidget(add_);
    layout->addLayout(modes);
    grid_ = new QTableWidget(0, 3, this);
    grid_->setObjectName(QStringLiteral("dbGridAttachment"));
    grid_->setHorizontalHeaderLabels(
        {g_.gLabelTxt[EditorLabel::Name], g_.gLabelTxt[EditorLabel::File], g_.gLabelTxt[EditorLabel::Note]});
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    highlightLinkUnderPointer(grid_, kFileColumn);
    layout->addWidget(grid_);

    connect(file_, &QLineEdit::textChanged, this,
            [this](const QString& t) { add_->setEnabled(!t.isEmpty()); });
    connect(name_, &QLineEdit::returnPressed, file_, qOverload<>(&QWidget::setFocus));
    connect(file_, &QLineEdit::returnPressed, note_, qOverload<>(&QWidget::setFocus));
    connect(note_, &QLineEdit::returnPressed, this, [this] {
        if (add_->isEnabled())
            add_->setFocus();
    });
    connect(choose, &QPushButton::clicked, this, &AttachmentTab::onChooseFile);
    connect(add_, &QPushButton::clicked, this, &AttachmentTab::onAdd);
    connect(grid_, &QTableWidget::cellClicked, this, &AttachmentTab::onCellClicked);
    connect(grid_, &QWidget::customContextMenuRequested, this, &AttachmentTab::onPopup);
}

AttachmentStore AttachmentTab::store() const {
    return AttachmentStore(*g_.gDB, mediaFolderOf(g_.gDBPath));
}

void AttachmentTab::reload(std::int32_t entryId) {
    entryId_ = entryId;
    name_->clear();
    file_->clear();
    note_->clear();
    fillGrid();
}

void AttachmentTab::fillGrid() {
    try {
        const auto rows = store().attachmentsOf(entryId_);
        grid_->setRowCount(static_cast<int>(rows.size()));
        for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
            const AttachmentRow& r = rows[static_cast<std::size_t>(i)];
            const QStringList cells = {r.name, r.value, r.note};
            for (int c = 0; c < cells.size(); ++c) {
                auto* item = new QTableWidgetItem(cells[c]);
                item->setData(Qt::UserRole, r.id);
                if (c == kFileColumn)
                    item->setForeground(QColor(0, 0, 128));
                grid_->setItem(i, c, item);
            }
        }
    } catch (const std::exception& e) {
        logWindowError(e, kWindow);
    }
}

void AttachmentTab::onChooseFile() {
    QFileDialog dialog(this);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(g_.gLabelTxt[EditorLabel::AllFiles] + QStringLiteral(" (*)"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    file_->setText(dialog.selectedFiles().first());
}

void AttachmentTab::onAdd() {
    try {
        const auto result = store().add(entryId_, {name_->text(), file_->text(), note_->text()},
                                        copy_->isChecked() ? AttachMode::Copy : AttachMode::Path);
        if (result.status == AttachmentAdd::CopyFailed) {
            shell::showMessage(result.errorText, shell::MsgButtons::Ok, shell::MsgIcon::Exclamation,
                               g_.gLabelTxt[shell::LabelTxt::ProgramName], this);
            return;
        }
        if (result.status == AttachmentAdd::NoFile) {
            shell::showMessage(file_->text(), shell::MsgButtons::Ok, shell::MsgIcon::Exclamation,
                               g_.gLabelTxt[shell::LabelTxt::ProgramName], this);
            return;
        }
        reload(entryId_);
    } catch (const std::exception& e) {
        logWindowError(e, kWindow);
    }
}

void AttachmentTab::onCellClicked(int row, int column) {
    if (column != kFileColumn || QGuiApplication::mouseButtons() & Qt::RightButton)
        return;
    const QString text = grid_->item(row, column)->text();
    if (!text.isEmpty())
        shell::window::StartBrowser(shell::window::LaunchSource::Attachment, text, this);
}

void AttachmentTab::onPopup(const QPoint& at) {
    QTableWidgetItem* item = grid_->itemAt(at);
    if (!item)
        return;
    const auto id = item->data(Qt::UserRole).toInt();
    QMenu menu(this);
    QAction* edit = menu.addAction(g_.gMenuTxt[EditorMenu::EditAttachment]);
    QAction* remove = menu.addAction(g_.gMenuTxt[EditorMenu::DeleteAttachment]);
    QAction* chosen = menu.exec(grid_->viewport()->mapToGlobal(at));
    try {
        if (chosen == edit) {
            const AttachmentInput back = store().takeBack(id);
            fillGrid();
            name_->setText(back.name);
            file_->setText(back.path);
            note_->setText(back.note);
        } else if (chosen == remove) {
            store().remove(id);
            fillGrid();
        }
    } catch (const std::exception& e) {
        logWindowError(e, kWindow);
    }
}

} // namespace lexo::editor

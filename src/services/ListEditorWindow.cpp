#include "ListEditorWindow.h"

#include "MaintenanceTexts.h"

#include "shell/CenterForm.h"
#include "shell/HelpTopics.h"
#include "shell/LogError.h"
#include "shell/Messages.h"
#include "shell/Shared.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lexo::services {

namespace {

const QString kWindow = QStringLiteral("frmNewKateg");
constexpr int IdRole = Qt::UserRole;         // 0 on the new-row line
constexpr int StoredRole = Qt::UserRole + 1; // the text as last written

QString label(int i) {
    return shell::shared().gLabelTxt[i];
}

QString dialog(int i) {
    return shell::shared().gDialogTxt[i];
}

std::int32_t ask(QWidget* parent, const QString& text, shell::MsgButtons buttons, shell::MsgIcon icon,
                 const QString& title) {
    return shell::showMessage(text, buttons, icon, title, parent);
}

} // namespace

ListEditorWindow::ListEditorWindow(jet::Database& db, MasterList list, QWidget* parent,
                                   Refill refillFilterLists)
    : QDialog(parent), store_(db, list), refill_(std::move(refillFilterLists)), nameLabel_(new QLabel(this)),
      name_(new QLineEdit(this)), abbreviation_(new QLineEdit(this)), file_(new QLineEdit(this)),
      grid_(new QTableWidget(this)), add_(new QPushButton(this)), import_(new QPushButton(this)),
      close_(new QPushButton(this)), help_(new QPushButton(this)) {
    setObjectName(kWindow);
    setWindowTitle(label(MaintLabel::ProgramName));
    build();
    load();
    shell::CenterForm(*this);
}

void ListEditorWindow::build() {
    const bool attributes = store_.list() == MasterList::Attributes;
    nameLabel_->setObjectName(QStringLiteral("Label1_0"));
    nameLabel_->setText(label(attributes ? MaintLabel::NewAttributeLabel : MaintLabel::NewSubjectLabel));
    auto* abbrLabel = new QLabel(label(MaintLabel::Abbreviation), this);
    abbrLabel->setObjectName(QStringLiteral("Label1_1"));
    name_->setObjectName(QStringLiteral("Text1_0"));
    abbreviation_->setObjectName(QStringLiteral("Text1_1"));
    name_->setMaxLength(kListNameLength);
    abbreviation_->setMaxLength(kListAbbreviationLength);
    file_->setObjectName(QStringLiteral("Text2"));
    add_->setObjectName(QStringLiteral("SSCommand1"));
    add_->setText(label(attributes ? MaintLabel::NewAttribute : MaintLabel::NewSubject) +
                  QStringLiteral(" ") + label(MaintLabel::AddSuffix));
    add_->setEnabled(false);
    import_->setObjectName(QStringLiteral("Command3"));
    import_->setText(label(MaintLabel::ImportTextFile));
    close_->setObjectName(QStringLiteral("Command1"));
    close_->setText(label(MaintLabel::Ok));
    help_->setObjectName(QStringLiteral("Command2"));
    help_->setText(label(MaintLabel::Help));
    grid_->setObjectName(QStringLiteral("DBGrid1"));
    grid_->setColumnCount(2);
    grid_->setHorizontalHeaderLabels(
        {label(attributes ? MaintLabel::AttributeColumn : MaintLabel::SubjectColumn),
         label(MaintLabel::Abbreviation)});
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid_->installEventFilter(this);
    for (QLineEdit* box : {name_, abbreviation_})
        box->installEventFilter(this);

    auto* boxes = new QGridLayout;
    boxes->addWidget(nameLabel_, 0, 0);
    boxes->addWidget(name_, 0, 1);
    boxes->addWidget(abbrLabel, 1, 0);
    boxes->addWidget(abbreviation_, 1, 1);
    boxes->addWidget(add_, 2, 1);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(import_);
    fileRow->addWidget(file_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close_);
    buttons->addWidget(help_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_);
    layout->addLayout(boxes);
    layout->addLayout(fileRow);
    layout->addLayout(buttons);
    resize(520, 480);

    connect(name_, &QLineEdit::textChanged, this, [this] { add_->setEnabled(!name_->text().isEmpty()); });
    connect(abbreviation_, &QLineEdit::textChanged, this,
            [this] { add_->setEnabled(!name_->text().isEmpty()); });
    connect(add_, &QPushButton::clicked, this, &ListEditorWindow::addFromBoxes);
    connect(import_, &QPushButton::clicked, this, &ListEditorWindow::chooseFile);
    connect(close_, &QPushButton::clicked, this, &ListEditorWindow::closeWithRefill);
    connect(help_, &QPushButton::clicked, this, [] {
        try {
            shell::ShowHelpTopic(QStringLiteral("html\\lexo9f5l.htm"));
        } catch (const std::exception& e) {
            shell::LogError(e, kWindow);
        }
    });
    connect(grid_, &QTableWidget::itemChanged, this, &ListEditorWindow::cellChanged);
}

void ListEditorWindow::load() {
    try {
        filling_ = true;
        grid_->setRowCount(0);
        for (const MasterListRow& row : store_.rows())
            appendRow(row);
        appendNewLine();
        filling_ = false;
        grid_->setFocus();
        grid_->setCurrentCell(grid_->rowCount() - 1, 0);
    } catch (const std::exception& e) {
        filling_ = false;
        shell::LogError(e, kWindow);
    }
}

void ListEditorWindow::setCell(int row, int column, const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setData(StoredRole, text);
    grid_->setItem(row, column, item);
}

// Before the new-row line, which stays last.
void ListEditorWindow::appendRow(const MasterListRow& row) {
    const bool filling = filling_;
    filling_ = true;
    int at = grid_->rowCount();
    if (at > 0 && grid_->item(at - 1, 0) && grid_->item(at - 1, 0)->data(IdRole).toInt() == 0)
        --at;
    grid_->insertRow(at);
    setCell(at, 0, row.name);
    setCell(at, 1, row.abbreviation.toString());
    grid_->item(at, 0)->setData(IdRole, row.id);
    filling_ = filling;
}

void ListEditorWindow::appendNewLine() {
    const bool filling = filling_;
    filling_ = true;
    const int at = grid_->rowCount();
    grid_->insertRow(at);
    setCell(at, 0, QString());
    setCell(at, 1, QString());
    grid_->item(at, 0)->setData(IdRole, 0);
    filling_ = filling;
}

void ListEditorWindow::cellChanged(QTableWidgetItem* item) {
    if (filling_ || !item)
        return;
    try {
        if (item->column() == 0)
            nameChanged(item->row(), item);
        else
            abbreviationChanged(item->row(), item);
    } catch (const std::exception& e) {
        shell::LogError(e, kWindow);
        load();
    }
}

bool ListEditorWindow::askDeletion() {
    const int text = store_.list() == MasterList::Attributes ? MaintDialog::DeleteAttributeQuestion
                                                             : MaintDialog::DeleteSubjectQuestion;
    return ask(this, dialog(text), shell::MsgButtons::YesNo, shell::MsgIcon::Question,
               label(MaintLabel::ProgramName)) == shell::MsgAnswer::Yes;
}

void ListEditorWindow::nameChanged(int row, QTableWidgetItem* item) {
    QTableWidgetItem* key = grid_->item(row, 0);
    const std::int32_t id = key ? key->data(IdRole).toInt() : 0;
    const QString text = item->text();
    if (id == 0) {
        // The new-row line: a name makes it a row; a blank name adds nothing.
        if (text.trimmed().isEmpty())
            return;
        const QString typed = grid_->item(row, 1) ? grid_->item(row, 1)->text() : QString();
        MasterListRow added{store_.add(text, typed), text.left(kListNameLength),
                            abbreviationFor(text, typed)};
        filling_ = true;
        grid_->removeRow(row);
        filling_ = false;
        appendRow(added);
        appendNewLine();
        return;
    }
    // A name of blanks only deletes the row too, so it is asked about like an empty one.
    if (text.trimmed().isEmpty()) {
        if (askDeletion()) {
            deleteRow(row);
        } else {
            filling_ = true;
            item->setText(item->data(StoredRole).toString());
            filling_ = false;
        }
        return;
    }
    store_.rename(id, text);
    filling_ = true;
    item->setData(StoredRole, text.left(kListNameLength));
    item->setText(text.left(kListNameLength));
    filling_ = false;
}

void ListEditorWindow::abbreviationChanged(int row, QTableWidgetItem* item) {
    const std::int32_t id = grid_->item(row, 0) ? grid_->item(row, 0)->data(IdRole).toInt() : 0;
    if (id == 0)
        return; // kept until the line gets its name
    if (item->text().size() > kListAbbreviationLength) {
        // The column holds 15 characters: the write is refused and the stored text comes back.
        ask(this, dialog(MaintDialog::AbbreviationTooLong), shell::MsgButtons::Ok,
            shell::MsgIcon::Information, label(MaintLabel::ProgramName));
        filling_ = true;
        item->setText(item->data(StoredRole).toString());
        filling_ = false;
        return;
    }
    store_.setAbbreviation(id, item->text());
    filling_ = true;
    item->setData(StoredRole, item->text());
    filling_ = false;
}

void ListEditorWindow::deleteRow(int row) {
    const std::int32_t id = grid_->item(row, 0)->data(IdRole).toInt();
    store_.remove(id);
    filling_ = true;
    grid_->removeRow(row);
    filling_ = false;
}

void ListEditorWindow::addFromBoxes() {
    if (name_->text().isEmpty())
        return;
    try {
        const QString typed = abbreviation_->text();
        const std::int32_t id = store_.add(name_->text(), typed);
        appendRow({id, name_->text(), abbreviationFor(name_->text(), typed)});
    } catch (const std::exception& e) {
        shell::LogError(e, kWindow);
    }
}

void ListEditorWindow::chooseFile() {
    const QString chosen = QFileDialog::getOpenFileName(this, label(MaintLabel::ChooseTextFile), QString(),
                                                        QStringLiteral("TXT (*.txt)"));
    if (chosen.isEmpty())
        return;
    const QString name = chosen.contains(QLatin1Char('.')) ? chosen : chosen + QStringLiteral(".TXT");
    file_->setText(name);
    addFile();
}

QString ListEditorWindow::fileFailureText() const {
    return dialog(MaintDialog::FileUnreadable) + QStringLiteral("\r\n") + dialog(MaintDialog::FileExpected);
}

void ListEditorWindow::addFile() {
    const QString path = file_->text();
    if (!isListFileName(path)) {
        ask(this, fileFailureText(), shell::MsgButtons::Ok, shell::MsgIcon::Exclamation, QString());
        return;
    }
    if (ask(this, dialog(MaintDialog::ImportQuestion), shell::MsgButtons::YesNo, shell::MsgIcon::Question,
            label(MaintLabel::ProgramName)) != shell::MsgAnswer::Yes) {
        file_->clear();
        return;
    }
    ListImportResult result;
    try {
        result = importListLines(store_, readListFile(path));
    } catch (const std::exception&) {
        result.failed = true;
    }
    for (const MasterListRow& row : result.added)
        appendRow(row);
    if (result.failed)
        ask(this, fileFailureText(), shell::MsgButtons::Ok, shell::MsgIcon::Exclamation, QString());
    else
        ask(this, dialog(MaintDialog::ImportDone), shell::MsgButtons::Ok, shell::MsgIcon::Exclamation,
            label(MaintLabel::ProgramName));
}

void ListEditorWindow::closeWithRefill() {
    if (refill_)
        refill_();
    accept();
}

void ListEditorWindow::keyPressEvent(QKeyEvent* event) {
    // Enter belongs to the boxes and the grid, not to a default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(event);
}

bool ListEditorWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((watched == name_ || watched == abbreviation_) &&
        (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
        if (!name_->text().isEmpty())
            add_->setFocus();
        return true;
    }
    if (watched == grid_ && key->key() == Qt::Key_Delete) {
        const int row = grid_->currentRow();
        if (row >= 0 && grid_->item(row, 0) && grid_->item(row, 0)->data(IdRole).toInt() != 0 &&
            askDeletion()) {
            try {
                deleteRow(row);
            } catch (const std::exception& e) {
                shell::LogError(e, kWindow);
            }
        }
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace lexo::services

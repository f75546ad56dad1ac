#include "EnvironmentDialog.h"
#include "shell/TextPositions.h"

#include "StatusLine.h"
#include "ViewerDefaults.h"

#include "shell/CenterForm.h"
#include "shell/HelpTopics.h"
#include "shell/LogError.h"
#include "shell/Shared.h"

#include "jet/Database.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lexo::shell::window {

namespace {

// An empty cell is stored as Null: the table takes no zero-length text.
QVariant cellValue(const QTableWidgetItem* item) {
    const QString text = item->text().trimmed();
    return text.isEmpty() ? QVariant() : QVariant(text);
}

const QString kSource = QStringLiteral("frmEnvironment");
const QString kSelectById =
    QStringLiteral("PARAMETERS pId Long; SELECT * FROM Umgebung WHERE ID_Umgebung = pId");

} // namespace

EnvironmentDialog::EnvironmentDialog(jet::Database& db, StatusLine* status, QWidget* parent)
    : QDialog(parent), db_(db), status_(status), grid_(new QTableWidget(0, 2, this)) {
    const Shared& g = shared();
    setObjectName(kSource);
    setWindowTitle(g.gLabelTxt[LabelTxt::ProgramName] + QStringLiteral(": ") +
                   g.gLabelTxt[LabelTxt::Environment]);
    grid_->setObjectName(QStringLiteral("DBGrid1"));
    grid_->installEventFilter(this);
    grid_->viewport()->installEventFilter(this);
    auto* label = new QLabel(g.gLabelTxt[LabelTxt::ProgramsOpenAttachmentsFile], this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setWordWrap(true);
    auto* buttons = new QHBoxLayout;
    const int captions[] = {92, 273, 54, 415};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(g.gLabelTxt[captions[i]], this);
        b->setObjectName(QStringLiteral("Command1_%1").arg(i));
        buttons->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] {
            if (i == 0 || i == 2)
                accept();
            else if (i == 1)
                ShowHelpTopic(QStringLiteral("html\\html\\umgebung.html"));
            else
                resetToDefaults();
        });
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(grid_);
    layout->addLayout(buttons);
    resize(560, 420);
    connect(grid_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!loading_)
            writeRow(item->row());
    });
    reload();
    CenterForm(*this);
}

void EnvironmentDialog::designColumns() {
    const Shared& g = shared();
    grid_->setHorizontalHeaderLabels({g.gLabelTxt[LabelTxt::FileType], g.gLabelTxt[LabelTxt::Application]});
    const int w = grid_->viewport()->width() > 100 ? grid_->viewport()->width() : width();
    grid_->setColumnWidth(0, w / 5);
    grid_->setColumnWidth(1, w * 7 / 10);
}

void EnvironmentDialog::reload() {
    loading_ = true;
    grid_->setRowCount(0);
    try {
        jet::Recordset rs = db_.openRecordset(
            QStringLiteral("select ID_Umgebung, dateityp, anwendung from umgebung order by dateityp"),
            jet::RecordsetType::Snapshot);
        for (; !rs.eof(); rs.moveNext()) {
            const int row = grid_->rowCount();
            grid_->insertRow(row);
            auto* type = new QTableWidgetItem(rs.value(1).toString());
            type->setData(Qt::UserRole, rs.value(0));
            grid_->setItem(row, 0, type);
            grid_->setItem(row, 1, new QTableWidgetItem(rs.value(2).toString()));
        }
    } catch (const jet::JetError& e) {
        LogError(e, kSource);
    }
    appendEmptyRow();
    designColumns();
    loading_ = false;
}

void EnvironmentDialog::appendEmptyRow() {
    const int row = grid_->rowCount();
    grid_->insertRow(row);
    grid_->setItem(row, 0, new QTableWidgetItem);
    grid_->setItem(row, 1, new QTableWidgetItem);
}

void EnvironmentDialog::writeRow(int row) {
    QTableWidgetItem* type = grid_->item(row, 0);
    QTableWidgetItem* program = grid_->item(row, 1);
    if (!type || !program)
        return;
    try {
        const QVariant id = type->data(Qt::UserRole);
        if (id.isNull() || !id.isValid()) {
            if (type->text().trimmed().isEmpty() && program->text().trimmed().isEmpty())
                return;
            jet::Recordset rs = db_.openRecordset(QStringLiteral("Umgebung"), jet::RecordsetType::Dynaset);
            rs.addNew();
            rs.setValue(QStringLiteral("Dateityp"), cellValue(type));
            rs.setValue(QStringLiteral("Anwendung"), cellValue(program));
            rs.update();
            loading_ = true;
            type->setData(Qt::UserRole, db_.lastInsertId());
            appendEmptyRow();
            loading_ = false;
            return;
        }
        jet::Recordset rs =
            db_.openRecordset(kSelectById, jet::RecordsetType::Dynaset, jet::Params{{"pId", id}});
        if (rs.eof())
            return;
        rs.edit();
        rs.setValue(QStringLiteral("Dateityp"), cellValue(type));
        rs.setValue(QStringLiteral("Anwendung"), cellValue(program));
        rs.update();
    } catch (const jet::JetError& e) {
        LogError(e, kSource);
    }
}

void EnvironmentDialog::deleteRow(int row) {
    QTableWidgetItem* type = grid_->item(row, 0);
    if (!type || !type->data(Qt::UserRole).isValid())
        return;
    try {
        jet::Recordset rs = db_.openRecordset(kSelectById, jet::RecordsetType::Dynaset,
                                              jet::Params{{"pId", type->data(Qt::UserRole)}});
        if (!rs.eof())
            rs.deleteCurrent();
        grid_->removeRow(row);
    } catch (const jet::JetError& e) {
        LogError(e, kSource);
    }
}

void EnvironmentDialog::resetToDefaults() {
    try {
        resetViewerTable(db_);
    } catch (const jet::JetError& e) {
        LogError(e, kSource);
    }
    reload();
}

void EnvironmentDialog::showHint(bool overGrid) {
    Shared& g = shared();
    g.gLastHintKey = -1;
    if (status_)
        status_->setStatusText(overGrid ? g.gLabelTxt[LabelTxt::EditDirectlyGridChanges] : QString());
}

void EnvironmentDialog::enterEvent(QEnterEvent* event) {
    QDialog::enterEvent(event);
    showHint(false);
}

bool EnvironmentDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_->viewport() && event->type() == QEvent::Enter)
        showHint(true);
    if (watched == grid_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete &&
        !grid_->isPersistentEditorOpen(grid_->currentItem())) {
        deleteRow(grid_->currentRow());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace lexo::shell::window

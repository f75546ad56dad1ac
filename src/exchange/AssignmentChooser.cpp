#include "AssignmentChooser.h"
#include "ImportTexts.h"

#include "jet/Database.h"
#include "shell/LogError.h"
#include "shell/Messages.h"
#include "shell/Shared.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace lexo::exchange {

namespace {

QPushButton* button(const QString& text, const char* name, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QListWidget* list(const char* name, QWidget* parent) {
    auto* l = new QListWidget(parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

} // namespace

AssignmentChooser::AssignmentChooser(shell::Shared& g, ListEditorOpener openListEditor, QWidget* parent)
    : QWidget(parent), g_(g), openListEditor_(std::move(openListEditor)), dbList9_(list("DBList9", this)),
      dbList11_(list("DBList11", this)), list1_(list("List1", this)), list6_(list("List6", this)),
      ssCommand1_(button(QStringLiteral(">"), "SSCommand1", this)),
      ssCommand2_(button(QStringLiteral("<"), "SSCommand2", this)),
      ssCommand7_(button(QStringLiteral(">"), "SSCommand7", this)),
      ssCommand8_(button(QStringLiteral("<"), "SSCommand8", this)) {
    auto* newAttribute = button(QStringLiteral("+"), "SSCommand10_2", this);
    auto* newSubject = button(QStringLiteral("+"), "SSCommand10_3", this);
    newAttribute->setToolTip(g.gLabelTxt[LabelTxt::NewAttribute]);
    newSubject->setToolTip(g.gLabelTxt[LabelTxt::NewSubjectArea]);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(g.gLabelTxt[LabelTxt::AvailableAttributes], this), 0, 1);
    grid->addWidget(new QLabel(g.gLabelTxt[LabelTxt::AssignedAttributes], this), 0, 3);
    grid->addWidget(newAttribute, 1, 0);
    grid->addWidget(dbList9_, 1, 1, 2, 1);
    grid->addWidget(ssCommand1_, 1, 2);
    grid->addWidget(ssCommand2_, 2, 2);
    grid->addWidget(list1_, 1, 3, 2, 1);
    grid->addWidget(new QLabel(g.gLabelTxt[LabelTxt::AvailableSubjectAreas], this), 3, 1);
    grid->addWidget(new QLabel(g.gLabelTxt[LabelTxt::AssignedSubjectAreas], this), 3, 3);
    grid->addWidget(newSubject, 4, 0);
    grid->addWidget(dbList11_, 4, 1, 2, 1);
    grid->addWidget(ssCommand7_, 4, 2);
    grid->addWidget(ssCommand8_, 5, 2);
    grid->addWidget(list6_, 4, 3, 2, 1);

    connectSide(
        {dbList9_, list1_, &attributes_, ssCommand1_, ssCommand2_}, [this] { addAttribute(); },
        [this] { removeAttribute(); });
    connectSide(
        {dbList11_, list6_, &subjects_, ssCommand7_, ssCommand8_}, [this] { addSubject(); },
        [this] { removeSubject(); });
    connect(newAttribute, &QPushButton::clicked, this, [this] { newListEntry(MasterList::Attributes); });
    connect(newSubject, &QPushButton::clicked, this, [this] { newListEntry(MasterList::SubjectAreas); });
    refill();
}

void AssignmentChooser::connectSide(const Side& side, const std::function<void()>& onAdd,
                                    const std::function<void()>& onRemove) {
    side.add->setEnabled(false);
    side.remove->setEnabled(false);
    connect(side.picks, &QListWidget::itemClicked, side.add, [b = side.add] { b->setEnabled(true); });
    connect(side.picks, &QListWidget::itemDoubleClicked, this, [onAdd] { onAdd(); });
    connect(side.chosenList, &QListWidget::itemClicked, side.remove,
            [b = side.remove] { b->setEnabled(true); });
    connect(side.chosenList, &QListWidget::itemDoubleClicked, this, [onRemove] { onRemove(); });
    connect(side.add, &QPushButton::clicked, this, [onAdd] { onAdd(); });
    connect(side.remove, &QPushButton::clicked, this, [onRemove] { onRemove(); });
    side.picks->installEventFilter(this);
    side.chosenList->installEventFilter(this);
}

bool AssignmentChooser::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == dbList9_)
                addAttribute();
            else if (watched == dbList11_)
                addSubject();
            else if (watched == list1_)
                removeAttribute();
            else if (watched == list6_)
                removeSubject();
            else
                return QWidget::eventFilter(watched, event);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void AssignmentChooser::fillPicks(QListWidget* picks, const QString& query, const QString& nameField,
                                  const QString& idField) {
    picks->clear();
    if (!g_.gDB)
        return;
    jet::Recordset rs = g_.gDB->openRecordset(query, jet::RecordsetType::Snapshot);
    for (; !rs.eof(); rs.moveNext()) {
        auto* item = new QListWidgetItem(rs.value(nameField).toString(), picks);
        item->setData(Qt::UserRole, rs.value(idField));
    }
}

void AssignmentChooser::refill() {
    try {
        fillPicks(dbList9_, QStringLiteral("OrderWKategorie"), QStringLiteral("Kategorie"),
                  QStringLiteral("ID_WKategorie"));
        fillPicks(dbList11_, QStringLiteral("OrderWSachgebiet"), QStringLiteral("Sachgebiet"),
                  QStringLiteral("ID_Sachgebiet"));
    } catch (const std::exception& e) {
        shell::LogError(e, window()->objectName());
    }
}

void AssignmentChooser::add(const Side& side, int duplicateText, const QString& title) {
    const QListWidgetItem* current = side.picks->currentItem();
    if (!current)
        return;
    const int at = side.chosen->find(current->text());
    if (at >= 0) {
        side.chosenList->setCurrentRow(at);
        side.remove->setEnabled(true);
        shell::showMessage(g_.gDialogTxt[duplicateText] + current->text() +
                               g_.gDialogTxt[DialogTxt::AlreadyList],
                           shell::MsgButtons::Ok, shell::MsgIcon::Exclamation, title, window());
        return;
    }
    side.chosen->add({current->data(Qt::UserRole).toLongLong(), current->text()});
    side.chosenList->addItem(current->text());
    side.add->setEnabled(false);
    side.chosenList->clearSelection();
}

void AssignmentChooser::remove(const Side& side) {
    const int row = side.chosenList->currentRow();
    if (row < 0 || !side.chosenList->item(row)->isSelected())
        return;
    side.chosen->removeAt(row);
    delete side.chosenList->takeItem(row);
    side.remove->setEnabled(false);
}

void AssignmentChooser::addAttribute() {
    add({dbList9_, list1_, &attributes_, ssCommand1_, ssCommand2_}, 29, QStringLiteral("Lexomant"));
}
void AssignmentChooser::addSubject() {
    add({dbList11_, list6_, &subjects_, ssCommand7_, ssCommand8_}, 31,
        g_.gLabelTxt[shell::LabelTxt::ProgramName]);
}
void AssignmentChooser::removeAttribute() {
    remove({dbList9_, list1_, &attributes_, ssCommand1_, ssCommand2_});
}
void AssignmentChooser::removeSubject() {
    remove({dbList11_, list6_, &subjects_, ssCommand7_, ssCommand8_});
}

void AssignmentChooser::newListEntry(MasterList list) {
    g_.gFrmNewKategMode = list == MasterList::Attributes;
    if (openListEditor_)
        openListEditor_();
    refill();
}

} // namespace lexo::exchange

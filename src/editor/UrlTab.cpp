#include "UrlTab.h"
#include "EditorTexts.h"

#include "database/rows/CollectionSettingsRow.h"
#include "database/schema/TableCatalogue.h"

#include "TabSupport.h"

#include "shell/Shared.h"
#include "shell/window/Launcher.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lexo::editor {

namespace {

const QString kWindow = QStringLiteral("frmEintrag");
constexpr int kLinkColumn = 1;

} // namespace

UrlTab::UrlTab(shell::Shared& g, DerivedData& derived, QWidget* parent)
    : QWidget(parent), g_(g), derived_(derived) {
    setObjectName(QStringLiteral("Frame12"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("Text7"));
    url_ = new QLineEdit(QLatin1String(kUrlBoxDefault), this);
    url_->setObjectName(QStringLiteral("Text8"));
    name_->setMaxLength(database::textFieldSize(QStringLiteral("URL"), QStringLiteral("URLName")));
    url_->setMaxLength(database::textFieldSize(QStringLiteral("URL"), QStringLiteral("URL")));
    note_ = new QLineEdit(this);
    note_->setObjectName(QStringLiteral("Text9"));
    rating_ = new QComboBox(this);
    rating_->setObjectName(QStringLiteral("Combo1"));
    for (int i = 0; i <= kMaxRating; ++i)
        rating_->addItem(QString::number(i));
    form->addRow(g_.gLabelTxt[EditorLabel::LinkName], name_);
    form->addRow(g_.gLabelTxt[EditorLabel::URL], url_);
    form->addRow(g_.gLabelTxt[EditorLabel::LinkNote], note_);
    form->addRow(g_.gLabelTxt[EditorLabel::Rating], rating_);
    layout->addLayout(form);
    add_ = new QPushButton(g_.gLabelTxt[EditorLabel::Add], this);
    add_->setObjectName(QStringLiteral("Command5"));
    layout->addWidget(add_);
    grid_ = new QTableWidget(0, 4, this);
    grid_->setObjectName(QStringLiteral("DBGridURL"));
    grid_->setHorizontalHeaderLabels({g_.gLabelTxt[EditorLabel::LinkName], g_.gLabelTxt[EditorLabel::URL],
                                      g_.gLabelTxt[EditorLabel::LinkNote],
                                      g_.gLabelTxt[EditorLabel::Rating]});
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    highlightLinkUnderPointer(grid_, kLinkColumn);
    layout->addWidget(grid_);

    connect(url_, &QLineEdit::textChanged, this,
            [this](const QString& t) { add_->setEnabled(!t.isEmpty()); });
    connect(url_, &QLineEdit::textEdited, this, [this](const QString& text) {
        const QString address = database::withoutPrefilledScheme(text);
        if (address != text)
            url_->setText(address);
    });
    connect(name_, &QLineEdit::returnPressed, url_, qOverload<>(&QWidget::setFocus));
    connect(url_, &QLineEdit::returnPressed, note_, qOverload<>(&QWidget::setFocus));
    connect(note_, &QLineEdit::returnPressed, this, [this] {
        if (add_->isEnabled())
            add_->setFocus();
    });
    connect(add_, &QPushButton::clicked, this, &UrlTab::onAdd);
    connect(grid_, &QTableWidget::cellClicked, this, &UrlTab::onCellClicked);
    connect(grid_, &QWidget::customContextMenuRequested, this, &UrlTab::onPopup);
}

void UrlTab::reload(std::int32_t entryId) {
    entryId_ = entryId;
    name_->clear();
    note_->clear();
    url_->setText(QLatin1String(kUrlBoxDefault));
    fillGrid();
}

void UrlTab::fillGrid() {
    try {
        const auto rows = UrlStore(*g_.gDB, derived_).urlsOf(entryId_);
        grid_->setRowCount(static_cast<int>(rows.size()));
        for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
            const UrlRow& r = rows[static_cast<std::size_t>(i)];
            const QStringList cells = {r.name, r.url, r.note, QString::number(r.rating)};
            for (int c = 0; c < cells.size(); ++c) {
                auto* item = new QTableWidgetItem(cells[c]);
                item->setData(Qt::UserRole, r.id);
                if (c == kLinkColumn) {
                    item->setForeground(QColor(0, 0, 128));
                    QFont f = item->font();
                    f.setUnderline(true);
                    item->setFont(f);
                }
                grid_->setItem(i, c, item);
            }
        }
    } catch (const std::exception& e) {
        logWindowError(e, kWindow);
    }
}

void UrlTab::onAdd() {
    try {
        const UrlAdd result =
            UrlStore(*g_.gDB, derived_)
                .add(entryId_, {name_->text(), database::withoutPrefilledScheme(url_->text()), note_->text(),
                                rating_->currentText()});
        if (result != UrlAdd::Added)
            return;
        rating_->setCurrentIndex(0);
        name_->clear();
        note_->clear();
        url_->setText(QLatin1String(kUrlBoxDefault));
        fillGrid();
    } catch (const std::exception& e) {
        logWindowError(e, kWindow);
    }
}

void UrlTab::onCellClicked(int row, int column) {
    if (column != kLinkColumn || QGuiApplication::mouseButtons() & Qt::RightButton)
        return;
    const QString text = grid_->item(row, column)->text();
    if (urlOpensOnClick(text))
        shell::window::StartBrowser(shell::window::LaunchSource::Link, text, this);
}

void UrlTab::onPopup(const QPoint& at) {
    QTableWidgetItem* item = grid_->itemAt(at);
    if (!item)
        return;
    const int row = item->row();
    const auto id = item->data(Qt::UserRole).toInt();
    QMenu menu(this);
    QAction* edit = menu.addAction(g_.gMenuTxt[EditorMenu::EditLink]);
    QAction* remove = menu.addAction(g_.gMenuTxt[EditorMenu::DeleteLink]);
    QAction* chosen = menu.exec(grid_->viewport()->mapToGlobal(at));
    try {
        if (chosen == edit) {
            name_->setText(grid_->item(row, 0)->text());
            url_->setText(grid_->item(row, 1)->text());
            note_->setText(grid_->item(row, 2)->text());
        } else if (chosen == remove) {
            UrlStore(*g_.gDB, derived_).remove(id);
            fillGrid();
        }
    } catch (const std::exception& e) {
        logWindowError(e, kWindow);
    }
}

} // namespace lexo::editor

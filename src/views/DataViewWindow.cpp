#include "DataViewWindow.h"

#include "SizedCellDelegate.h"
#include "ViewRowModel.h"
#include "ViewWriteBack.h"

#include "shell/HelpTopics.h"
#include "shell/LogError.h"
#include "shell/Messages.h"
#include "shell/Shared.h"
#include "shell/TextPositions.h"
#include "shell/window/StatusLine.h"

#include "jet/JetError.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>

#include <cmath>

namespace lexo::views {
namespace {

const QString kWindow = QString::fromLatin1(kViewWindowName);
constexpr int kTwipsPerInch = 1440;
constexpr double kRecordSelectorWidth = 250;

QString fontName(const shell::Shared& g, GridFont font) {
    switch (font) {
    case GridFont::Von:
        return g.gFontVon.toString();
    case GridFont::Nach:
        return g.gFontNach.toString();
    case GridFont::Lautschrift:
        return g.gFontLautschrift.toString();
    case GridFont::Bemerkung:
        return g.gFontBemerkung.toString();
    case GridFont::Design:
        break;
    }
    return {};
}

QFont designFont() {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    return f;
}

} // namespace

DataViewWindow::DataViewWindow(shell::Shared& shared, std::int16_t viewNo, shell::window::StatusLine* status,
                               QWidget* parent)
    : QWidget(parent), g_(shared), viewNo_(viewNo), status_(status) {
    setObjectName(kWindow);
    setMouseTracking(true);
    buildGrids();
    load();
}

DataViewWindow::~DataViewWindow() = default;

void DataViewWindow::buildGrids() {
    for (int i = 0; i < kGridCount; ++i) {
        auto* grid = new QTableView(this);
        grid->setObjectName(QStringLiteral("DataGrid%1").arg(i + 1));
        grid->setFont(designFont());
        grid->setTabKeyNavigation(false);
        grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        grid->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        grid->viewport()->setMouseTracking(true);
        grid->viewport()->installEventFilter(this);
        grids_[static_cast<std::size_t>(i)] = grid;
    }
    cancel_ = new QPushButton(g_.gLabelTxt.at(ViewTxt::Cancel), this);
    cancel_->setObjectName(QStringLiteral("Command1"));
    // Taking no focus, a click does not commit the cell being edited before it is dropped.
    cancel_->setFocusPolicy(Qt::NoFocus);
    help_ = new QPushButton(g_.gLabelTxt.at(ViewTxt::Help), this);
    help_->setObjectName(QStringLiteral("Command2"));
    connect(cancel_, &QPushButton::clicked, this, &DataViewWindow::cancelAndClose);
    connect(help_, &QPushButton::clicked, this, [] {
        try {
            shell::ShowHelpTopic(QString::fromLatin1(kViewHelpTopic));
        } catch (const std::exception& e) {
            shell::LogError(e, kWindow);
        }
    });
}

void DataViewWindow::load() {
    view_ = viewDefinition(viewNo_, g_.gProjektTyp);
    setWindowTitle(g_.gLabelTxt.at(shell::LabelTxt::ProgramName) + QStringLiteral(" - ") +
                   (view_ ? g_.gLabelTxt.at(view_->captionLabel) : QString()));
    if (!g_.gDB) {
        shell::LogError(static_cast<int>(jet::ErrorCode::ObjectNotFound),
                        QStringLiteral("No collection is open"), kWindow);
        return;
    }
    if (!view_) {
        shell::LogError(static_cast<int>(jet::ErrorCode::ObjectNotFound),
                        QStringLiteral("No data view %1 for this kind of collection").arg(viewNo_), kWindow);
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (status_)
        status_->setStatusText(g_.gLabelTxt.at(ViewTxt::Loading), shell::window::StatusSuffix::Append);
    try {
        // Every view is in the order of the entries' sort key: read range by range.
        model_ = new ViewRowModel(*g_.gDB, view_->savedQuery, ViewReading::ByEntryRange, this);
        model_->setEditable(!view_->readOnly && !g_.gDB->isReadOnly());
        writeBack_ =
            std::make_unique<ViewWriteBack>(*g_.gDB, *view_, WriteBackSettings{g_.gIgnoreAtSort, g_.gDBPath});
        model_->setRowWriter([this](const ViewRow& row, int column) { return writeRow(row, column); });
        QItemSelectionModel* selection = nullptr;
        auto* sized = new SizedCellDelegate(
            [this](int column) { return writtenFieldSize(*view_, model_->fields().value(column)); }, this);
        for (QTableView* grid : grids_) {
            grid->setModel(model_);
            grid->setItemDelegate(sized);
            if (selection)
                grid->setSelectionModel(selection);
            else
                selection = grid->selectionModel();
        }
        // The grids scroll together: one row set, one first visible row.
        for (QTableView* grid : grids_)
            for (QTableView* other : grids_)
                if (other != grid)
                    connect(grid->verticalScrollBar(), &QScrollBar::valueChanged, other->verticalScrollBar(),
                            &QScrollBar::setValue);
        if (model_->canFetchMore())
            model_->fetchMore();
        layoutGrids();
    } catch (const jet::JetError& e) {
        shell::LogError(e, kWindow);
    }
    QApplication::restoreOverrideCursor();
    if (status_)
        status_->setStatusText(QString());
}

double DataViewWindow::toTwips(int pixels) const {
    return double(pixels) * kTwipsPerInch / logicalDpiX();
}

int DataViewWindow::toPixels(double twips) const {
    return int(std::lround(twips * logicalDpiX() / kTwipsPerInch));
}

void DataViewWindow::layoutGrids() {
    if (!model_)
        return;
    const int buttonHeight = cancel_->sizeHint().height();
    const int gap = toPixels(80);
    const int right = width() - toPixels(200);
    cancel_->resize(cancel_->sizeHint());
    help_->resize(help_->sizeHint());
    if (!isMinimized()) {
        cancel_->move(right - cancel_->width(), height() - buttonHeight - gap);
        help_->move(cancel_->x() - toPixels(1400) - help_->width() + cancel_->width(),
                    height() - buttonHeight - gap);
    }
    const std::optional<ViewLayout> layout = DataGridsDesign(
        viewNo_, g_.gProjektTyp, model_->fields(), toTwips(width()), toTwips(height()), g_.gLabelTxt);
    if (!layout)
        return;
    for (int i = 0; i < kGridCount; ++i)
        applyPlacement(i, (*layout)[static_cast<std::size_t>(i)]);
    alignRowAreas();
}

void DataViewWindow::alignRowAreas() {
    // A grid with a horizontal scroll bar shows fewer rows than its neighbours and, scrolled to the
    // end, puts its rows higher: either every grid has the bar or none.
    bool wide = false;
    for (QTableView* grid : grids_) {
        if (grid->isHidden())
            continue;
        const int rowsWidth = grid->horizontalHeader()->length() +
                              (grid->verticalHeader()->isVisible() ? grid->verticalHeader()->width() : 0);
        const int room =
            grid->width() - 2 * grid->frameWidth() - grid->verticalScrollBar()->sizeHint().width();
        wide = wide || rowsWidth > room;
    }
    for (QTableView* grid : grids_)
        grid->setHorizontalScrollBarPolicy(wide ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void DataViewWindow::applyPlacement(int index, const GridPlacement& p) {
    QTableView* grid = grids_[static_cast<std::size_t>(index)];
    if (!p.visible) {
        grid->hide();
        return;
    }
    const QString family = fontName(g_, p.font);
    if (!family.isEmpty()) {
        QFont f = grid->font();
        f.setFamily(family);
        grid->setFont(f);
    }
    if (p.colour != GridColour::Default) {
        QPalette palette = grid->palette();
        palette.setColor(QPalette::Text,
                         p.colour == GridColour::Blue ? QColor(0, 0, 255) : QColor(0, 128, 0));
        grid->setPalette(palette);
    }
    grid->setGeometry(toPixels(p.left), toPixels(p.top), toPixels(p.width), toPixels(p.height));
    grid->verticalHeader()->setDefaultSectionSize(toPixels(kRowHeight));
    grid->verticalHeader()->setVisible(p.recordSelectors);
    grid->verticalHeader()->setFixedWidth(toPixels(kRecordSelectorWidth));
    grid->setEditTriggers(p.allowUpdate
                              ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                    QAbstractItemView::AnyKeyPressed
                              : QAbstractItemView::NoEditTriggers);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    for (int c = 0; c < static_cast<int>(p.columns.size()); ++c) {
        const ColumnPlacement& column = p.columns[static_cast<std::size_t>(c)];
        grid->setColumnHidden(c, !column.visible);
        grid->setColumnWidth(c, toPixels(column.width));
        if (!column.caption.isEmpty())
            model_->setHeaderData(c, Qt::Horizontal, column.caption);
    }
}

void DataViewWindow::refreshRows() {
    if (!model_)
        return;
    try {
        model_->refresh();
        if (model_->canFetchMore())
            model_->fetchMore();
        layoutGrids();
    } catch (const jet::JetError& e) {
        shell::LogError(e, kWindow);
    }
}

bool DataViewWindow::writeRow(const ViewRow& row, int column) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    WriteBackOutcome outcome = WriteBackOutcome::Written;
    try {
        const bool meaningCell =
            view_->addsFirstMeaning &&
            row.fields.at(column).compare(QLatin1String("Wortbedeutung"), Qt::CaseInsensitive) == 0;
        outcome =
            meaningCell
                ? writeBack_->addFirstMeaning(row, row.values[static_cast<std::size_t>(column)].toString())
                : writeBack_->write(row);
        g_.gBegriff = row.value(QStringLiteral("Begriff")).toString();
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        shell::LogError(e, kWindow);
        return false;
    }
    QApplication::restoreOverrideCursor();
    const QString title = g_.gLabelTxt.at(shell::LabelTxt::ProgramName);
    switch (outcome) {
    case WriteBackOutcome::EmptyTerm:
        shell::showMessage(g_.gDialogTxt.text(ViewMsg::EmptyTerm), shell::MsgButtons::Ok,
                           shell::MsgIcon::Exclamation, title, this);
        // Re-read once the grid has left its editor.
        QTimer::singleShot(0, this, &DataViewWindow::refreshRows);
        return false;
    case WriteBackOutcome::FirstMeaningAdded:
        shell::showMessage(g_.gDialogTxt.text(ViewMsg::MeaningAdded), shell::MsgButtons::Ok,
                           shell::MsgIcon::Exclamation, title, this);
        QTimer::singleShot(0, this, &DataViewWindow::refreshRows);
        return true;
    case WriteBackOutcome::NothingToAdd:
        return false;
    case WriteBackOutcome::Written:
        break;
    }
    return true;
}

void DataViewWindow::cancelAndClose() {
    // A cell still being edited is dropped, not written: the grids let go of the rows first.
    for (QTableView* grid : grids_)
        grid->setModel(nullptr);
    close();
}

void DataViewWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    setUpdatesEnabled(false);
    layoutGrids();
    setUpdatesEnabled(true);
    update();
}

bool DataViewWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove && status_ && !(view_ && view_->readOnly)) {
        const auto* move = static_cast<QMouseEvent*>(event);
        status_->showStatusHint(static_cast<std::int16_t>(move->buttons()),
                                g_.gLabelTxt.at(ViewTxt::GridHint));
    }
    return QWidget::eventFilter(watched, event);
}

void DataViewWindow::mouseMoveEvent(QMouseEvent* event) {
    if (status_) {
        g_.gLastHintKey = -1;
        status_->setStatusText(QString());
    }
    QWidget::mouseMoveEvent(event);
}

} // namespace lexo::views

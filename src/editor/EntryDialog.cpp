#include "EntryDialog.h"

#include "ExampleTableModel.h"
#include "MeaningTableModel.h"

#include "CaptionTable.h"
#include "EditorTexts.h"

#include "database/schema/TableCatalogue.h"
#include "shell/CenterForm.h"
#include "shell/EveryTabShown.h"
#include "shell/HelpTopics.h"
#include "shell/LogError.h"
#include "shell/Messages.h"
#include "shell/Shared.h"
#include "shell/UnicodeFonts.h"

#include "jet/JetError.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QSlider>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace lexo::editor {

namespace {

QLabel* namedLabel(const QString& name, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    return l;
}

QPushButton* namedButton(const QString& name, QWidget* parent) {
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    return b;
}

QTableWidget* namedGrid(const QString& name, int columns, QWidget* parent) {
    auto* t = new QTableWidget(0, columns, parent);
    t->setObjectName(name);
    t->horizontalHeader()->setStretchLastSection(true);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    return t;
}

QListWidget* namedList(const QString& name, QWidget* parent) {
    auto* l = new QListWidget(parent);
    l->setObjectName(name);
    return l;
}

} // namespace

EntryDialog::EntryDialog(shell::Shared& shared, DerivedData& derived, QWidget* parent)
    : QDialog(parent), g_(shared), derived_(derived), editor_(shared, derived) {
    setObjectName(QStringLiteral("frmEintrag"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    layout->addWidget(tabs_);
    for (int i = 0; i <= 10; ++i) {
        auto* page = new QWidget(tabs_);
        page->setObjectName(QStringLiteral("Tab%1").arg(i));
        new QVBoxLayout(page);
        tabs_->addTab(page, QString());
    }
    tabs_->setTabText(8, QStringLiteral("Querverweise"));
    for (int i = 0; i < 9; ++i)
        termLabels_[i] = namedLabel(QStringLiteral("lblBegriff2_%1").arg(i), this);
    buildEntryTab();
    buildExamplesTab();
    buildListsTab();
    buildRemarkTab();
    buildMeaningAssignTab();
    buildEntryAssignTab();
    buildOtherTabs();
    buildButtons();
    applyCaptions();
    buildPalette();
    for (const char* name : {"DataGrid1", "DataGrid3", "DataGrid4", "DataGrid5", "TextBox3", "Label14",
                             "DBList9", "DBList11", "DBList5", "DBList7", "Slider1", "Frame2", "Frame3",
                             "Frame4", "Frame5", "Frame6", "Frame8", "Frame10"})
        if (QWidget* w = findChild<QWidget*>(QLatin1String(name)))
            w->installEventFilter(this);
    meanings_->installEventFilter(this);
    connect(tabs_, &QTabWidget::currentChanged, this, &EntryDialog::onTabChanged);
    resize(820, 620);
    // A taller screen gives its height to the grids.
    if (const QScreen* s = screen())
        resize(width(), std::max(height(), s->availableGeometry().height() * 9 / 10));
    shell::showEveryTab(*tabs_, *this);
    shell::CenterForm(*this);
}

EntryDialog::~EntryDialog() = default;

QString EntryDialog::label(int position) const {
    return g_.gLabelTxt[position];
}

void EntryDialog::buildEntryTab() {
    QWidget* page = tabs_->widget(0);
    auto* frame = new QGroupBox(page);
    frame->setObjectName(QStringLiteral("Frame6"));
    auto* grid = new QVBoxLayout(frame);
    grid->addWidget(namedLabel(QStringLiteral("Label1"), frame));
    term_ = new QLineEdit(frame);
    term_->setObjectName(QStringLiteral("TextBox1"));
    term_->setMaxLength(database::textFieldSize(QStringLiteral("Woerterbuch"), QStringLiteral("Begriff")));
    term_->installEventFilter(this);
    grid->addWidget(term_);
    auto* row = new QHBoxLayout;
    row->addWidget(namedLabel(QStringLiteral("Label2"), frame));
    pronunciation_ = new QLineEdit(frame);
    pronunciation_->setObjectName(QStringLiteral("TextBox4"));
    pronunciation_->setMaxLength(
        database::textFieldSize(QStringLiteral("Woerterbuch"), QStringLiteral("Aussprache")));
    row->addWidget(pronunciation_);
    priorityLabel_ = namedLabel(QStringLiteral("Label8"), frame);
    row->addWidget(priorityLabel_);
    priority_ = new QLineEdit(frame);
    priority_->setObjectName(QStringLiteral("Text3"));
    priority_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), priority_));
    priority_->setMaximumWidth(60);
    row->addWidget(priority_);
    inWork_ = new QCheckBox(frame);
    inWork_->setObjectName(QStringLiteral("Check1"));
    row->addWidget(inWork_);
    grid->addLayout(row);
    paletteLabel_ = namedLabel(QStringLiteral("Label14"), frame);
    grid->addWidget(namedLabel(QStringLiteral("Label6"), frame));
    grid->addWidget(paletteLabel_);
    palette_ = new QLineEdit(frame);
    palette_->setObjectName(QStringLiteral("TextBox3"));
    palette_->setReadOnly(true);
    palette_->installEventFilter(this);
    grid->addWidget(palette_);
    auto* size = new QSlider(Qt::Horizontal, frame);
    size->setObjectName(QStringLiteral("Slider1"));
    size->setRange(12, 40);
    size->setSingleStep(1);
    size->setPageStep(5);
    size->setValue(12);
    grid->addWidget(size);
    // Without the meanings below (a link collection), the rows stay at the top, each caption at
    // its box, instead of spreading over the whole tab.
    grid->addStretch(1);
    connect(size, &QSlider::valueChanged, this, [this](int points) {
        QFont f = palette_->font();
        f.setPointSize(points);
        palette_->setFont(f);
    });
    page->layout()->addWidget(frame);

    auto* meanings = new QGroupBox(page);
    meanings->setObjectName(QStringLiteral("Frame5"));
    auto* ml = new QVBoxLayout(meanings);
    auto* addRow = new QHBoxLayout;
    newMeaning_ = new QLineEdit(meanings);
    newMeaning_->setObjectName(QStringLiteral("TextBox2"));
    newMeaning_->setMaxLength(
        database::textFieldSize(QStringLiteral("Wortbedeutung"), QStringLiteral("Wortbedeutung")));
    addMeaning_ = namedButton(QStringLiteral("SSCommand16"), meanings);
    addMeaning_->setText(QStringLiteral("+"));
    addMeaning_->installEventFilter(this);
    addRow->addWidget(newMeaning_);
    addRow->addWidget(addMeaning_);
    ml->addLayout(addRow);
    lookupLabel_ = namedLabel(QStringLiteral("Label35"), meanings);
    ml->addWidget(lookupLabel_);
    lookup_ = namedGrid(QStringLiteral("DataGrid2"), 1, meanings);
    lookup_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lookup_->horizontalHeader()->hide();
    ml->addWidget(lookup_, 1);
    meanings_ = new QTableView(meanings);
    meanings_->setObjectName(QStringLiteral("DataGrid1"));
    meanings_->horizontalHeader()->setStretchLastSection(true);
    meanings_->setSelectionBehavior(QAbstractItemView::SelectRows);
    meanings_->setSelectionMode(QAbstractItemView::SingleSelection);
    meaningModel_ =
        new MeaningTableModel([this]() -> jet::Database& { return *g_.gDB; }, derived_, meanings_);
    meaningModel_->setConfirmRemove([this] {
        return message(EditorDialog::MeaningDelete, int(shell::MsgButtons::YesNo),
                       int(shell::MsgIcon::Question)) == shell::MsgAnswer::Yes;
    });
    meaningModel_->setErrorSink([this](const std::exception& e) { logError(e); });
    meanings_->setModel(meaningModel_);
    // The meanings keep four rows in view also while the sound frame shows below them.
    meanings_->setMinimumHeight(meanings_->horizontalHeader()->sizeHint().height() +
                                4 * meanings_->verticalHeader()->defaultSectionSize() +
                                2 * meanings_->frameWidth());
    ml->addWidget(meanings_, 2);
    static_cast<QVBoxLayout*>(page->layout())->addWidget(meanings, 1);

    connect(term_, &QLineEdit::textChanged, this, &EntryDialog::onTermChanged);
    connect(pronunciation_, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!filling_)
            editor_.record().Aussprache = t;
    });
    connect(pronunciation_, &QLineEdit::returnPressed, newMeaning_, [this] { newMeaning_->setFocus(); });
    connect(priority_, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (const auto p = EntryEditor::parsePriority(t); p && !filling_)
            editor_.record().Prioritaet = *p;
    });
    connect(inWork_, &QCheckBox::stateChanged, this, [this](int state) {
        if (!filling_)
            editor_.record().InBearbeitung = state != Qt::Unchecked;
    });
    connect(newMeaning_, &QLineEdit::textChanged, this, &EntryDialog::onLookupTyped);
    connect(newMeaning_, &QLineEdit::returnPressed, addMeaning_, [this] { addMeaning_->setFocus(); });
    connect(addMeaning_, &QPushButton::clicked, this, &EntryDialog::onAddMeaning);
    // Queued: the grid's editor is still committing when the write is done.
    connect(meaningModel_, &MeaningTableModel::meaningsWritten, this, &EntryDialog::reloadMeanings,
            Qt::QueuedConnection);
    connect(lookup_, &QTableWidget::cellClicked, this, [this](int row, int) {
        lookupText_ = lookup_->item(row, 0) ? lookup_->item(row, 0)->text() : QString();
        setStatus(label(EditorLabel::LookupClicked));
    });
    connect(lookup_, &QTableWidget::cellDoubleClicked, this,
            [this](int, int) { newMeaning_->setText(lookupText_); });
}

void EntryDialog::buildExamplesTab() {
    QWidget* page = tabs_->widget(1);
    auto* frame = new QGroupBox(page);
    frame->setObjectName(QStringLiteral("Frame3"));
    auto* l = new QVBoxLayout(frame);
    l->addWidget(namedLabel(QStringLiteral("Label4"), frame));
    exampleMeanings_ = namedList(QStringLiteral("DataGrid3"), frame);
    l->addWidget(exampleMeanings_);
    exampleMeaningLabel_ = namedLabel(QStringLiteral("WindowedLabel2_0"), frame);
    l->addWidget(exampleMeaningLabel_);
    examples_ = new QTableView(frame);
    examples_->setObjectName(QStringLiteral("DataGrid5"));
    examples_->horizontalHeader()->setStretchLastSection(true);
    examples_->setSelectionBehavior(QAbstractItemView::SelectRows);
    examples_->setSelectionMode(QAbstractItemView::SingleSelection);
    exampleModel_ =
        new ExampleTableModel([this]() -> jet::Database& { return *g_.gDB; }, derived_, examples_);
    exampleModel_->setErrorSink([this](const std::exception& e) { logError(e); });
    examples_->setModel(exampleModel_);
    l->addWidget(examples_);
    l->addWidget(namedLabel(QStringLiteral("Label16"), frame));
    exampleText_ = new QLineEdit(frame);
    exampleText_->setObjectName(QStringLiteral("Text5"));
    exampleTranslation_ = new QLineEdit(frame);
    exampleTranslation_->setObjectName(QStringLiteral("Text6"));
    l->addWidget(exampleText_);
    l->addWidget(exampleTranslation_);
    auto* row = new QHBoxLayout;
    addExample_ = namedButton(QStringLiteral("Command3"), frame);
    deleteExample_ = namedButton(QStringLiteral("Command11"), frame);
    row->addWidget(addExample_);
    row->addWidget(deleteExample_);
    l->addLayout(row);
    page->layout()->addWidget(frame);
    page->layout()->addWidget(termLabels_[2]);
    addExample_->setEnabled(false);
    deleteExample_->setEnabled(false);
    connect(exampleMeanings_, &QListWidget::itemClicked, this, &EntryDialog::onChooseExampleMeaning);
    connect(exampleText_, &QLineEdit::textChanged, this,
            [this](const QString& t) { addExample_->setEnabled(!t.isEmpty()); });
    connect(exampleText_, &QLineEdit::returnPressed, this, [this] { exampleTranslation_->setFocus(); });
    connect(exampleTranslation_, &QLineEdit::returnPressed, this, [this] {
        if (addExample_->isEnabled())
            addExample_->setFocus();
    });
    connect(addExample_, &QPushButton::clicked, this, &EntryDialog::onAddExample);
    connect(deleteExample_, &QPushButton::clicked, this, &EntryDialog::onDeleteExample);
    connect(examples_, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (!index.siblingAtColumn(0).data().toString().isEmpty()) {
            selectedExampleId_ = exampleModel_->exampleId(index.row());
            deleteExample_->setEnabled(true);
        }
    });
    connect(exampleModel_, &ExampleTableModel::exampleEdited, this, &EntryDialog::onExampleEdited);
}

void EntryDialog::buildRemarkTab() {
    QWidget* page = tabs_->widget(3);
    page->layout()->addWidget(namedLabel(QStringLiteral("Label3"), page));
    remark_ = new QPlainTextEdit(page);
    remark_->setObjectName(QStringLiteral("Text2"));
    page->layout()->addWidget(remark_);
    auto* load = namedButton(QStringLiteral("Command6"), page);
    page->layout()->addWidget(load);
    page->layout()->addWidget(termLabels_[0]);
    connect(remark_, &QPlainTextEdit::textChanged, this, [this] {
        if (!filling_)
            editor_.record().Bemerkung = remark_->toPlainText();
    });
    connect(load, &QPushButton::clicked, this, &EntryDialog::onLoadRemark);
}

void EntryDialog::buildOtherTabs() {
    buildMediaTabs();
    const int labelOfTab[] = {-1, 2, -1, 0, 1, 3, 4, 5, 6, 7, 8};
    for (int tab : {6, 7, 8, 9})
        tabs_->widget(tab)->layout()->addWidget(termLabels_[labelOfTab[tab]]);
    QWidget* page = tabs_->widget(10);
    page->layout()->addWidget(namedLabel(QStringLiteral("Label34"), page));
    rules_ = namedList(QStringLiteral("DBList3"), page);
    page->layout()->addWidget(rules_);
    ruleApply_ = namedButton(QStringLiteral("Command10"), page);
    ruleApply_->setEnabled(false);
    page->layout()->addWidget(ruleApply_);
    page->layout()->addWidget(termLabels_[8]);
    connect(rules_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ruleApply_->setEnabled(item && !item->text().isEmpty()); });
    connect(ruleApply_, &QPushButton::clicked, this, &EntryDialog::onApplyRule);
}

void EntryDialog::buildButtons() {
    auto* row = new QHBoxLayout;
    previous_ = namedButton(QStringLiteral("Data10Previous"), this);
    previous_->setText(QStringLiteral("<"));
    next_ = namedButton(QStringLiteral("Data10Next"), this);
    next_->setText(QStringLiteral(">"));
    row->addWidget(namedLabel(QStringLiteral("Data10"), this));
    row->addWidget(previous_);
    row->addWidget(next_);
    row->addStretch();
    for (int i = 0; i < 4; ++i) {
        saveButtons_[i] = namedButton(QStringLiteral("Command1_%1").arg(i), this);
        row->addWidget(saveButtons_[i]);
        connect(saveButtons_[i], &QPushButton::clicked, this,
                [this, i] { onSave(static_cast<SaveButton>(i)); });
    }
    cancel_ = namedButton(QStringLiteral("Command7"), this);
    row->addWidget(cancel_);
    auto* help = namedButton(QStringLiteral("Command2"), this);
    row->addWidget(help);
    connect(help, &QPushButton::clicked, this, [this] {
        shell::ShowHelpTopic(g_.gProjektTyp == shell::DictionaryKind::LinkCollection
                                 ? QStringLiteral("html\\lexo9fli.htm")
                                 : QStringLiteral("html\\lexo9flh.htm"));
    });
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
    connect(cancel_, &QPushButton::clicked, this, &EntryDialog::onCancel);
    connect(previous_, &QPushButton::clicked, this, [this] { onMove(-1); });
    connect(next_, &QPushButton::clicked, this, [this] { onMove(1); });
}

void EntryDialog::applyCaptions() {
    const RecordKind kind = g_.gProjektTyp == shell::DictionaryKind::LinkCollection
                                ? RecordKind::LinkCollection
                                : RecordKind::Dictionary;
    for (const CaptionItem& c : editorCaptions(g_.gLabelTxt, g_.gMenuTxt, kind)) {
        if (c.property == CaptionItem::Property::TabCaption) {
            tabs_->setTabText(c.tab, c.text);
            continue;
        }
        QWidget* w = c.control == objectName() ? this : findChild<QWidget*>(c.control);
        if (!w)
            continue;
        if (c.property == CaptionItem::Property::ToolTip)
            w->setToolTip(c.text);
        else if (w == this)
            setWindowTitle(c.text);
        else if (auto* l = qobject_cast<QLabel*>(w))
            l->setText(c.text);
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            b->setText(c.text);
        else if (auto* gb = qobject_cast<QGroupBox*>(w))
            gb->setTitle(c.text);
    }
}

std::int32_t EntryDialog::message(int dialogText, int buttons, int icon) {
    return shell::showMessage(g_.gDialogTxt[dialogText], static_cast<shell::MsgButtons>(buttons),
                              static_cast<shell::MsgIcon>(icon), label(EditorLabel::Title), this);
}

void EntryDialog::logError(const std::exception& error) {
    if (const auto* jet = dynamic_cast<const jet::JetError*>(&error))
        shell::LogError(*jet, objectName());
    else
        shell::LogError(error, objectName());
}

void EntryDialog::setStatus(const QString& text) {
    if (status_)
        status_(text);
}

} // namespace lexo::editor

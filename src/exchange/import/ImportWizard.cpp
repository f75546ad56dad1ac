#include "ImportWizard.h"

#include "ForeignTableModel.h"
#include "ImportRun.h"
#include "TargetPreviewModel.h"
#include "WizardRunHost.h"
#include "exchange/common/ImportTexts.h"

#include "database/rows/EntrySortKey.h"
#include "jet/Database.h"
#include "shell/HelpTopics.h"
#include "shell/Messages.h"
#include "shell/Shared.h"
#include "shell/window/BusyCursor.h"
#include "shell/window/StatusLine.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace lexo::exchange {

namespace {

constexpr int kTabCount = 7;

void setFontName(QWidget* w, const QVariant& name) {
    if (name.isNull() || name.toString().isEmpty())
        return;
    QFont f = w->font();
    f.setFamily(name.toString());
    w->setFont(f);
}

// The closing message: the source's total as before, then what became of its rows.
QString closingText(const shell::Shared& g, const ImportOutcome& o) {
    const auto line = [&g](int text, qint64 n) {
        return QString(QChar(13)) + g.gDialogTxt[text] + QStringLiteral(" ") + database::signedNumber(n);
    };
    QString text = g.gDialogTxt[DialogTxt::ImportHasFinished] + QChar(13) +
                   g.gDialogTxt[DialogTxt::ImportTotal] + QStringLiteral(" ") +
                   database::signedNumber(o.total);
    text += line(DialogTxt::RowsRead, o.read) + line(DialogTxt::RowsStored, o.stored);
    if (o.skippedNoTerm > 0)
        text += line(DialogTxt::RowsWithoutTerm, o.skippedNoTerm);
    if (o.skippedRefused > 0)
        text += line(DialogTxt::RowsRefused, o.skippedRefused);
    if (o.unread > 0)
        text += line(DialogTxt::RowsUnread, o.unread);
    return text;
}

} // namespace

ImportWizard::ImportWizard(shell::Shared& g, std::shared_ptr<const ForeignTable> table,
                           AssignmentPage::ListEditorOpener openListEditor, shell::window::StatusLine* status,
                           QWidget* parent)
    : RunGuardedDialog(status, parent), g_(g),
      kind_(g.gProjektTyp == 2 ? CollectionKind::LinkCollection : CollectionKind::Dictionary),
      table_(std::move(table)), model_(new ForeignTableModel(table_, this)),
      mapping_(kind_, g.gLabelTxt[LabelTxt::Column]), tabs_(new QTabWidget(this)) {
    setObjectName(QStringLiteral("frmImportExternalDB"));
    setWindowTitle(g.gLabelTxt[shell::LabelTxt::ProgramName] + QStringLiteral(" - ") +
                   g.gLabelTxt[LabelTxt::ImportForeignData]);
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    assignments_ = new AssignmentPage(g, std::move(openListEditor), this);

    tabs_->addTab(optionTab(), {});
    tabs_->addTab(gridTab(0, {}, g.gLabelTxt[LabelTxt::ClickHeadingColumnHolds]), {});
    tabs_->addTab(gridTab(1, {}, {}), {});
    tabs_->addTab(gridTab(2, {}, {}), {});
    tabs_->addTab(gridTab(3, {}, {}), {});
    tabs_->addTab(assignmentTab(), {});
    tabs_->addTab(startTab(), {});

    auto* help = new QPushButton(g.gLabelTxt[shell::LabelTxt::Help], this);
    help->setObjectName(QStringLiteral("Command2"));
    auto* cancel = new QPushButton(g.gLabelTxt[shell::LabelTxt::Close], this);
    cancel->setObjectName(QStringLiteral("Command3"));
    connect(help, &QPushButton::clicked, this,
            [] { shell::ShowHelpTopic(QStringLiteral("html\\lexo9f95.htm")); });
    connect(cancel, &QPushButton::clicked, this, &ImportWizard::reject);
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int) { applyCaptions(); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(help);
    buttons->addWidget(cancel);
    auto* box = new QVBoxLayout(this);
    box->addWidget(tabs_);
    box->addLayout(buttons);

    setFontName(grids_[0], g.gFontVon);
    if (kind_ == CollectionKind::Dictionary) {
        setFontName(grids_[1], g.gFontNach);
        setFontName(grids_[2], g.gFontBemerkung);
    } else {
        setFontName(grids_[1], g.gFontVon);
    }
    nextButtons_[0]->setEnabled(kind_ == CollectionKind::LinkCollection);
    nextButtons_[1]->setEnabled(false);
    nextButtons_[2]->setEnabled(false);
    nextButtons_[3]->setEnabled(kind_ == CollectionKind::Dictionary);
    command1_->setEnabled(false);
    applyOption();
    tabs_->setCurrentIndex(kind_ == CollectionKind::LinkCollection ? 0 : 1);
    resize(760, 520);
}

// The preview shows the rows as the current choices would import them; the collection is read
// only when the run starts.
void ImportWizard::showTarget() {
    if (!target_) {
        target_ = new TargetPreviewModel(table_, g_.gLabelTxt, this);
        grid2_->setModel(target_);
        grid2_->horizontalHeader()->setMaximumSectionSize(320);
    }
    target_->show(settings());
    // Wide enough to read a link or a meaning, never so wide that one long value hides the rest.
    grid2_->resizeColumnsToContents();
}

LinkImportOption ImportWizard::option() const {
    return option1_->isChecked() ? LinkImportOption::Urls : LinkImportOption::Remark;
}

QWidget* ImportWizard::optionTab() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("Frame5"));
    option1_ = new QRadioButton(g_.gLabelTxt[LabelTxt::ImportURLsURLName], page);
    option2_ = new QRadioButton(g_.gLabelTxt[LabelTxt::ImportSecondColumnRemark], page);
    option1_->setObjectName(QStringLiteral("Option1"));
    option2_->setObjectName(QStringLiteral("Option2"));
    option2_->setChecked(true);
    auto* next = new QPushButton(g_.gLabelTxt[LabelTxt::Next], page);
    next->setObjectName(QStringLiteral("Command4_1"));
    nextButtons_[0] = next;
    auto* box = new QVBoxLayout(page);
    box->addWidget(option1_);
    box->addWidget(option2_);
    box->addStretch();
    box->addWidget(next, 0, Qt::AlignRight);
    connect(option1_, &QRadioButton::clicked, this, &ImportWizard::applyOption);
    connect(option2_, &QRadioButton::clicked, this, &ImportWizard::applyOption);
    connect(next, &QPushButton::clicked, this, [this] { goNext(WizardTab::Option); });
    return page;
}

QWidget* ImportWizard::gridTab(int grid, const QString& heading, const QString& instruction) {
    auto* page = new QWidget(this);
    auto* view = new QTableView(page);
    view->setObjectName(QStringLiteral("DataGrid1_%1").arg(grid));
    view->setModel(model_);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grids_[grid] = view;
    connect(view->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this, grid](int column) { headClick(grid, column); });
    headings_[grid] = new QLabel(heading, page);
    instructions_[grid] = new QLabel(instruction, page);
    instructions_[grid]->setWordWrap(true);
    choiceLabels_[grid] = new QLabel(page);
    choiceLabels_[grid]->setObjectName(grid == 0 ? QStringLiteral("Label2")
                                                 : QStringLiteral("Label5_%1").arg(grid - 1));
    auto* source = new QLabel(grid <= 1 ? g_.gLabelTxt[LabelTxt::DataSourceImport]
                                        : QStringLiteral("Zu importierende Datenquelle:"),
                              page);
    auto* next = new QPushButton(g_.gLabelTxt[LabelTxt::Next], page);
    next->setObjectName(grid == 0 ? QStringLiteral("Command4_0")
                                  : QStringLiteral("Command5_%1").arg(grid - 1));
    nextButtons_[grid + 1] = next;
    const auto from = static_cast<WizardTab>(grid + 1);
    connect(next, &QPushButton::clicked, this, [this, from] { goNext(from); });

    auto* box = new QVBoxLayout(page);
    box->addWidget(headings_[grid]);
    box->addWidget(instructions_[grid]);
    box->addWidget(source);
    box->addWidget(view, 1);
    auto* row = new QHBoxLayout;
    row->addWidget(choiceLabels_[grid], 1);
    row->addWidget(next);
    box->addLayout(row);
    // The chosen column stands beside its caption.
    if (grid == 0)
        row->insertWidget(0, new QLabel(g_.gLabelTxt[LabelTxt::ChosenColumn], page));
    return page;
}

QWidget* ImportWizard::assignmentTab() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("Frame4"));
    auto* next = new QPushButton(g_.gLabelTxt[LabelTxt::Next], page);
    next->setObjectName(QStringLiteral("Command6"));
    connect(next, &QPushButton::clicked, this, [this] { goNext(WizardTab::Assignments); });
    auto* box = new QVBoxLayout(page);
    box->addWidget(new QLabel(g_.gLabelTxt[LabelTxt::AttributesSubjectAreasAll], page));
    box->addWidget(assignments_, 1);
    box->addWidget(next, 0, Qt::AlignRight);
    return page;
}

QWidget* ImportWizard::startTab() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("Frame3"));
    command1_ = new QPushButton(g_.gLabelTxt[LabelTxt::WizardStart], page);
    command1_->setObjectName(QStringLiteral("Command1"));
    connect(command1_, &QPushButton::clicked, this, &ImportWizard::start);
    grid2_ = new QTableView(page);
    grid2_->setObjectName(QStringLiteral("DataGrid2"));
    grid2_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* box = new QVBoxLayout(page);
    box->addWidget(new QLabel(g_.gLabelTxt[LabelTxt::PreviewTargetCollection], page));
    box->addWidget(grid2_, 1);
    box->addWidget(new QLabel(g_.gLabelTxt[LabelTxt::StartImportTakesOver], page));
    box->addWidget(command1_, 0, Qt::AlignRight);
    return page;
}

void ImportWizard::applyOption() {
    const LinkImportOption o = option();
    for (int t = 0; t < kTabCount; ++t)
        tabs_->setTabVisible(t, tabVisible(static_cast<WizardTab>(t), kind_, o));
    if (kind_ == CollectionKind::LinkCollection)
        setFontName(grids_[1], o == LinkImportOption::Urls ? QVariant(QStringLiteral("Arial Unicode MS"))
                                                           : g_.gFontBemerkung);
    applyCaptions();
    showTarget();
}

void ImportWizard::applyCaptions() {
    const bool dictionary = kind_ == CollectionKind::Dictionary;
    const bool urls = !dictionary && option() == LinkImportOption::Urls;
    const auto& t = g_.gLabelTxt;
    tabs_->setTabText(0, t[579]);
    tabs_->setTabText(1, t[346]);
    tabs_->setTabText(2, t[347]);
    tabs_->setTabText(3, urls ? t[577] : t[735]);
    tabs_->setTabText(4, urls ? t[566] : t[348]);
    tabs_->setTabText(5, dictionary ? t[566] : urls ? t[584] : t[735]);
    tabs_->setTabText(6, dictionary ? t[734] : urls ? t[585] : t[348]);
    if (dictionary) {
        headings_[1]->setText(t[343]);
        instructions_[1]->setText(t[340]);
    } else if (tabs_->currentIndex() == 2) {
        headings_[1]->setText(urls ? t[378] : t[582]);
        instructions_[1]->setText(urls ? t[377] : t[583]);
    } else if (headings_[1]->text().isEmpty()) {
        headings_[1]->setText(t[378]);
        instructions_[1]->setText(t[377]);
    }
    headings_[2]->setText(dictionary ? t[582] : t[588]);
    instructions_[2]->setText(dictionary ? t[583] : t[586]);
    headings_[3]->setText(t[589]);
    if (!dictionary)
        instructions_[3]->setText(t[587]);
}

void ImportWizard::goNext(WizardTab from) {
    if (const auto to = nextTab(from, kind_, option()))
        tabs_->setCurrentIndex(static_cast<int>(*to));
}

void ImportWizard::headClick(int grid, int column) {
    if (running())
        return;
    mapping_.headClick(grid, column, static_cast<WizardTab>(tabs_->currentIndex()), option());
    refreshButtons();
    showTarget();
}

void ImportWizard::refreshButtons() {
    for (int i = 0; i < 4; ++i)
        if (!mapping_.label(i).isEmpty())
            choiceLabels_[i]->setText(mapping_.label(i));
    const std::pair<WizardButton, int> unlocks[] = {{WizardButton::NextTerm, 1},
                                                    {WizardButton::NextSecond, 2},
                                                    {WizardButton::NextThird, 3},
                                                    {WizardButton::NextUrlNote, 4}};
    for (const auto& [b, i] : unlocks)
        if (mapping_.unlocked(b))
            nextButtons_[i]->setEnabled(true);
    if (mapping_.unlocked(WizardButton::Start))
        command1_->setEnabled(true);
}

void ImportWizard::start() {
    if (running())
        return;
    if (shell::showMessage(g_.gDialogTxt[DialogTxt::ImportFromChosenSource], shell::MsgButtons::YesNo,
                           shell::MsgIcon::Question, g_.gLabelTxt[shell::LabelTxt::ProgramName], this) != 6)
        return;
    if (mapping_.columns().term < 0) {
        shell::showMessage(g_.gDialogTxt[DialogTxt::PleaseChooseColumnHolds], shell::MsgButtons::Ok,
                           shell::MsgIcon::Information, g_.gLabelTxt[shell::LabelTxt::ProgramName], this);
        if (statusLine())
            statusLine()->setStatusText({}, shell::window::StatusSuffix::Append);
        close();
        return;
    }
    runAndClose();
}

ImportRunSettings ImportWizard::settings() const {
    ImportRunSettings s;
    s.kind = kind_;
    s.option = option();
    s.columns = mapping_.columns();
    s.assignments = assignments_->chosen();
    s.ignoreAtSort = g_.gIgnoreAtSort;
    s.dbPath = g_.gDBPath;
    s.now = QDateTime::currentDateTime();
    return s;
}

void ImportWizard::runAndClose() {
    if (!g_.gDB)
        return;
    const ImportRunSettings s = settings();
    // The run processes events between rows, so the tabs are locked until it returns.
    beginRun(g_.gLabelTxt[LabelTxt::Importing]);
    tabs_->setEnabled(false);
    ImportOutcome outcome;
    try {
        shell::BusyCursor busy;
        WizardRunHost host(g_, this);
        outcome = runImport(*g_.gDB, *table_, s, host);
    } catch (const std::exception& e) {
        tabs_->setEnabled(true);
        endFailedRun(e);
        return;
    }
    endRun();
    shell::showMessage(closingText(g_, outcome), shell::MsgButtons::Ok, shell::MsgIcon::Information,
                       g_.gLabelTxt[shell::LabelTxt::ProgramName], this);
    close();
}

} // namespace lexo::exchange

#include "AppController.h"

#include "AppBrowserHost.h"
#include "AppSearchHost.h"
#include "AppTrainerHost.h"

#include "browser/EntryCopyCommands.h"
#include "browser/WordBrowserWindow.h"
#include "config/ConfigCommands.h"
#include "database/copies/FileCommandsWindow.h"
#include "database/open/OpenCollectionWiring.h"
#include "editor/EntryEditingWindows.h"
#include "editor/RunEntryEditor.h"
#include "exchange/ExchangeCommands.h"
#include "filter/CollectionFilterStore.h"
#include "filter/FilterDialog.h"
#include "filter/FilterIndicator.h"
#include "filter/QueryRewriter.h"
#include "filter/ShellFilterContext.h"
#include "publish/RegisterPublishCommands.h"
#include "reports/RegisterReportCommands.h"
#include "rules/RuleCommands.h"
#include "search/SearchWindows.h"
#include "services/MaintenanceCommands.h"
#include "services/ServicesHub.h"
#include "shell/HelpTopics.h"
#include "shell/LogError.h"
#include "shell/Messages.h"
#include "shell/Shared.h"
#include "shell/ShellError.h"
#include "shell/StartupSequence.h"
#include "shell/TextPositions.h"
#include "shell/window/HiddenButtonSignal.h"
#include "shell/window/MainWindow.h"
#include "trainer/RegisterTrainer.h"
#include "views/OpenDataView.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>

namespace lexo::app {

using shell::shared;
using shell::window::MainWindow;

namespace {

// A command the main window offers must not lose a step for want of its window.
void logUnwired(const char* what, const QStringList& unwired) {
    if (!unwired.isEmpty())
        shell::writeErrorLogLine(shell::RuntimeError::Internal,
                                 QString::fromLatin1(what) + QStringLiteral(" without: ") +
                                     unwired.join(QStringLiteral(", ")),
                                 QStringLiteral("frmMDI"));
}

} // namespace

AppController::AppController(shell::StartupSequence& startup)
    : startup_(startup), window_(std::make_unique<MainWindow>()),
      browserHost_(std::make_unique<AppBrowserHost>(*this)),
      searchHost_(std::make_unique<AppSearchHost>(*this)),
      trainerHost_(std::make_unique<AppTrainerHost>(*this)) {
    window_->installEventFilter(this);
    // A closed collection's filter data must not be read again, and its filter ends with it.
    connect(window_.get(), &MainWindow::childWindowsUnloaded, this, [this] {
        if (filterDialog_) {
            filterDialog_->setStore(nullptr);
            filterDialog_->reload();
        }
        filterStore_.reset();
        filterStoreDb_ = nullptr;
    });
    registerHandlers();
}

AppController::~AppController() {
    // The windows go before the hosts they call.
    window_.reset();
}

void AppController::registerHandlers() {
    auto& registry = window_->registry();
    registry.add(QStringLiteral("CopyEntryToClipboard"), [] { browser::CopyEntryToClipboard(); });
    registry.add(QStringLiteral("CopyEntryAsRSS"), [] { browser::CopyEntryAsRSS(); });
    registry.add(QStringLiteral("frmWoerter"),
                 [this] { browser::openWordBrowser(*window_, shared(), *browserHost_); });
    registry.add(QStringLiteral("frmHistory"), [this] { showHistory(); });
    search::registerSearchCommands(*window_, *searchHost_);
    views::registerDataViews(*window_);
    trainer::registerTrainerCommands(*window_, *trainerHost_);
    rules::registerRuleCommands(*window_);
    services::registerServicesHubCommands(*window_);
    services::registerMaintenanceCommands(*window_);
    config::registerConfigCommands(*window_);
    reports::ReportHooks reportHooks = reports::mainWindowReportHooks(*window_);
    reportHooks.filterDialog = [this] { return &filterDialog(); };
    logUnwired("Report windows", reports::missingReportHooks(reportHooks));
    reports::registerReportCommands(*window_, reportHooks);
    publish::PrintWindowHooks printHooks;
    printHooks.filterState = [this] { return filterDialog().state(); };
    printHooks.showFilterDialog = [this] { showFilterDialog(filter::FilterOpener::Print); };
    printHooks.setStatusText = [this](const QString& text) { window_->statusLine().setStatusText(text); };
    logUnwired("Print window", publish::missingPrintWindowHooks(printHooks));
    publish::registerPublishCommands(*window_, std::move(printHooks));
    exchange::ExchangeHooks exchangeHooks;
    // The export reads the entries as the word list shows them: the dialog's criteria and the letter.
    exchangeHooks.rewrite = [this](const QString& jetSql) {
        const filter::FilterState state = filterDialog_ ? filterDialog_->state() : filter::FilterState{};
        return filter::ApplyFilterToSQL(
            jetSql, filter::filterContextFrom(shared(), filter::CallerWindow::Woerter, state),
            [](const QString& source, const QString& message) { shell::LogError(0, message, source); });
    };
    exchangeHooks.refreshFilterLists = [this] {
        followOpenCollection();
        if (filterDialog_) {
            filterDialog_->fillCategoryList();
            filterDialog_->fillSubjectList();
        }
    };
    logUnwired("Exchange windows", exchange::missingExchangeHooks(exchangeHooks));
    exchange::registerExchangeCommands(*window_, exchangeHooks);
    window_->setFilterActiveTest(
        [this] { return filterDialog_ && filter::IsFilterActive(filterDialog_->state()); });

    database::CollectionFrameHooks hooks = database::mainWindowHooks(*window_);
    hooks.editFirstEntry = [this] { runEntryEditor(); };
    hooks.loadConfiguration = [this] { window_->registry().call(QStringLiteral("LoadConfiguration")); };
    logUnwired("Collection commands", database::missingFrameHooks(hooks));
    collectionCommands_ = database::wireCollectionCommands(*window_, hooks);
    database::registerCollectionFileCommands(*window_);
    window_->refreshFrame();
}

void AppController::playSound(const QByteArray& clip, const QString& name) {
    if (!soundDevice_)
        soundDevice_ = editor::makeSoundDevice();
    soundDevice_->play(clip, name);
}

// The entry lists of the editing windows follow the active filter, the letter and the further files.
editor::ListFilter AppController::listFilter() const {
    const filter::FilterState state = filterDialog_ ? filterDialog_->state() : filter::FilterState{};
    return [state](const QString& jetSql) -> QString {
        return filter::ApplyFilterToSQL(
            jetSql, filter::filterContextFrom(shared(), filter::CallerWindow::Eintrag, state),
            [](const QString& source, const QString& message) { shell::LogError(0, message, source); });
    };
}

// Sends to the active child if it is a word browser, else does nothing; the modeless history
// list calls this while it is itself the active window.
bool AppController::signalActiveChild(shell::window::HiddenButton button, shell::window::MouseCode code) {
    return shell::window::sendHiddenButtonSignal(window_->activeChild(), button, code);
}

void AppController::showHistory() {
    editor::HistoryHooks hooks;
    hooks.openCollectionText = [this] {
        auto* paths = window_->findChild<QComboBox*>(QStringLiteral("Combo1"));
        return paths ? paths->currentText() : QString();
    };
    hooks.jumpToEntry = [this] {
        signalActiveChild(shell::window::HiddenButton::JumpToEntry, shell::window::MouseCode::RightDown);
    };
    editor::showHistory(window_.get(), std::move(hooks));
}

void AppController::runEntryEditor() {
    editor::runEntryEditor(
        window_.get(), [this](const QString& text) { window_->statusLine().setStatusText(text); },
        listFilter());
}

filter::FilterDialog& AppController::filterDialog() {
    if (!filterDialog_) {
        filter::FilterDialogEnv env;
        env.labelText = [](int i) { return shared().gLabelTxt.at(i); };
        env.dialogText = [](int i) { return shared().gDialogTxt.text(i); };
        env.warn = [](QWidget* parent, const QString& text, const QString& title) {
            shell::showMessage(text, shell::MsgButtons::Ok, shell::MsgIcon::Exclamation, title, parent);
        };
        env.showHelp = [](const QString& topic) { shell::ShowHelpTopic(topic); };
        env.logError = [](const QString& source, const QString& message) {
            shell::LogError(0, message, source);
        };
        filterDialog_ = new filter::FilterDialog(std::move(env), nullptr, window_.get());
        // Apply and Reset hand the chosen names to the shared texts the other windows show and test.
        connect(filterDialog_, &filter::FilterDialog::filterTextsChanged, this,
                [](const QString& attributes, const QString& subjects) {
                    shared().gFilterKategorie = attributes;
                    shared().gFilterSachgebiet = subjects;
                });
    }
    return *filterDialog_;
}

void AppController::followOpenCollection() {
    shell::Shared& g = shared();
    if (g.gDB.get() == filterStoreDb_ && filterStore_)
        return;
    filter::FilterDialog& dialog = filterDialog();
    dialog.setStore(nullptr);
    filterStore_.reset();
    filterStoreDb_ = nullptr;
    if (!g.gDB)
        return;
    try {
        filterStore_ =
            std::make_unique<filter::CollectionFilterStore>(*g.gDB, filter::furtherCollectionPaths(g));
    } catch (const std::exception& e) {
        shell::LogError(e, QStringLiteral("frmFilter"));
        return;
    }
    filterStoreDb_ = g.gDB.get();
    dialog.setStore(filterStore_.get());
    dialog.fillCategoryList();
    dialog.fillSubjectList();
}

// The dialog reads the collection that is open now, and its further collections.
void AppController::showFilterDialog(filter::FilterOpener opener) {
    if (!shared().gDB)
        return;
    followOpenCollection();
    if (filterStore_)
        filterDialog().showFor(opener);
}

void AppController::showFilterIndicator() {
    // The frame's current child stands for the frame, also while no window has the focus.
    QWidget* active = QApplication::activeWindow();
    if (!active || active == window_.get()) {
        QMdiSubWindow* sub = window_->mdiArea()->currentSubWindow();
        active = sub ? sub->widget() : nullptr;
    }
    if (!active)
        return;
    const filter::CallerWindow kind = filter::callerFromWindowName(active->objectName());
    try {
        followOpenCollection();
        filter::ShowFilterIndicator(active, kind, filterDialog().state(),
                                    [](int i) { return shared().gLabelTxt.at(i); });
    } catch (const std::exception& e) {
        shell::LogError(e, QStringLiteral("Module1"));
    }
}

void AppController::showMainWindow() {
    startup_.mainWindowInitialize();
    const std::vector<shell::StartupProblem> problems = startup_.mainWindowLoad();
    const QString title = shared().gLabelTxt.at(shell::LabelTxt::ProgramName);
    window_->setWindowTitle(title.isEmpty() ? QStringLiteral("Lexomant") : title);
    // The frame was built before the texts were loaded.
    window_->applyInterfaceTexts();
    window_->setIniFilePath(startup_.iniPath());
    window_->setRecentFiles(startup_.recentFiles());
    window_->refreshFrame();
    window_->show();
    for (const shell::StartupProblem& p : problems)
        shell::showMessage(shell::errorMessageText(p.number, p.text), shell::MsgButtons::Ok,
                           shell::MsgIcon::Exclamation, {}, window_.get());
}

bool AppController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_.get() && event->type() == QEvent::WindowActivate && !activatedOnce_) {
        activatedOnce_ = true;
        reopenLastCollection();
    }
    return QObject::eventFilter(watched, event);
}

// On the first activation the collection used last is opened again, through the same
// command as a recent-file item.
void AppController::reopenLastCollection() {
    const QString last = startup_.mainWindowActivate();
    if (!last.isEmpty())
        collectionCommands_->opener->openRecentFile(last);
}

} // namespace lexo::app

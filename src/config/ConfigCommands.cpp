#include "ConfigCommands.h"
#include "shell/TextPositions.h"

#include "ConfigDialog.h"
#include "FontSizeEntry.h"

#include "editor/EntryEditingWindows.h"
#include "filter/CollectionFilterStore.h"
#include "filter/FilterDialog.h"
#include "filter/ShellFilterContext.h"
#include "shell/HelpTopics.h"
#include "shell/LogError.h"
#include "shell/Messages.h"
#include "shell/Shared.h"
#include "shell/ShellError.h"
#include "shell/window/MainWindow.h"
#include "shell/window/StatusLine.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>

#include <memory>

namespace lexo::config {

namespace {

using shell::window::MainWindow;

// What the font dialog showed last, so the next one starts from it.
struct FontDialogMemory {
    QFont font;
    QColor colour = Qt::black;
    QString folder;
};

ConfigDialog* loadedDialog(MainWindow& w) {
    return w.findChild<ConfigDialog*>(QString::fromLatin1(ConfigDialog::Source), Qt::FindDirectChildrenOnly);
}

// The filter dialog back to its first state with its lists built for the collection as saved.
void resetFilterDialog(MainWindow& w, std::unique_ptr<filter::CollectionFilterStore>& store) {
    auto* dialog = w.findChild<filter::FilterDialog*>();
    shell::Shared& g = shell::shared();
    if (!dialog || !g.gDB)
        return;
    store = std::make_unique<filter::CollectionFilterStore>(*g.gDB, filter::furtherCollectionPaths(g));
    dialog->setStore(store.get());
    dialog->reload();
    dialog->fillCategoryList();
    dialog->fillSubjectList();
    dialog->fillCountLists();
}

ConfigDialogEnv environment(MainWindow& w) {
    auto memory = std::make_shared<FontDialogMemory>();
    auto store = std::make_shared<std::unique_ptr<filter::CollectionFilterStore>>();
    QWidget* parent = &w;
    ConfigDialogEnv env;
    env.showDBHeader = [&w] { w.showDBHeader(); };
    env.reportAttributes = [&w] { w.registry().call(QStringLiteral("frmReportAttributes")); };
    env.soundInfo = [&w] {
        editor::runSoundInfo(loadedDialog(w) ? static_cast<QWidget*>(loadedDialog(w)) : &w);
    };
    env.resetFilter = [&w, store] { resetFilterDialog(w, *store); };
    env.setStatusText = [&w](const QString& text) { w.statusLine().setStatusText(text); };
    env.message = [&w](const QString& text, shell::MsgButtons buttons, shell::MsgIcon icon) {
        return shell::showMessage(text, buttons, icon,
                                  shell::shared().gLabelTxt[shell::LabelTxt::ProgramName], loadedDialog(w));
    };
    env.logError = [](const std::exception& e) {
        shell::LogError(e, QString::fromLatin1(ConfigDialog::Source));
    };
    env.chooseFont = [parent, memory](const QString& preset) -> std::optional<ChosenFont> {
        QFont start = memory->font;
        start.setFamily(preset);
        QFontDialog dialog(start, parent);
        acceptHalfSizes(dialog);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        const QFont font = chosenFont(dialog);
        const QColor colour = QColorDialog::getColor(memory->colour, parent);
        if (!colour.isValid())
            return std::nullopt;
        memory->font = font;
        memory->colour = colour;
        return ChosenFont{font.family(), font.pointSizeF(), font.bold(),
                          font.italic(), font.underline(),  colour};
    };
    env.chooseFile = [parent, memory](const QString& filter) {
        const QString file = QFileDialog::getOpenFileName(parent, QString(), memory->folder, filter);
        if (!file.isEmpty())
            memory->folder = QFileInfo(file).absolutePath();
        return file;
    };
    env.chooseFolder = [parent](const QString& title, const QString& start) {
        return QFileDialog::getExistingDirectory(parent, title, start);
    };
    env.askText = [parent](const QString& prompt, const QString& title) -> std::optional<QString> {
        bool ok = false;
        const QString text = QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, QString(), &ok);
        return ok ? std::optional(text) : std::nullopt;
    };
    env.showHelp = [](const QString& topic) { shell::ShowHelpTopic(topic); };
    // No window of the program shows the floating tooltip window, so there is none to hide.
    env.hideToolTip = [] {};
    return env;
}

ConfigDialog* loadConfiguration(MainWindow& w, const ConfigDialogEnv& env) {
    delete loadedDialog(w);
    if (!shell::shared().gDB)
        return nullptr;
    auto* dialog = new ConfigDialog(shell::shared(), env, &w);
    dialog->load();
    return dialog;
}

} // namespace

void registerConfigCommands(MainWindow& w) {
    const ConfigDialogEnv env = environment(w);
    // The dialog must not lose a step for want of its window.
    const QStringList unwired = missingConfigHooks(env);
    if (!unwired.isEmpty())
        shell::writeErrorLogLine(shell::RuntimeError::Internal,
                                 QStringLiteral("Configuration dialog without: ") +
                                     unwired.join(QStringLiteral(", ")),
                                 QStringLiteral("frmConfig"));
    w.registry().add(QStringLiteral("LoadConfiguration"), [&w, env] { loadConfiguration(w, env); });
    w.registry().add(QStringLiteral("frmConfig"), [&w, env] {
        ConfigDialog* dialog = loadedDialog(w);
        const shell::Shared& g = shell::shared();
        if (!dialog || dialog->database() != g.gDB.get() || dialog->loadedPath() != g.gDBPath)
            dialog = loadConfiguration(w, env);
        if (dialog)
            dialog->showModal();
    });
}

} // namespace lexo::config

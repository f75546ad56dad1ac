#include "ExchangeCommands.h"

#include "DelimitedTextSource.h"
#include "ExportWindow.h"
#include "ImportWizard.h"
#include "TextImportDialog.h"

#include "filter/QueryRewriter.h"
#include "filter/ShellFilterContext.h"
#include "shell/LogError.h"
#include "shell/Shared.h"
#include "shell/window/MainWindow.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>

namespace lexo::exchange {

namespace {

constexpr int kTextFormat = 1;

ExportQueryRewrite unfilteredRewrite() {
    return [](const QString& sql) {
        return filter::ApplyFilterToSQL(
            sql, filter::filterContextFrom(shell::shared(), filter::CallerWindow::Other, filter::FilterState{}),
            [](const QString& source, const QString& message) { shell::LogError(0, message, source); });
    };
}

// ImportExternalDBFormat for a delimited text file: the source dialog, the text options, then
// the wizard over the file's rows.
void importTextFormat(shell::window::MainWindow& window) {
    shell::Shared& g = shell::shared();
    if (!g.gDB)
        return;
    g.gImportType = kTextFormat;
    const QString path = QFileDialog::getOpenFileName(&window, QString::fromUtf8("Quell-Datenbank zum Import öffnen"),
                                                      {}, QStringLiteral("Text-Dateien (*.TXT *.txt)"));
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    g.gSourceDBPath = info.fileName();
    TextImportDialog options(g, info.absolutePath(), info.fileName(), &window);
    options.exec();
    if (g.gCancelled)
        return;
    std::shared_ptr<const ForeignTable> table;
    try {
        table = std::make_shared<ForeignTable>(
            DelimitedTextSource(info.absolutePath(), info.fileName()).readTable(info.fileName()));
    } catch (const std::exception& e) {
        window.statusLine().setStatusText({}, shell::window::StatusSuffix::None);
        shell::LogError(e, QStringLiteral("frmImportExternalDB"));
        return;
    }
    QPointer<shell::window::MainWindow> main(&window);
    auto* wizard = new ImportWizard(
        g, std::move(table),
        [main] {
            if (main)
                main->registry().call(QStringLiteral("frmNewKateg"));
        },
        &window.statusLine(), &window);
    wizard->setAttribute(Qt::WA_DeleteOnClose);
    wizard->show();
}

void showExport(shell::window::MainWindow& window, const ExportQueryRewrite& rewrite) {
    shell::Shared& g = shell::shared();
    if (!g.gDB)
        return;
    ExportWindow w(
        g, rewrite,
        [&window](const QString& title, const QString& filter, const QString& extension) {
            QFileDialog dialog(&window, title, {}, filter);
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setDefaultSuffix(extension.toLower());
            return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
                       ? dialog.selectedFiles().front()
                       : QString();
        },
        &window.statusLine(), &window);
    w.exec();
}

} // namespace

void registerExchangeCommands(shell::window::MainWindow& window, ExportQueryRewrite rewrite) {
    if (!rewrite)
        rewrite = unfilteredRewrite();
    window.registry().add(QStringLiteral("mnuImportTextFormat"), [&window] { importTextFormat(window); });
    window.registry().add(QStringLiteral("frmExport"), [&window, rewrite] { showExport(window, rewrite); });
}

} // namespace lexo::exchange

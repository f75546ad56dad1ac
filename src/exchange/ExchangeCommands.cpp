#include "ExchangeCommands.h"

#include "exchange/collections/CollectionImportWindow.h"
#include "exchange/collections/EarlierVersionCommand.h"
#include "exchange/collections/InverseCommand.h"
#include "exchange/collections/SourceCollection.h"
#include "exchange/common/CollectionFiles.h"
#include "exchange/common/ImportTexts.h"
#include "exchange/export/ExportWindow.h"
#include "exchange/foreign/AccessSource.h"
#include "exchange/foreign/DbfSource.h"
#include "exchange/foreign/DelimitedTextSource.h"
#include "exchange/foreign/ForeignTextLimit.h"
#include "exchange/foreign/IsolatedSource.h"
#include "exchange/foreign/OdbcSource.h"
#include "exchange/import/FullTextImportWindow.h"
#include "exchange/import/ImportWizard.h"
#include "exchange/import/ListImportDialog.h"
#include "exchange/import/PictureImportWindow.h"
#include "exchange/import/TableChooserDialog.h"
#include "exchange/import/TextImportDialog.h"

#include "database/rows/EntrySortKey.h"
#include "filter/QueryRewriter.h"
#include "filter/ShellFilterContext.h"
#include "shell/LogError.h"
#include "shell/Messages.h"
#include "shell/Shared.h"
#include "shell/window/MainWindow.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QPointer>

namespace lexo::exchange {

namespace {

ExportQueryRewrite unfilteredRewrite() {
    return [](const QString& sql) {
        return filter::ApplyFilterToSQL(
            sql,
            filter::filterContextFrom(shell::shared(), filter::CallerWindow::Other, filter::FilterState{}),
            [](const QString& source, const QString& message) { shell::LogError(0, message, source); });
    };
}

// The import items with a reader here: their code, menu item, source dialog filter and kind.
enum class SourceKind { Text, AccessFile, DbfFolder, ParadoxFolder, Workbook, Worksheet };
struct ForeignFormat {
    int code;
    const char* item;
    const char* filter;
    SourceKind kind;
};
constexpr ForeignFormat kFormats[] = {
    {1, "mnuImportTextFormat", "Text-Dateien (*.TXT *.txt)", SourceKind::Text},
    {2, "mnuImportAccessFormat", "MS Access-MDB(*.MDB *.mdb)", SourceKind::AccessFile},
    {3, "mnuImportdBase3", "dBase-DB(*.DBF *.dbf)", SourceKind::DbfFolder},
    {4, "mnuImportdBase4", "dBase-DB(*.DBF *.dbf)", SourceKind::DbfFolder},
    {5, "mnuImportdBase5", "dBase-DB(*.DBF *.dbf)", SourceKind::DbfFolder},
    {6, "mnuImportParadox3x", "Paradox-DB(*.DB *.db)", SourceKind::ParadoxFolder},
    {7, "mnuImportParadox4x", "Paradox-DB(*.DB *.db)", SourceKind::ParadoxFolder},
    {8, "mnuImportParadox5x", "Paradox-DB(*.DB *.db)", SourceKind::ParadoxFolder},
    {9, "mnuImportFoxPro20", "FoxPro-DB(*.DBF *.dbf)", SourceKind::DbfFolder},
    {10, "mnuImportFoxPro25", "FoxPro-DB(*.DBF *.dbf)", SourceKind::DbfFolder},
    {11, "mnuImportFoxPro26", "FoxPro-DB(*.DBF *.dbf)", SourceKind::DbfFolder},
    {12, "mnuImportExcel30", "Excel-Dateien(*.XLS *.xls)", SourceKind::Workbook},
    {13, "mnuImportExcel40", "Excel-Dateien(*.XLS *.xls)", SourceKind::Workbook},
    {14, "mnuImportExcel50", "Excel-Dateien(*.XLS *.xls)", SourceKind::Workbook},
    {15, "mnuImportExcel97", "Excel-Dateien(*.XLS *.xls)", SourceKind::Workbook},
    // Items that open the wizard at once in the old program: here they ask for the source first.
    {18, "mnuImportFoxPro30", "FoxPro-DB(*.DBF *.dbf)", SourceKind::DbfFolder},
    {19, "mnuImportLotus123WK1", "Lotus 1-2-3(*.WK1 *.WKS *.wk1 *.wks)", SourceKind::Worksheet},
    {20, "mnuImportLotus123WK3", "Lotus 1-2-3(*.WK3 *.wk3)", SourceKind::Worksheet},
    {21, "mnuImportLotus123WK4", "Lotus 1-2-3(*.WK4 *.wk4)", SourceKind::Worksheet},
};

// The user's pick among the character sets offered (items shown, converters given back);
// nothing when the user cancels.
std::optional<QByteArray> askFrom(const shell::Shared& g, QWidget* owner, const QString& question,
                                  const QStringList& items, const QList<QByteArray>& converters) {
    bool chosen = false;
    const QString item = QInputDialog::getItem(owner, g.gLabelTxt[shell::LabelTxt::ProgramName], question,
                                               items, 0, /* editable */ false, &chosen);
    if (!chosen)
        return std::nullopt;
    return converters.value(items.indexOf(item));
}

// The character sets offered when a source's own mark fails: a proposal first, if there is one,
// then the three of the text options.
std::optional<QByteArray> askCharacterSet(const shell::Shared& g, QWidget* owner, const QString& question,
                                          const QByteArray& proposal) {
    QStringList items;
    QList<QByteArray> converters;
    if (!proposal.isEmpty() && proposal.compare("UTF-8", Qt::CaseInsensitive) != 0) {
        items << QString::fromLatin1(proposal);
        converters << proposal;
    }
    items << QStringLiteral("ANSI") << QStringLiteral("OEM") << QStringLiteral("UTF-8");
    converters << QByteArray("windows-1252") << QByteArray("ibm-850") << QByteArray("UTF-8");
    return askFrom(g, owner, question, items, converters);
}

// A Lotus file that names no character set (the DOS releases') is read in the one the user
// picks: 1-2-3 for DOS's own page first, then the pages of the text options, by libwps's names.
std::shared_ptr<const ForeignTable> readWorksheet(const shell::Shared& g, QWidget* owner,
                                                  IsolatedSource& source, const QString& table) {
    if (!source.namesCharacterSet()) {
        const auto set = askFrom(g, owner, g.gDialogTxt[DialogTxt::NoCodePageMark],
                                 {QStringLiteral("CP437"), QStringLiteral("ANSI"), QStringLiteral("OEM")},
                                 {QByteArray("CP437"), QByteArray("CP1252"), QByteArray("CP850")});
        if (!set)
            return {};
        source.readIn(*set);
    }
    return std::make_shared<ForeignTable>(source.readTable(table));
}

// A text declared UTF-8 whose bytes are not, or one declared otherwise whose bytes are UTF-8: the
// user says how to read it, before the run.
std::shared_ptr<const ForeignTable> readText(shell::Shared& g, shell::window::MainWindow& window,
                                             const QFileInfo& file) {
    DelimitedTextSource source(file.absolutePath(), file.fileName());
    if (const auto problem = source.declaredUtf8Problem()) {
        const QString question = g.gDialogTxt[DialogTxt::NotUtf8] + QStringLiteral(" ") +
                                 QString::number(problem->offset + 1) + QStringLiteral(").\n") +
                                 g.gDialogTxt[DialogTxt::ReadAsQuestion];
        const auto converter = askCharacterSet(g, &window, question, problem->proposal);
        if (!converter)
            return {};
        source.readAs(*converter);
    } else if (source.undeclaredUtf8() &&
               shell::showMessage(g.gDialogTxt[DialogTxt::ReadAsUtf8Question], shell::MsgButtons::YesNo,
                                  shell::MsgIcon::Question, g.gLabelTxt[shell::LabelTxt::ProgramName],
                                  &window) == shell::MsgAnswer::Yes) {
        source.readAs(QByteArrayLiteral("UTF-8"));
    }
    return std::make_shared<ForeignTable>(source.readTable(file.fileName()));
}

// A dBASE table that names no code page known here is read in the one the user picks.
std::shared_ptr<const ForeignTable> readDbf(const shell::Shared& g, shell::window::MainWindow& window,
                                            const QString& folder, const QString& table) {
    if (DbfSource(folder).namedCodePage(table))
        return std::make_shared<ForeignTable>(DbfSource(folder).readTable(table));
    const auto converter = askCharacterSet(g, &window, g.gDialogTxt[DialogTxt::NoCodePageMark], {});
    if (!converter)
        return {};
    return std::make_shared<ForeignTable>(DbfSource(folder, *converter).readTable(table));
}

// The rows of the chosen source: the text file itself, or the table chosen in frmListTables;
// nothing when the user gives up on the way.
std::shared_ptr<const ForeignTable> readSource(shell::Shared& g, shell::window::MainWindow& window,
                                               const ForeignFormat& format, const QFileInfo& file) {
    if (format.kind == SourceKind::Text) {
        TextImportDialog options(g, file.absolutePath(), file.fileName(), &window);
        options.exec();
        if (g.gCancelled)
            return {};
        return readText(g, window, file);
    }
    std::unique_ptr<ForeignSource> source;
    if (format.kind == SourceKind::AccessFile)
        source = std::make_unique<AccessSource>(file.absoluteFilePath());
    else if (format.kind == SourceKind::DbfFolder)
        source = std::make_unique<DbfSource>(file.absolutePath());
    else if (format.kind == SourceKind::ParadoxFolder)
        source = std::make_unique<IsolatedSource>(IsolatedFormat::Paradox, file.absolutePath());
    else if (format.kind == SourceKind::Worksheet)
        source = std::make_unique<IsolatedSource>(IsolatedFormat::Lotus, file.absoluteFilePath());
    else
        source = std::make_unique<IsolatedSource>(IsolatedFormat::Excel97, file.absoluteFilePath());
    TableChooserDialog chooser(g, *source, &window);
    chooser.exec();
    const QString table = chooser.chosenTable().trimmed();
    if (table.isEmpty())
        return {};
    if (format.kind == SourceKind::DbfFolder)
        return readDbf(g, window, file.absolutePath(), table);
    if (format.kind == SourceKind::Worksheet)
        return readWorksheet(g, &window, static_cast<IsolatedSource&>(*source), table);
    return std::make_shared<ForeignTable>(source->readTable(table));
}

// Shows a modeless window that deletes itself when closed.
void showModeless(QDialog* w) {
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
}

// Opens another window of the program by its registry name, as long as the main window lives.
std::function<void()> windowOpener(shell::window::MainWindow& window, const QString& name) {
    QPointer<shell::window::MainWindow> main(&window);
    return [main, name] {
        if (main)
            main->registry().call(name);
    };
}

// What the reader could not deliver is said before the wizard opens, so no row goes silently.
void reportDamage(const shell::Shared& g, QWidget* owner, const ForeignTable& table) {
    QStringList lines;
    if (table.unreadRows > 0)
        lines << g.gDialogTxt[DialogTxt::FileCutShort] + QStringLiteral(" ") +
                     database::signedNumber(table.unreadRows);
    if (!table.withheldColumns.isEmpty())
        lines << g.gDialogTxt[DialogTxt::MemoFileMissing] + QStringLiteral(" ") + table.missingFile +
                     QChar(13) + g.gDialogTxt[DialogTxt::ColumnsLeftEmpty] + QStringLiteral(" ") +
                     table.withheldColumns.join(QStringLiteral(", "));
    if (!lines.isEmpty())
        shell::showMessage(lines.join(QChar(13)), shell::MsgButtons::Ok, shell::MsgIcon::Exclamation,
                           QStringLiteral("Lexomant"), owner);
}

void showWizard(shell::Shared& g, shell::window::MainWindow& window,
                std::shared_ptr<const ForeignTable> table) {
    reportDamage(g, &window, *table);
    auto* wizard = new ImportWizard(g, std::move(table), windowOpener(window, QStringLiteral("frmNewKateg")),
                                    &window.statusLine(), &window);
    showModeless(wizard);
}

// A table refused for its size is said in the program's words; the log keeps which one.
void refuseTooLarge(const shell::Shared& g, QWidget* owner, const ForeignTableTooLarge& e) {
    shell::writeErrorLogLine(e.number(), e.message(), QStringLiteral("frmImportExternalDB"));
    shell::showMessage(g.gDialogTxt[DialogTxt::TableTooLarge], shell::MsgButtons::Ok,
                       shell::MsgIcon::Exclamation, g.gLabelTxt[shell::LabelTxt::ProgramName], owner);
}

// A data source picked from the driver manager's list; empty when cancelled. Without any, the
// user is told so instead of being shown an empty list.
QString askDataSource(shell::window::MainWindow& window) {
    const shell::Shared& g = shell::shared();
    const QStringList names = odbcDataSourceNames();
    if (names.isEmpty()) {
        shell::showMessage(g.gDialogTxt[DialogTxt::NoDataSource], shell::MsgButtons::Ok,
                           shell::MsgIcon::Information, g.gLabelTxt[shell::LabelTxt::ProgramName], &window);
        return {};
    }
    bool chosen = false;
    const QString dsn = QInputDialog::getItem(&window, g.gLabelTxt[shell::LabelTxt::ProgramName],
                                              QStringLiteral("ODBC"), names, 0,
                                              /* editable */ false, &chosen);
    return chosen ? dsn : QString();
}

// The ODBC import: a data source picked from the driver manager's list instead of a file.
void importOdbc(shell::window::MainWindow& window) {
    shell::Shared& g = shell::shared();
    if (!g.gDB)
        return;
    g.gImportType = 17;
    const QString dsn = askDataSource(window);
    if (dsn.isEmpty())
        return;
    std::shared_ptr<const ForeignTable> table;
    try {
        const OdbcSource source(dataSourceConnection(dsn));
        TableChooserDialog chooser(g, source, &window);
        chooser.exec();
        const QString name = chooser.chosenTable().trimmed();
        if (name.isEmpty())
            return;
        table = std::make_shared<ForeignTable>(source.readTable(name));
    } catch (const ForeignTableTooLarge& e) {
        refuseTooLarge(g, &window, e);
        return;
    } catch (const std::exception& e) {
        shell::LogError(e, QStringLiteral("frmImportExternalDB"));
        return;
    }
    showWizard(g, window, std::move(table));
}

// ImportExternalDBFormat: the source dialog, the text options or the table choice, then the
// wizard over the rows.
void importForeignFormat(shell::window::MainWindow& window, const ForeignFormat& format) {
    shell::Shared& g = shell::shared();
    if (!g.gDB)
        return;
    g.gImportType = format.code;
    const QString path =
        QFileDialog::getOpenFileName(&window, QString::fromUtf8("Quell-Datenbank zum Import öffnen"), {},
                                     QString::fromLatin1(format.filter));
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    g.gSourceDBPath = info.fileName();
    std::shared_ptr<const ForeignTable> table;
    try {
        table = readSource(g, window, format, info);
    } catch (const ForeignTableTooLarge& e) {
        window.statusLine().setStatusText({}, shell::window::StatusSuffix::None);
        refuseTooLarge(g, &window, e);
        return;
    } catch (const std::exception& e) {
        window.statusLine().setStatusText({}, shell::window::StatusSuffix::None);
        shell::LogError(e, QStringLiteral("frmImportExternalDB"));
        return;
    }
    if (!table)
        return;
    showWizard(g, window, std::move(table));
}

// The label texts' filter ("Description|*.a;*.b|...") as the Qt file dialog takes it.
QString dialogFilter(const QString& text) {
    const QStringList parts = text.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts.at(i + 1);
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << parts.at(i) + QStringLiteral(" (") + patterns + QLatin1Char(' ') + patterns.toLower() +
                       QLatin1Char(')');
    }
    return filters.isEmpty() ? text : filters.join(QStringLiteral(";;"));
}

// The open dialog for another collection file as an import source; empty when cancelled.
QString askSourceCollectionPath(const shell::Shared& g, shell::window::MainWindow& window) {
    return QFileDialog::getOpenFileName(&window, g.gLabelTxt[LabelTxt::ChooseSourceCollection],
                                        g.gAppDataPath,
                                        dialogFilter(g.gLabelTxt[LabelTxt::CollectionFilter]));
}

// Opens the chosen source collection, read-only as it is only read, into gSourceDB with its
// version, under a note in the status line. False (logged) when it cannot be opened.
bool openSourceCollectionFile(shell::Shared& g, shell::window::MainWindow& window, const QString& path) {
    g.gSourceDBPath = path;
    window.statusLine().setStatusText(g.gLabelTxt[LabelTxt::OpeningCollection] +
                                          g.gLabelTxt[shell::LabelTxt::StatusSuffix],
                                      shell::window::StatusSuffix::Append);
    try {
        SourceCollection source = openSourceCollection(path, jet::OpenMode::ReadOnly);
        g.gDBVersion = source.version;
        g.gSourceDB = std::move(source.db);
    } catch (const std::exception& e) {
        window.statusLine().setStatusText({}, shell::window::StatusSuffix::None);
        shell::LogError(e, QStringLiteral("frmMDI"));
        return false;
    }
    window.statusLine().setStatusText({}, shell::window::StatusSuffix::None);
    return true;
}

// ImportCategory and ImportSubject: another collection file as the source of a list import.
void importList(shell::window::MainWindow& window, MasterListKind kind,
                const std::function<void()>& refresh) {
    shell::Shared& g = shell::shared();
    if (!g.gDB)
        return;
    const QString path = askSourceCollectionPath(g, window);
    if (path.isEmpty() || !openSourceCollectionFile(g, window, path))
        return;
    g.gImportMode = static_cast<std::int16_t>(kind);
    ListImportDialog dialog(g, *g.gSourceDB, kind, refresh, &window);
    dialog.exec();
}

// ImportEntry: another collection of the same kind as the source of the collection import.
void importEntries(shell::window::MainWindow& window, const std::function<void()>& refresh) {
    shell::Shared& g = shell::shared();
    if (!g.gDB)
        return;
    const QString path = askSourceCollectionPath(g, window);
    if (path.isEmpty())
        return;
    // Reading a collection into itself would double it while it is being read.
    if (isSameFile(path, g.gDBPath))
        return;
    if (!openSourceCollectionFile(g, window, path))
        return;
    int sourceKind = 0;
    int targetKind = 0;
    try {
        sourceKind = collectionKindOf(*g.gSourceDB);
        targetKind = collectionKindOf(*g.gDB);
    } catch (const std::exception& e) {
        shell::LogError(e, QStringLiteral("frmMDI"));
        return;
    }
    if (sourceKind != targetKind) {
        shell::showMessage(g.gDialogTxt[targetKind == 1 ? 107 : 108], shell::MsgButtons::Ok,
                           shell::MsgIcon::Information, g.gLabelTxt[shell::LabelTxt::ProgramName], &window);
        return;
    }
    auto* w = new CollectionImportWindow(g, *g.gSourceDB, path, refresh, &window.statusLine(), &window);
    showModeless(w);
}

void showPictureImport(shell::window::MainWindow& window) {
    shell::Shared& g = shell::shared();
    if (!g.gDB)
        return;
    auto* w = new PictureImportWindow(
        g,
        [&window](const QString& start) {
            return QFileDialog::getOpenFileNames(
                &window, {}, start,
                QStringLiteral(
                    "Bilder (*.bmp *.jpg *.wmf *.gif *.pcx *.dcx *.pcd *.fpx *.psd *.png *.tga *.eps "
                    "*.wpg *.BMP *.JPG *.WMF *.GIF *.PCX *.DCX *.PCD *.FPX *.PSD *.PNG *.TGA *.EPS *.WPG)"));
        },
        windowOpener(window, QStringLiteral("frmNewKateg")), &window.statusLine(), &window);
    showModeless(w);
}

void showFullTextImport(shell::window::MainWindow& window) {
    shell::Shared& g = shell::shared();
    if (!g.gDB)
        return;
    auto* w = new FullTextImportWindow(
        g,
        [&window] {
            return QFileDialog::getOpenFileName(&window, {}, {}, QStringLiteral("Texte (*.txt *.TXT)"));
        },
        windowOpener(window, QStringLiteral("frmAutokat")), &window);
    showModeless(w);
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
        [&window] { return askDataSource(window); }, &window.statusLine(), &window);
    w.exec();
}

} // namespace

void registerExchangeCommands(shell::window::MainWindow& window, const ExchangeHooks& hooks) {
    const ExportQueryRewrite rewrite = hooks.rewrite ? hooks.rewrite : unfilteredRewrite();
    const std::function<void()> refresh = hooks.refreshFilterLists;
    window.registry().add(QStringLiteral("mnuImportCategory"),
                          [&window, refresh] { importList(window, MasterListKind::Attributes, refresh); });
    window.registry().add(QStringLiteral("mnuImportSubject"),
                          [&window, refresh] { importList(window, MasterListKind::SubjectAreas, refresh); });
    window.registry().add(QStringLiteral("mnuImportPictureFiles"), [&window] { showPictureImport(window); });
    window.registry().add(QStringLiteral("mnuImportFullText"), [&window] { showFullTextImport(window); });
    window.registry().add(QStringLiteral("mnuInverseTranslation"),
                          [&window] { runInverseTranslation(window); });
    window.registry().add(QStringLiteral("mnuImportEntry"),
                          [&window, refresh] { importEntries(window, refresh); });
    for (const ForeignFormat& f : kFormats)
        window.registry().add(QString::fromLatin1(f.item), [&window, &f] { importForeignFormat(window, f); });
    window.registry().add(QStringLiteral("mnuImportEarlierLexomant"),
                          [&window] { runEarlierVersionImport(window); });
    window.registry().add(QStringLiteral("mnuImportODBC"), [&window] { importOdbc(window); });
    window.registry().add(QStringLiteral("frmExport"), [&window, rewrite] { showExport(window, rewrite); });
}

} // namespace lexo::exchange

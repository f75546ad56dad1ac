// The foreign formats along the user's path: the import items of the File menu open the wizard
// on the rows of a real file, and the export window writes each target a reader here reads back.
#include "DbaseMemoFile.h"
#include "FileSizeLimit.h"
#include "LotusFile.h"
#include "MainRoadFixture.h"
#include "OdbcLibraries.h"

#include "Checked.h"
#include "exchange/common/ImportTexts.h"
#include "exchange/export/ExportRun.h"
#include "exchange/foreign/OdbcSource.h"
#include "exchange/foreign/ParadoxSource.h"
#include "exchange/import/ImportWizard.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>

using namespace lexo;
using namespace lexo::app::test;

namespace {

const QString kData = QStringLiteral(LEXO_EXCHANGE_DATA);

// frmListTables answered with the table.
ModalScript::Action pickTable(const QString& table) {
    return [table](QWidget& w) {
        auto* list = w.findChild<QListWidget*>(QStringLiteral("List1"));
        const QList<QListWidgetItem*> found = list->findItems(table, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << table.toStdString();
        list->setCurrentItem(found.front());
        emit list->itemClicked(found.front());
        lexo::testsupport::found<QPushButton>(w, QStringLiteral("Command1"))->click();
    };
}

exchange::ImportWizard* openWizard() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* wizard = qobject_cast<exchange::ImportWizard*>(w); wizard && wizard->isVisible())
            return wizard;
    return nullptr;
}

// The first grid's column headings and the text of each cell of a row.
QStringList headings(const QTableView& grid) {
    QStringList out;
    for (int c = 0; c < grid.model()->columnCount(); ++c)
        out << grid.model()->headerData(c, Qt::Horizontal).toString();
    return out;
}

QString cell(const QTableView& grid, int row, int column) {
    return grid.model()->index(row, column).data().toString();
}

class ForeignFormats : public MainRoad {
protected:
    // The wizard the item opens over the chosen file (and table, for a folder format).
    // A file that names no character set is read in the one given, picked where the program asks.
    exchange::ImportWizard* importThrough(const QString& item, const QString& file, const QString& table,
                                          const QString& characterSet = {}) {
        EXPECT_TRUE(main().action(item)->isEnabled()) << item.toStdString();
        ModalScript script;
        script.expect(QStringLiteral("QFileDialog"), chooseFile(file));
        script.expect(QStringLiteral("frmListTables"), pickTable(table));
        if (!characterSet.isEmpty())
            script.expect(QStringLiteral("QInputDialog"), [characterSet](QWidget& w) {
                auto& ask = static_cast<QInputDialog&>(w);
                EXPECT_TRUE(ask.comboBoxItems().contains(characterSet));
                ask.setTextValue(characterSet);
                ask.accept();
            });
        main().action(item)->trigger();
        EXPECT_TRUE(testsupport::waitFor([&] { return script.finished(); }));
        EXPECT_TRUE(script.unexpectedMessages().isEmpty())
            << script.unexpectedMessages().join(" / ").toStdString();
        return openWizard();
    }
    // Runs the wizard with the first column as the term and the second as the meaning.
    void runWizard(exchange::ImportWizard& wizard) {
        wizard.headClick(0, 0);
        wizard.tabs()->setCurrentIndex(2);
        wizard.headClick(1, 1);
        ModalScript script; // the start question and the summary
        RunWatch watch;
        wizard.start();
        EXPECT_TRUE(testsupport::waitFor([&] { return script.finished(); }));
        // The rows went in under the progress window, above every other window.
        EXPECT_TRUE(watch.sawModalProgress());
    }
    QTemporaryDir files_;
};

TEST_F(ForeignFormats, FoxProThreeTableOpensTheWizardAndImports) {
    createDictionary();
    for (const char* name : {"vfp.dbf", "vfp.fpt"})
        ASSERT_TRUE(QFile::copy(kData + "/" + name, QDir(files_.path()).filePath(name)));
    exchange::ImportWizard* wizard = importThrough(QStringLiteral("mnuImportFoxPro30"),
                                                   QDir(files_.path()).filePath("vfp.dbf"), "vfp.dbf");
    ASSERT_TRUE(wizard);
    auto* grid = wizard->findChild<QTableView*>(QStringLiteral("DataGrid1_0"));
    ASSERT_TRUE(grid);
    EXPECT_EQ(headings(*grid),
              (QStringList{"WORT", "ZAHL", "ANTEIL", "STAND", "PREIS", "NOTIZ", "TAG", "MENGE", "KURZ"}));
    ASSERT_EQ(grid->model()->rowCount(), 2);
    EXPECT_EQ(cell(*grid, 0, 0), QStringLiteral("Grüße"));
    EXPECT_EQ(cell(*grid, 0, 3), QStringLiteral("2024-03-05 13:45:30"));
    EXPECT_EQ(cell(*grid, 0, 5), QStringLiteral("Eine Notiz über Bäume"));
    runWizard(*wizard);
    EXPECT_EQ(shell::shared()
                  .gDB->scalar(QStringLiteral("SELECT COUNT(*) FROM Woerterbuch WHERE Begriff = 'Grüße'"))
                  .toInt(),
              1);
}

TEST_F(ForeignFormats, LotusWorksheetOpensTheWizardAndImports) {
    createDictionary();
    testsupport::Wk1Writer sheet;
    sheet.row({"Wort", "Bedeutung", "Seite", "Datum"});
    sheet.row({"Bär", "bear", 12, QDate(2024, 3, 5)});
    sheet.row({"Fuß", "foot", 2.5});
    const QString path = QDir(files_.path()).filePath("woerter.wk1");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(sheet.bytes());
    f.close();
    // 1-2-3 for DOS wrote its labels in code page 437, the first set offered.
    exchange::ImportWizard* wizard =
        importThrough(QStringLiteral("mnuImportLotus123WK1"), path, "Sheet1", QStringLiteral("CP437"));
    ASSERT_TRUE(wizard);
    auto* grid = wizard->findChild<QTableView*>(QStringLiteral("DataGrid1_0"));
    EXPECT_EQ(headings(*grid), (QStringList{"Wort", "Bedeutung", "Seite", "Datum"}));
    ASSERT_EQ(grid->model()->rowCount(), 2);
    EXPECT_EQ(cell(*grid, 1, 0), QStringLiteral("Fuß"));
    EXPECT_EQ(cell(*grid, 0, 2).toDouble(), 12);
    EXPECT_EQ(cell(*grid, 0, 3), QStringLiteral("2024-03-05"));
    runWizard(*wizard);
    EXPECT_EQ(
        shell::shared()
            .gDB->scalar(QStringLiteral("SELECT COUNT(*) FROM Woerterbuch WHERE Begriff IN ('Bär', 'Fuß')"))
            .toInt(),
        2);
    // Release 3 and 4 files through their own items.
    for (const auto& [item, version, file] : {std::tuple{"mnuImportLotus123WK3", 0x1000, "neu.wk3"},
                                              {"mnuImportLotus123WK4", 0x1002, "neu.wk4"}}) {
        testsupport::Wk3Writer later(version);
        later.row({"Wort", "Bedeutung"});
        later.row({"Öl", "oil"});
        const QString laterPath = QDir(files_.path()).filePath(file);
        QFile out(laterPath);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(later.bytes());
        out.close();
        exchange::ImportWizard* next = importThrough(QString::fromLatin1(item), laterPath, "Sheet1");
        ASSERT_TRUE(next) << item;
        auto* rows = next->findChild<QTableView*>(QStringLiteral("DataGrid1_0"));
        ASSERT_EQ(rows->model()->rowCount(), 1) << item;
        EXPECT_EQ(cell(*rows, 0, 0), QStringLiteral("Öl")) << item;
        next->close();
        testsupport::runPendingEvents();
    }
}

// A WK1 file a Windows program wrote in its own code page is read in the set the user picks.
TEST_F(ForeignFormats, AWorksheetInTheWindowsPageReadsInTheSetTheUserPicks) {
    createDictionary();
    testsupport::Wk1Writer sheet;
    sheet.setAnsiLabels();
    sheet.row({"Wort", "Bedeutung"});
    sheet.row({"Bär", "bear"});
    const QString path = QDir(files_.path()).filePath("ansi.wk1");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(sheet.bytes());
    f.close();
    exchange::ImportWizard* wizard =
        importThrough(QStringLiteral("mnuImportLotus123WK1"), path, "Sheet1", QStringLiteral("ANSI"));
    ASSERT_TRUE(wizard);
    auto* grid = wizard->findChild<QTableView*>(QStringLiteral("DataGrid1_0"));
    ASSERT_EQ(grid->model()->rowCount(), 1);
    EXPECT_EQ(cell(*grid, 0, 0), QStringLiteral("Bär"));
    wizard->close();
}

// A damaged workbook is read by the reader program in a process of its own: the open ends in the
// program's message, no wizard opens and the program goes on.
TEST_F(ForeignFormats, ADamagedWorkbookEndsInAMessage) {
    createDictionary();
    const QString path = QDir(files_.path()).filePath("damaged.xls");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(4096, '\x7F'));
    f.close();
    ModalScript script;
    script.expect(QStringLiteral("QFileDialog"), chooseFile(path));
    int tables = -1;
    script.expect(QStringLiteral("frmListTables"), [&tables](QWidget& w) {
        tables = lexo::testsupport::found<QListWidget>(w, QStringLiteral("List1"))->count();
        static_cast<QDialog&>(w).reject();
    });
    main().action(QStringLiteral("mnuImportExcel97"))->trigger();
    EXPECT_TRUE(testsupport::waitFor([&] { return script.finished(); }));
    EXPECT_EQ(tables, 0);
    EXPECT_EQ(script.unexpectedMessages().size(), 1);
    EXPECT_FALSE(openWizard());
    EXPECT_TRUE(shell::shared().gDB);
}

// A dBASE III table whose records all point at one memo of 200,000 characters: picking it is
// refused with the program's message, before the rows are copied, and no wizard opens.
TEST_F(ForeignFormats, ATableOfRowsOnOneLargeMemoIsRefusedWithTheProgramsMessage) {
    createDictionary();
    testsupport::DbaseMemoWriter writer;
    const int block = writer.memo(QByteArray(200'000, 'm'));
    for (int r = 0; r < 2000; ++r)
        writer.record("Wort" + QByteArray::number(r), block);
    for (const auto& [name, bytes] :
         {std::pair{"memos.dbf", writer.table()}, {"memos.dbt", writer.memoFile()}}) {
        QFile f(QDir(files_.path()).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    ModalScript script;
    script.expect(QStringLiteral("QFileDialog"), chooseFile(QDir(files_.path()).filePath("memos.dbf")));
    script.expect(QStringLiteral("frmListTables"), pickTable(QStringLiteral("memos.dbf")));
    main().action(QStringLiteral("mnuImportdBase3"))->trigger();
    EXPECT_TRUE(testsupport::waitFor([&] { return script.finished(); }));
    EXPECT_EQ(script.unexpectedMessages(),
              QStringList{shell::shared().gDialogTxt[exchange::DialogTxt::TableTooLarge]});
    EXPECT_FALSE(openWizard());
}

class ExportTargets : public ForeignFormats {
protected:
    // The export window opened from the menu, on the format given, its Export button pressed.
    void exportTo(exchange::ExportFormat format, const ModalScript::Action& target) {
        ModalScript script;
        script.expect(QStringLiteral("frmExport"), [format](QWidget& w) {
            // The first target listed that is written here.
            EXPECT_TRUE(lexo::testsupport::found<QRadioButton>(w, QStringLiteral("Option1_1"))->isChecked());
            EXPECT_FALSE(lexo::testsupport::found<QRadioButton>(w, QStringLiteral("Option1_0"))->isEnabled());
            auto* option =
                w.findChild<QRadioButton*>(QStringLiteral("Option1_%1").arg(static_cast<int>(format)));
            EXPECT_TRUE(option->isEnabled());
            option->click();
            lexo::testsupport::found<QPushButton>(w, QStringLiteral("Command1"))->click();
            lexo::testsupport::found<QPushButton>(w, QStringLiteral("Command3"))->click();
        });
        script.expect(format == exchange::ExportFormat::Odbc ? QStringLiteral("QInputDialog")
                                                             : QStringLiteral("QFileDialog"),
                      target);
        RunWatch watch;
        main().action(QStringLiteral("mnuExport"))->trigger();
        EXPECT_TRUE(testsupport::waitFor([&] { return script.finished(); }));
        // The run showed its progress above every window and let the program answer.
        EXPECT_TRUE(watch.sawModalProgress());
        // The closing message with the rows written, and nothing else.
        ASSERT_EQ(script.unexpectedMessages().size(), 1)
            << script.unexpectedMessages().join(" / ").toStdString();
        EXPECT_TRUE(script.unexpectedMessages().front().contains(
            QRegularExpression(QStringLiteral("!\rExportierte Zeilen: [1-9][0-9]*$"))))
            << script.unexpectedMessages().front().toStdString();
    }
};

TEST_F(ExportTargets, ParadoxTableGoesIntoTheChosenFolder) {
    createDictionary();
    exportTo(exchange::ExportFormat::Paradox, chooseFile(QDir(files_.path()).filePath("woerter.db")));
    const exchange::ForeignTable t =
        exchange::ParadoxSource(files_.path()).readTable("LexomantExportFile.db");
    EXPECT_EQ(t.columns, exchange::exportColumns(exchange::CollectionKind::Dictionary));
    ASSERT_EQ(t.rows.size(), 2u) << "one row for each of the entry's meanings";
    EXPECT_EQ(t.rows[0][0].toString(), QStringLiteral("Haus"));
    EXPECT_EQ(t.rows[0][2].toString(), QStringLiteral("Ein Gebäude mit Dach"));
}

TEST_F(ExportTargets, OdbcTableGoesIntoTheNamedDataSource) {
    testsupport::keepOdbcLibrariesLoaded();
    createDictionary();
    const QString database = QDir(files_.path()).filePath("target.sqlite");
    const QString ini = QDir(files_.path()).filePath("odbc.ini");
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[LexoExport]\nDriver=SQLite3\nDatabase=" + QFile::encodeName(database) + "\n");
    f.close();
    qputenv("ODBCINI", QFile::encodeName(ini));
    exportTo(exchange::ExportFormat::Odbc, [](QWidget& w) {
        auto& ask = static_cast<QInputDialog&>(w);
        EXPECT_TRUE(ask.comboBoxItems().contains(QStringLiteral("LexoExport")));
        ask.setTextValue(QStringLiteral("LexoExport"));
        ask.accept();
    });
    const exchange::ForeignTable t =
        exchange::OdbcSource(QStringLiteral("DSN=LexoExport")).readTable("LexomantExportFile");
    qunsetenv("ODBCINI");
    ASSERT_EQ(t.rows.size(), 2u);
    EXPECT_EQ(t.rows[0][0].toString(), QStringLiteral("Haus"));
    const QStringList meanings{t.rows[0][8].toString(), t.rows[1][8].toString()};
    EXPECT_TRUE(meanings.contains(QStringLiteral("house")) && meanings.contains(QStringLiteral("home")));
}

// On a full disk (a file size limit stands in for it) the Paradox and the workbook export end
// in the error message, not the closing one, and the older export of that name stays.
TEST_F(ExportTargets, OnAFullDiskTheExportSaysSoAndKeepsTheOlderFile) {
    createDictionary();
    for (const auto& [format, name] : {std::pair{exchange::ExportFormat::Paradox, "LexomantExportFile.db"},
                                       {exchange::ExportFormat::Excel, "woerter.xlsx"}}) {
        const QString path = QDir(files_.path()).filePath(name);
        QFile older(path);
        ASSERT_TRUE(older.open(QIODevice::WriteOnly));
        older.write("the older export");
        older.close();
        ModalScript script;
        script.expect(QStringLiteral("frmExport"), [format](QWidget& w) {
            lexo::testsupport::found<QRadioButton>(w,
                                                   QStringLiteral("Option1_%1").arg(static_cast<int>(format)))
                ->click();
            const testsupport::FileSizeLimit full(4096);
            lexo::testsupport::found<QPushButton>(w, QStringLiteral("Command1"))->click();
            lexo::testsupport::found<QPushButton>(w, QStringLiteral("Command3"))->click();
        });
        script.expect(QStringLiteral("QFileDialog"), chooseFile(path));
        main().action(QStringLiteral("mnuExport"))->trigger();
        EXPECT_TRUE(testsupport::waitFor([&] { return script.finished(); })) << name;
        // The file dialog's question whether to replace the file, then the error.
        ASSERT_EQ(script.unexpectedMessages().size(), 2)
            << script.unexpectedMessages().join(" / ").toStdString();
        EXPECT_TRUE(script.unexpectedMessages().back().contains(QStringLiteral("disk may be full")))
            << script.unexpectedMessages().back().toStdString();
        ASSERT_TRUE(older.open(QIODevice::ReadOnly));
        EXPECT_EQ(older.readAll(), "the older export") << name;
        older.close();
        EXPECT_EQ(QDir(files_.path()).entryList({"*.partial"}, QDir::Files), QStringList{}) << name;
    }
}

// The table the export wrote, read back through the Paradox import; then with one byte of its
// header changed: an encryption mark of either header, which made pxlib search a key without
// end, or a field of a type smaller than its size, which overran pxlib's buffer on the stack.
// Each import ends within seconds in the program's message, and the program goes on.
TEST_F(ExportTargets, AnExportedParadoxTableImportsAndADamagedOneEndsInAMessage) {
    createDictionary();
    exportTo(exchange::ExportFormat::Paradox, chooseFile(QDir(files_.path()).filePath("woerter.db")));
    const QString table = QDir(files_.path()).filePath("LexomantExportFile.db");
    exchange::ImportWizard* wizard =
        importThrough(QStringLiteral("mnuImportParadox4x"), table, QStringLiteral("LexomantExportFile.db"));
    ASSERT_TRUE(wizard);
    auto* grid = wizard->findChild<QTableView*>(QStringLiteral("DataGrid1_0"));
    ASSERT_EQ(grid->model()->rowCount(), 2);
    EXPECT_EQ(cell(*grid, 0, 0), QStringLiteral("Haus"));
    wizard->close();
    testsupport::runPendingEvents();

    QFile f(table);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray exported = f.readAll();
    f.close();
    const struct {
        const char* damage;
        int offset;
        char value;
    } damages[] = {{"the longer header's encryption mark", 94, 1},
                   {"the first encryption mark", 0x25, 1},
                   {"a long field of 255 bytes", 0x78, 0x04}};
    for (const auto& d : damages) {
        QByteArray bytes = exported;
        bytes[d.offset] = d.value;
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        ModalScript script;
        script.expect(QStringLiteral("QFileDialog"), chooseFile(table));
        script.expect(QStringLiteral("frmListTables"), pickTable(QStringLiteral("LexomantExportFile.db")));
        main().action(QStringLiteral("mnuImportParadox4x"))->trigger();
        EXPECT_TRUE(testsupport::waitFor([&] { return script.finished(); })) << d.damage;
        EXPECT_EQ(script.unexpectedMessages().size(), 1) << d.damage;
        EXPECT_FALSE(openWizard()) << d.damage;
        EXPECT_TRUE(shell::shared().gDB) << d.damage;
    }
}

TEST_F(ExportTargets, WithoutAnyDataSourceTheUserIsToldSo) {
    testsupport::keepOdbcLibrariesLoaded();
    createDictionary();
    const QString ini = QDir(files_.path()).filePath("odbc.ini");
    QFile(ini).open(QIODevice::WriteOnly);
    // An empty user odbc.ini beside the machine's empty system one.
    qputenv("ODBCINI", QFile::encodeName(ini));
    ModalScript script;
    script.expect(QStringLiteral("frmExport"), [](QWidget& w) {
        lexo::testsupport::found<QRadioButton>(w, QStringLiteral("Option1_5"))->click();
        lexo::testsupport::found<QPushButton>(w, QStringLiteral("Command1"))->click();
        lexo::testsupport::found<QPushButton>(w, QStringLiteral("Command3"))->click();
    });
    main().action(QStringLiteral("mnuExport"))->trigger();
    EXPECT_TRUE(testsupport::waitFor([&] { return script.finished(); }));
    qunsetenv("ODBCINI");
    EXPECT_TRUE(script.done());
    EXPECT_EQ(script.unexpectedMessages(), QStringList{shell::shared().gDialogTxt[399]});
}

} // namespace

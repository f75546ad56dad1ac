#include "UITexts.h"

#include "LogError.h"
#include "Shared.h"
#include "ShellError.h"

#include "jet/Database.h"
#include "jet/Recordset.h"

#include <QFileInfo>

namespace lexo::shell {

namespace {

const char* const kMenuSql = "SELECT DISTINCTROW MenuTxt.BeschriftungDtsch FROM MenuTxt ORDER BY MenuTxt.ID;";
const char* const kLabelSql =
    "SELECT DISTINCTROW labelTxt.BeschriftungDtsch FROM labelTxt ORDER BY labelTxt.ID;";
const char* const kDialogSql =
    "SELECT DISTINCTROW DialogTxt.ID, DialogTxt.BeschriftungDtsch FROM DialogTxt ORDER BY DialogTxt.ID;";
const char* const kPrintSql =
    "SELECT DISTINCTROW Printtxt.ID, PrintTxt.DrucktextDtsch FROM PrintTxt ORDER BY Printtxt.ID;";

QStringList readColumn(jet::Database& db, const char* sql, int column) {
    QStringList texts;
    jet::Recordset rs = db.openRecordset(QLatin1String(sql), jet::RecordsetType::Snapshot);
    for (; !rs.eof(); rs.moveNext())
        texts.append(rs.value(column).toString());
    return texts;
}

DialogTextList readDialogTexts(jet::Database& db) {
    std::vector<DialogTxtItem> items;
    jet::Recordset rs = db.openRecordset(QLatin1String(kDialogSql), jet::RecordsetType::Snapshot);
    for (; !rs.eof(); rs.moveNext())
        items.push_back({static_cast<std::int16_t>(rs.value(0).toInt()), rs.value(1).toString()});
    return DialogTextList(std::move(items));
}

std::unique_ptr<jet::Database> openResourceDb(const QString& path) {
    if (!QFileInfo(path).isFile())
        throw ShellError(RuntimeError::FileNotFound,
                         QStringLiteral("The resource database is missing: %1").arg(path));
    return jet::Database::open(path, jet::OpenMode::ReadOnly);
}

} // namespace

TextList readPrintTexts(jet::Database& db) {
    return TextList(readColumn(db, kPrintSql, 1));
}

UITexts readUITexts(jet::Database& db) {
    UITexts texts;
    texts.menu = TextList(readColumn(db, kMenuSql, 0));
    texts.label = TextList(readColumn(db, kLabelSql, 0));
    texts.dialog = readDialogTexts(db);
    texts.print = readPrintTexts(db);
    return texts;
}

void loadUITexts(Shared& g, const QString& resourceDbPath) {
    auto db = openResourceDb(resourceDbPath);
    UITexts texts = readUITexts(*db);
    g.gMenuTxt = std::move(texts.menu);
    g.gLabelTxt = std::move(texts.label);
    g.gDialogTxt = std::move(texts.dialog);
    g.gPrintTxt = std::move(texts.print);
}

void LoadUITexts() {
    try {
        loadUITexts(shared(), shared().gResDBPath);
    } catch (const std::exception& e) {
        LogError(e, QLatin1String(SharedModuleSource));
    }
}

void LoadPrintTexts() {
    try {
        auto db = openResourceDb(shared().gResDBPath);
        shared().gPrintTxt = readPrintTexts(*db);
    } catch (const std::exception& e) {
        LogError(e, QLatin1String(SharedModuleSource));
    }
}

} // namespace lexo::shell

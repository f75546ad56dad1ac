#pragma once

#include "exchange/common/ImportChoices.h"
#include "exchange/foreign/SchemaIni.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace lexo::jet {
class Database;
}

namespace lexo::exchange {

// The export window's formats, top to bottom.
enum class ExportFormat { Access, Text, Csv, Excel, Paradox, Odbc };
inline constexpr std::size_t kExportFormatCount = 6;

// Every format but the Access database has a writer here (Excel as xlsx).
bool exportFormatAvailable(ExportFormat format);

// The table a Paradox or ODBC export makes, and the file of a Paradox export in the folder of
// the chosen file.
inline constexpr const char* kExportTable = "LexomantExportFile";
QString paradoxExportPath(const QString& chosenPath);
// A Paradox field holds at most this many characters; the rest of a longer text is cut.
inline constexpr int kParadoxTextLength = 255;

// The exported columns of the kind, in their order (the names the target table gets).
QStringList exportColumns(CollectionKind kind);
// The saved query whose rows are exported.
QString exportQueryName(CollectionKind kind);

struct ExportTarget {
    ExportFormat format = ExportFormat::Text;
    QString path;       // the chosen file, full path
    QString dataSource; // the ODBC data source, by its name
    TextLayout layout;  // separator, character set and decimal symbol of the window
};

// Rewrites the saved query's text for the active filter and the further open collections; the
// empty text means the rewriting failed (and was logged).
using ExportQueryRewrite = std::function<QString(const QString& jetSql)>;

// Called after each row read (the export's and the check's), with the rows so far, so that a
// window can show that the work goes on.
using ExportProgress = std::function<void(qint64 rows)>;

// Whether a file of an export's folder is what a workbook or table export cut short left:
// "<name>.xlsx.partial", "<name>.db.partial" (any case).
bool isExportLeftover(const QString& name);

// Streams the filtered rows of the kind's export query into the target, a header line first,
// and writes schema.ini into the target's own folder. The file appears only when it is
// complete: on any failure an existing file of that name stays as it was. Returns the number of
// rows written; cellsCut, when given, gets the number of values cut to a workbook cell's limit.
// Throws ExchangeError or jet::JetError.
qint64 runExport(jet::Database& db, CollectionKind kind, const ExportTarget& target,
                 const ExportQueryRewrite& rewrite, qint64* cellsCut = nullptr,
                 const ExportProgress& progress = {});

// How many characters of the lines the export would write the target cannot hold (they would
// come out as a substitute, or be cut from a Paradox field): 0 for a workbook, an ODBC source
// and for UTF-8 and Unicode. Reads the same rows as the export, writes nothing. Throws as
// runExport does.
qint64 unwritableCharacters(jet::Database& db, CollectionKind kind, const ExportTarget& target,
                            const ExportQueryRewrite& rewrite, const ExportProgress& progress = {});

} // namespace lexo::exchange

#pragma once

#include "ExportRun.h"

#include <QVariant>

#include <memory>

namespace lexo::exchange {

// Where the export's rows go, one format each. The file appears at the target path only at
// finish(); a sink dropped before leaves any file of that name as it was.
class ExportSink {
public:
    virtual ~ExportSink() = default;
    virtual void write(const QVariantList& values) = 0;
    virtual void finish() = 0;
    // How many values were cut to fit the format's limit of a cell.
    virtual qint64 cellsCut() const { return 0; }
};

// A workbook cell holds at most this many characters (code points).
inline constexpr qsizetype kWorkbookCellLimit = 32767;
// The text cut to the cell limit, never between the halves of a surrogate pair.
QString fittedToCell(const QString& text);

// Delimited text (also CSV) with the window's separator, character set and decimal symbol.
std::unique_ptr<ExportSink> makeTextSink(const ExportTarget& target);
// An Excel workbook (xlsx) with the one worksheet LexomantExportFile.
std::unique_ptr<ExportSink> makeWorkbookSink(const ExportTarget& target);
// The Paradox table LexomantExportFile.db in the chosen file's folder (pxlib): one text field
// of 255 characters per column, in code page 1252. A table of that name that the user did not
// choose to replace is left alone and the export fails.
std::unique_ptr<ExportSink> makeParadoxSink(const ExportTarget& target);
// The table LexomantExportFile in the ODBC data source the target names.
std::unique_ptr<ExportSink> makeOdbcSink(const ExportTarget& target);

} // namespace lexo::exchange

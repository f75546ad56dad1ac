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
};

// Delimited text (also CSV) with the window's separator, character set and decimal symbol.
std::unique_ptr<ExportSink> makeTextSink(const ExportTarget& target);
// An Excel workbook (xlsx) with the one worksheet LexomantExportFile.
std::unique_ptr<ExportSink> makeWorkbookSink(const ExportTarget& target);

} // namespace lexo::exchange

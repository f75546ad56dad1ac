#pragma once

#include "ImportRun.h"
#include "exchange/foreign/ForeignSource.h"

#include <QVariantList>

#include <vector>

namespace lexo::exchange {

// The fields of a new entry that come from the source, as the target preview shows them.
enum class PreviewField { Term, Meaning, Url, UrlName, UrlNote, Remark };

struct PreviewRow {
    qint64 sourceRow = 0; // counted from 1, so rows the run leaves out show as gaps
    QVariantList values;  // one per field
};

struct ImportPreview {
    std::vector<PreviewField> fields;
    std::vector<PreviewRow> rows;
};

// The first rows the run would store from `source` under `settings`, with the values it would
// write: rows it skips or asks about are left out, since either way they are not imported.
ImportPreview previewImport(const ForeignTable& source, const ImportRunSettings& settings, int limit);

} // namespace lexo::exchange

#pragma once

#include "filter/FilterContext.h"
#include "jet/Recordset.h"

#include <QString>

namespace lexo::jet {
class Database;
}

namespace lexo::browser {

enum class WordListOrder { ByTerm, ByDate };

// The word recordset of a browser window: the saved list query of the order, rewritten for
// the word browser (filter, letter, skip text, further collections) and opened through SQLTemp.
// Stands on its last row when it has rows, so its count is complete. Throws FilterError or
// JetError.
jet::Recordset openWordList(jet::Database& db, WordListOrder order, const filter::FilterContext& context);

// The count text of the window: " 123 " + the count label.
QString countText(qint64 count, const QString& label);

} // namespace lexo::browser

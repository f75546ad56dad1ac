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
// Throws FilterError or JetError.
struct WordList {
    jet::Recordset rows;
    qint64 count = 0;  // rows of every open collection that pass
    QString statement; // the rewritten text the rows were opened from
};
WordList openWordList(jet::Database& db, WordListOrder order, const filter::FilterContext& context);

// The same rows opened again from the rewritten text.
jet::Recordset reopenWordList(jet::Database& db, const QString& statement);

// The count text of the window: " 123 " + the count label.
QString countText(qint64 count, const QString& label);

} // namespace lexo::browser

#pragma once

#include "filter/FilterContext.h"
#include "jet/Recordset.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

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

// Where a row stands in the term order: its sort key (Null keys come first), the id breaking ties.
struct ListPosition {
    QString key;
    std::int32_t id = 0;
    bool nullKey = false;
};

// The word list in term order of the open collection alone, read by key: a page of main entries
// from a row on, the row after a row and the count are statements that start at their row
// through the sort key's indexes, where a walk of the list from its first row would read every
// sub-entry keyed before a letter. The rows and their order are those of openWordList, whose
// term order leaves ties to the id (the row id) as these statements do.
class KeyedWordList {
public:
    // Nothing when the list cannot be read so: date order, further collections, a saved list
    // query of another text.
    static std::optional<KeyedWordList> of(jet::Database& db, WordListOrder order,
                                           const filter::FilterContext& context);

    // The whole list, as openWordList opens it.
    const QString& statement() const { return statement_; }
    // Rows of the list: the letter group counted as its two sides less the rows of both.
    qint64 count() const;
    // The position of the row with that id; nothing when the list does not hold it.
    std::optional<ListPosition> positionOf(std::int32_t id) const;
    // The main entries (level 1) from a position on (from the first row without one), in list
    // order, each handed to take until it returns false.
    void readMainEntries(const std::optional<ListPosition>& from,
                         const std::function<bool(const jet::Recordset&)>& take) const;
    // The id of the first row after a position (of any level); nothing at the end of the list.
    std::optional<std::int32_t> rowAfter(const std::optional<ListPosition>& position) const;

private:
    KeyedWordList(jet::Database& db, QString listQuery, filter::FilterContext context);
    QString rewritten(const QString& rowCondition) const;
    jet::Recordset rowsFrom(const QString& rowCondition, const std::optional<ListPosition>& position,
                            bool including) const;
    qint64 countOf(filter::LetterGroupPart part) const;

    jet::Database* db_;
    QString listQuery_; // the saved query, its ties broken by the id
    filter::FilterContext context_;
    QString statement_;
};

// The count text of the window: " 123 " + the count label.
QString countText(qint64 count, const QString& label);

} // namespace lexo::browser

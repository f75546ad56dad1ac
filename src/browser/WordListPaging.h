#pragma once

#include "LetterSet.h"
#include "WordLines.h"
#include "WordListSource.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace lexo::jet {
class Recordset;
}

namespace lexo::browser {

// What the window shows after a page build.
struct PageButtons {
    bool previousEnabled = false;
    bool nextEnabled = false;
};

// The paging state of one word list and the build of one page from the window's word
// recordset (rows of Woerterbuch in list order, sub-entries included).
class WordListPaging {
public:
    // The page size as the filter dialog's box holds it ("50"); the state starts at page 1.
    void reset(const QString& pageSizeText);

    // Builds the page at the current state into lines (replacing them). startSetting is the
    // filter dialog's start text ("---" or a row count counted from the end). The recordset
    // is left on the row after the last one read.
    PageButtons buildPage(jet::Recordset& rs, const LetterSet& letters, const QString& startSetting,
                          WordLines& lines);

    // The same build from the list read by key; nextRow is set to the row the walk stands on
    // after the page (nothing at the list's end).
    PageButtons buildPage(const KeyedWordList& list, const LetterSet& letters, WordLines& lines,
                          std::optional<std::int32_t>& nextRow);

    // The next page starts at the recordset's current row; its first id is remembered so the
    // previous-page button can come back. False when the recordset is at its end.
    bool prepareNextPage(jet::Recordset& rs, const WordLines& shown);
    // The same at the row nextRow (nothing: the end).
    bool prepareNextPage(std::optional<std::int32_t> nextRow, const WordLines& shown);
    // Steps back to the page before; false (state unchanged) on the first page.
    bool preparePreviousPage();

    // The positioning steps of a jump: the page starts at the main entry of the row the
    // recordset stands on. mainIdOfSubEntry gives a sub-entry's main entry id.
    void positionAt(jet::Recordset& rs, const WordLines& shown, std::int32_t startId);

    // "<caption>\r\n 1 - 50": the numbers of a full page.
    QString rangeText(const QString& caption) const;

    int pageRows() const { return pageRows_; }
    std::int32_t pageNo() const { return pageNo_; }
    std::int32_t pageOffset() const { return pageOffset_; }
    std::int32_t pageStartId() const { return pageStartId_; }

private:
    void rememberPageStart(std::int32_t page, std::int32_t id);

    int pageRows_ = 51;
    std::int32_t pageNo_ = 1;
    std::int32_t pageOffset_ = 0;
    std::int32_t pageStartId_ = 0;
    std::vector<std::int32_t> pageStartIds_ = std::vector<std::int32_t>(501, 0);
};

// The id column a list row is read by (the id is selected twice).
inline constexpr const char* kListIdColumn = "woerterbuch.id_woerterbuch";

// The list line a row of the word recordset gives.
WordLine wordLineFromRow(const jet::Recordset& rs);

} // namespace lexo::browser

#include "EntrySearch.h"

#include "SearchQueries.h"

#include "jet/Database.h"
#include "jet/TextIndex.h"

#include "shell/LogError.h"

namespace lexo::search {

EntrySearch::EntrySearch(std::vector<OpenCollection> collections, CollectionKind kind)
    : collections_(std::move(collections)), kind_(kind) {}

void readHits(jet::Database& db, const QString& sql, const jet::Params& params, int collection, int limit,
              HitPage& page) {
    jet::Recordset rs = db.openRecordset(sql, jet::RecordsetType::ForwardOnly, params);
    const bool withFound = rs.hasField(QStringLiteral("Fund"));
    for (; !rs.eof(); rs.moveNext()) {
        if (static_cast<int>(page.hits.size()) >= limit) {
            page.more = true;
            return;
        }
        EntryHit hit;
        hit.id = rs.value(QStringLiteral("ID_Woerterbuch")).toInt();
        hit.term = rs.value(QStringLiteral("Begriff")).toString();
        hit.found = withFound ? rs.value(QStringLiteral("Fund")).toString() : hit.term;
        hit.databaseName = rs.value(QStringLiteral("DatabaseName")).toString();
        hit.collection = collection;
        page.hits.push_back(std::move(hit));
    }
}

namespace {

// Changes taken into the index before a search: few enough to cost the search nothing to speak
// of. Up to the second number the waiting changes are read beside the index; beyond it (after a
// bulk rebuild, until the next open takes them in) reading every row is quicker.
constexpr qint64 kFoldBeforeSearch = 200;
constexpr qint64 kReadBesideIndex = 50000;
const QString kSource = QStringLiteral("frmSearch");
// Entries the key-order walk reads before the search looks through the index or every row: a
// text found in many rows fills the screen well inside it, one found in few rows costs it once.
// An entry has about four examples, so an example field's walk reads a quarter of them.
constexpr qint64 kWalkBudget = 4000;

qint64 walkBudget(SearchField field, CollectionKind kind) {
    return searchedColumn(field, kind).table == QLatin1String("WortBedBsp") ? kWalkBudget / 4 : kWalkBudget;
}

// Rows the index may name for the text for the search to read them all and sort them, without
// a walk: a rare text, or one found nowhere, is then one short index query.
constexpr qint64 kFewIndexRows = 200;

// Rows the runs of a two-character text may name for the search to read them through the
// index; a text found in more rows is quicker to find by reading every row.
constexpr qint64 kShortTextIndexRows = 20000;

// The index query for the text on the searched column: a text of three characters or more
// makes its own, one of two is looked up among the runs the index holds, up to shortRows rows
// in all. Nullopt where the index does not serve the search.
std::optional<QString> indexQuery(jet::Database& db, const SearchedColumn& searched, const QString& text,
                                  qint64 shortRows = kShortTextIndexRows) {
    if (!db.usesTextIndexes())
        return std::nullopt;
    if (std::optional<QString> query = jet::textMatchQuery(text))
        return query;
    return db.shortTextMatchQuery(searched.table, searched.column, text, shortRows);
}

// Runs a field search through the field's index where the text and the file allow it, else by
// reading every row. An index that fails is given up for the connection (and rebuilt at the
// next open for writing), and the same search reads every row; what it found is the same.
template <typename Read>
void throughIndex(jet::Database& db, const SearchedColumn& searched, const QString& text, const Read& read) {
    const QString pattern = containsPattern(text);
    if (db.usesTextIndexes()) {
        try {
            qint64 waiting = db.pendingTextChanges();
            if (waiting > 0 && waiting <= kFoldBeforeSearch)
                waiting = db.foldTextChanges();
            const std::optional<QString> query =
                waiting <= kReadBesideIndex ? indexQuery(db, searched, text) : std::nullopt;
            if (query) {
                read(RowSource::TextIndex,
                     jet::Params{{QStringLiteral("pPattern"), pattern}, {QStringLiteral("pQuery"), *query}});
                return;
            }
        } catch (const jet::JetError& e) {
            if (e.code() == jet::ErrorCode::Interrupted)
                throw;
            shell::writeErrorLogLine(e.number(), e.message(), kSource);
            db.stopUsingTextIndexes();
        }
    }
    read(RowSource::Scan, jet::Params{{QStringLiteral("pPattern"), pattern}});
}

// Whether the field's index names few rows for the text, so that reading them through the
// index is quicker than a walk. False whenever the index would not serve the search.
bool fewInIndex(jet::Database& db, const SearchedColumn& searched, const QString& text) {
    if (!db.usesTextIndexes())
        return false;
    try {
        if (db.pendingTextChanges() > kFoldBeforeSearch)
            return false;
        // Runs that name more rows than that already tell that the walk is the quicker.
        const std::optional<QString> query = indexQuery(db, searched, text, kFewIndexRows);
        if (!query)
            return false;
        const std::optional<qint64> rows =
            db.textIndexRows(searched.table, searched.column, *query, kFewIndexRows + 1);
        return rows && *rows <= kFewIndexRows;
    } catch (const jet::JetError& e) {
        if (e.code() == jet::ErrorCode::Interrupted)
            throw;
        return false; // the search through the index meets the fault again and gives the index up
    }
}

// Reads the search's first rows by walking the entries in key order, up to a budget of entries;
// true when that settles the collection's part of the page (the page is full, or the walk saw
// every entry). Entries without a sort key would come first and lie outside the walk: none.
bool walkInKeyOrder(const OpenCollection& c, SearchField field, CollectionKind kind, const QString& text,
                    int top, int limit, HitPage& page) {
    if (c.db->scalar(QStringLiteral("SELECT Count(*) FROM Woerterbuch WHERE SortBegriff Is Null"))
            .toLongLong() > 0)
        return false;
    const std::optional<QVariant> end = c.db->valueAtPlace(
        QStringLiteral("Woerterbuch"), QStringLiteral("SortBegriff"), walkBudget(field, kind));
    jet::Params params{{QStringLiteral("pPattern"), containsPattern(text)}};
    if (end)
        params.set(QStringLiteral("pEnd"), *end);
    readHits(*c.db, fieldWalkSql(field, kind, top, end ? WalkEnd::Bounded : WalkEnd::Open), params, c.index,
             limit, page);
    return page.more || !end;
}

} // namespace

HitPage EntrySearch::find(SearchField field, const QString& text, int limit) const {
    HitPage page;
    if (text.isEmpty())
        return page;
    const SearchedColumn searched = searchedColumn(field, kind_);
    for (const OpenCollection& c : collections_) {
        // One row beyond what is still missing tells whether more follow.
        const int top = limit - static_cast<int>(page.hits.size()) + 1;
        const std::size_t before = page.hits.size();
        if (!fewInIndex(*c.db, searched, text) && walkInKeyOrder(c, field, kind_, text, top, limit, page)) {
            if (page.more)
                break;
            continue;
        }
        page.hits.resize(before);
        page.more = false;
        throughIndex(*c.db, searched, text, [&](RowSource source, const jet::Params& params) {
            page.hits.resize(before);
            page.more = false;
            readHits(*c.db, fieldSearchSql(field, kind_, top, source), params, c.index, limit, page);
        });
        if (page.more)
            break;
    }
    return page;
}

qint64 EntrySearch::count(SearchField field, const QString& text) const {
    if (text.isEmpty())
        return 0;
    qint64 total = 0;
    const SearchedColumn searched = searchedColumn(field, kind_);
    for (const OpenCollection& c : collections_)
        throughIndex(*c.db, searched, text, [&](RowSource source, const jet::Params& params) {
            total += c.db->scalar(fieldCountSql(field, kind_, source), params).toLongLong();
        });
    return total;
}

struct EntrySearch::GoToQuery {
    QString rows;
    QString count;
    jet::Params params;
};

// Bounds where the collation gives them, so that the sort-key index does the narrowing.
EntrySearch::GoToQuery EntrySearch::goToQuery(std::size_t collection, const QString& prefix) const {
    if (prefix.isEmpty())
        return {goToAllSql(), goToAllCountSql(), {}};
    const QString pattern = prefixPattern(prefix);
    if (const auto range = collections_[collection].db->prefixRange(prefix))
        return {goToSql(KeyBounds::Range), goToCountSql(KeyBounds::Range),
                jet::Params{{QStringLiteral("pLow"), range->low},
                            {QStringLiteral("pHigh"), range->high},
                            {QStringLiteral("pPattern"), pattern}}};
    return {goToSql(KeyBounds::None), goToCountSql(KeyBounds::None),
            jet::Params{{QStringLiteral("pPattern"), pattern}}};
}

HitPage EntrySearch::goTo(const QString& prefix, int limit) const {
    HitPage page;
    for (std::size_t i = 0; i < collections_.size(); ++i) {
        const GoToQuery q = goToQuery(i, prefix);
        readHits(*collections_[i].db, q.rows, q.params, collections_[i].index, limit, page);
        if (page.more)
            break;
    }
    return page;
}

qint64 EntrySearch::goToCount(const QString& prefix) const {
    qint64 total = 0;
    for (std::size_t i = 0; i < collections_.size(); ++i) {
        const GoToQuery q = goToQuery(i, prefix);
        total += collections_[i].db->scalar(q.count, q.params).toLongLong();
    }
    return total;
}

} // namespace lexo::search

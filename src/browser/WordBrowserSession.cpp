#include "WordBrowserSession.h"

#include "CurrentEntryReader.h"

#include "filter/QueryRewriter.h"
#include "filter/ShellFilterContext.h"
#include "filter/SqlTemp.h"
#include "filter/SqlText.h"
#include "jet/Database.h"
#include "jet/JetError.h"
#include "shell/EscapeSQLText.h"
#include "shell/Shared.h"

namespace lexo::browser {

WordBrowserSession::WordBrowserSession(shell::Shared& shared) : g_(shared) {}

filter::FilterContext WordBrowserSession::contextFor(const ListRequest& request) const {
    filter::FilterContext context =
        filter::filterContextFrom(g_, filter::CallerWindow::Woerter, request.filter);
    context.skipText = request.skipText;
    return context;
}

LetterSet WordBrowserSession::letters() const {
    return LetterSet{g_.gFilterBuchstabe1,
                     {g_.gFilterBuchstabe2, g_.gFilterBuchstabe3, g_.gFilterBuchstabe4, g_.gFilterBuchstabe5,
                      g_.gFilterBuchstabe6}};
}

PageButtons WordBrowserSession::build() {
    if (count_ == 0) {
        lines_.clear();
        return {};
    }
    return paging_.buildPage(words_, letters(), startSetting_, lines_);
}

bool WordBrowserSession::openKeyed(const filter::FilterContext& context) {
    keyed_.reset();
    // A start setting counts from the list's end: the walk reads it.
    if (startSetting_.compare(QStringLiteral("---"), Qt::CaseInsensitive) != 0)
        return false;
    keyed_ =
        KeyedWordList::of(*g_.gDB, g_.gSortByDate ? WordListOrder::ByDate : WordListOrder::ByTerm, context);
    if (!keyed_)
        return false;
    words_ = jet::Recordset();
    statement_ = keyed_->statement();
    count_ = keyed_->count();
    return true;
}

PageButtons WordBrowserSession::buildKeyed() {
    if (count_ == 0 || !keyed_) {
        lines_.clear();
        resumeId_.reset();
        return {};
    }
    return paging_.buildPage(*keyed_, letters(), lines_, resumeId_);
}

void WordBrowserSession::handOverKeyed() {
    g_.gWordRS = filter::openThroughSqlTempOnUse(
        *g_.gDB, statement_,
        resumeId_ ? QStringLiteral("woerterbuch.ID_Woerterbuch =") + idText(*resumeId_) : QString());
}

void WordBrowserSession::leaveWalk() {
    if (!keyed_ || !words_.isOpen())
        return;
    resumeId_.reset();
    if (!words_.eof())
        resumeId_ = static_cast<std::int32_t>(words_.value(QString::fromLatin1(kListIdColumn)).toLongLong());
    words_ = jet::Recordset();
}

void WordBrowserSession::placeKeyedAfterLastLine() {
    resumeId_.reset();
    if (count_ == 0 || !keyed_)
        return;
    for (int i = lines_.size() - 1; i >= 0; --i) {
        const WordLine& line = lines_.at(i);
        if (line.id != line.mainId)
            continue;
        if (const auto position = keyed_->positionOf(line.id)) {
            resumeId_ = keyed_->rowAfter(position);
            return;
        }
    }
    resumeId_ = keyed_->rowAfter(std::nullopt);
}

PageButtons WordBrowserSession::formInit(const ListRequest& request) {
    paging_.reset(request.filter.pageSize);
    startSetting_ = request.filter.startRecord;
    request_ = request;
    lines_.clear();
    if (openKeyed(contextFor(request))) {
        const PageButtons buttons = buildKeyed();
        if (!lines_.empty())
            lines_.setCurrent(0);
        handOverKeyed();
        return buttons;
    }
    WordList list = openWordList(*g_.gDB, g_.gSortByDate ? WordListOrder::ByDate : WordListOrder::ByTerm,
                                 contextFor(request));
    words_ = std::move(list.rows);
    statement_ = list.statement;
    count_ = list.count;
    const PageButtons buttons = build();
    if (!lines_.empty())
        lines_.setCurrent(0);
    handOverList();
    return buttons;
}

void WordBrowserSession::handOverList() {
    resumeId_.reset();
    if (!words_.eof())
        resumeId_ = static_cast<std::int32_t>(words_.value(QString::fromLatin1(kListIdColumn)).toLongLong());
    g_.gWordRS = std::move(words_);
    words_ = jet::Recordset();
}

bool WordBrowserSession::shareListAt(std::int32_t id) {
    if (statement_.isEmpty())
        return false;
    // gWordRS may stand past the page or belong to another browser window.
    g_.gWordRS = filter::openThroughSqlTempOnUse(*g_.gDB, statement_,
                                                 QStringLiteral("woerterbuch.id_woerterbuch =") + idText(id));
    return !g_.gWordRS.eof();
}

jet::Recordset& WordBrowserSession::ownList() {
    if (words_.isOpen() || statement_.isEmpty())
        return words_;
    words_ = reopenWordList(*g_.gDB, statement_);
    if (words_.bof() && words_.eof())
        return words_;
    if (resumeId_) {
        words_.findFirst(QStringLiteral("woerterbuch.ID_Woerterbuch =") + idText(*resumeId_));
        if (!words_.noMatch())
            return words_;
    }
    // Handed over at the end of the rows (or the row is gone): the next page has nothing left.
    words_.moveLast();
    words_.moveNext();
    return words_;
}

PageButtons WordBrowserSession::nextPage() {
    if (keyed_) {
        leaveWalk();
        if (!paging_.prepareNextPage(resumeId_, lines_))
            return {paging_.pageNo() > 1, false};
        PageButtons buttons = buildKeyed();
        buttons.previousEnabled = true;
        return buttons;
    }
    ownList();
    if (!words_.isOpen() || !paging_.prepareNextPage(words_, lines_))
        return {paging_.pageNo() > 1, false};
    PageButtons buttons = build();
    buttons.previousEnabled = true;
    return buttons;
}

PageButtons WordBrowserSession::previousPage() {
    if (keyed_) {
        leaveWalk();
        if (!paging_.preparePreviousPage())
            return {false, true};
        PageButtons buttons = buildKeyed();
        buttons.nextEnabled = true;
        return buttons;
    }
    ownList();
    if (!words_.isOpen() || !paging_.preparePreviousPage())
        return {false, true};
    PageButtons buttons = build();
    buttons.nextEnabled = true;
    return buttons;
}

jet::Database& WordBrowserSession::databaseOf(const WordLine& line) const {
    for (const auto& db : g_.gDBs)
        if (db && line.file.compare(db->path(), Qt::CaseInsensitive) == 0)
            return *db;
    return *g_.gDB;
}

jet::Database& WordBrowserSession::currentDatabase() const {
    const WordLine* line = lines_.currentLine();
    return line ? databaseOf(*line) : *g_.gDB;
}

Selection WordBrowserSession::select(int index) {
    Selection result;
    lines_.setCurrent(index);
    const WordLine* line = lines_.currentLine();
    if (!line)
        return result;
    // The connection stays open; what the old reopen also did, the companion folder, is kept.
    if (!g_.gReopenDB && g_.gDBPath.size() > 4)
        g_.gMediaFolder = g_.gDBPath.left(g_.gDBPath.size() - 4) + QLatin1Char('/');
    g_.gShownWortID = line->id;
    g_.gShownWortID1 = line->mainId;
    jet::Database& db = databaseOf(*line);
    entry_ = CurrentEntry{};
    entry_ = readCurrentEntry(db, line->id);
    result.shown = true;
    if (isExpandableLine(line->text)) {
        g_.gWortID = line->id;
        result.expansion = expandSubEntries(db, lines_, index);
    }
    line = lines_.currentLine();
    result.subEntry = line->id != line->mainId;
    g_.gReopenDB = false;
    return result;
}

// The list holds only entries of the open collection and the further ones it reads; a term
// none of their entries has is not there, and the index on the term says so at once.
bool WordBrowserSession::termIsInCollections(const QString& text) const {
    const jet::Params term{{QStringLiteral("pBegriff"), text}};
    const QString find = QStringLiteral(
        "PARAMETERS pBegriff Text; SELECT TOP 1 ID_Woerterbuch FROM Woerterbuch%1 WHERE Begriff = pBegriff");
    if (!g_.gDB->scalar(find.arg(QString()), term).isNull())
        return true;
    for (const QString& path : contextFor(request_).furtherCollections) {
        if (!g_.gDB->scalar(find.arg(QLatin1String(" IN ") + filter::sqlTextLiteral(path)), term).isNull())
            return true;
    }
    return false;
}

bool WordBrowserSession::lookUpTerm(const QString& text) {
    if (count_ == 0 || !termIsInCollections(text))
        return false;
    ownList();
    if (!words_.isOpen())
        return false;
    words_.findFirst(QStringLiteral("begriff = '") + shell::EscapeSQLText(text) + QLatin1Char('\''));
    if (words_.noMatch())
        return false;
    g_.gCurrentDBName = words_.value(QStringLiteral("DATABASENAME")).toString();
    std::int32_t start = words_.value(QStringLiteral("ID_Woerterbuch1")).toInt();
    paging_.positionAt(words_, lines_, start);
    build();
    if (!lines_.empty())
        lines_.setCurrent(0);
    leaveWalk();
    return true;
}

void WordBrowserSession::openEntry(std::int32_t id, const filter::FilterContext& context) {
    keyed_.reset();
    const QString sql =
        QStringLiteral("select id_woerterbuch, woerterbuch.* from woerterbuch where id_woerterbuch = ") +
        idText(id);
    statement_ = filter::rewriteQuery(sql, context).statement;
    words_ = filter::openThroughSqlTemp(*g_.gDB, statement_);
    count_ = words_.eof() ? 0 : 1;
}

std::optional<bool> WordBrowserSession::jumpTargetIsSubEntry(std::int32_t id, const ListRequest& request) {
    request_ = request;
    openEntry(id, contextFor(request));
    if (words_.eof())
        return std::nullopt;
    words_.findFirst(QStringLiteral("woerterbuch.id_woerterbuch = ") + idText(id));
    if (words_.noMatch())
        return std::nullopt;
    // Compared as text, as the rows of a further collection may carry the id in either type.
    return words_.value(QStringLiteral("woerterbuch.id_woerterbuch")).toString() !=
           words_.value(QStringLiteral("id_woerterbuch1")).toString();
}

bool WordBrowserSession::jumpFinds(std::int32_t id, const ListRequest& request) {
    const filter::FilterContext context = contextFor(request);
    openEntry(id, context);
    if (words_.eof())
        return false;
    if (words_.value(QStringLiteral("Ebene")).toInt() != 2)
        return true;
    openEntry(words_.value(QStringLiteral("ID_Woerterbuch1")).toInt(), context);
    return !words_.eof();
}

bool WordBrowserSession::entryExists(std::int32_t id) const {
    const jet::Params key{{QStringLiteral("pId"), id}};
    const QString find = QStringLiteral(
        "PARAMETERS pId Long; SELECT TOP 1 ID_Woerterbuch FROM Woerterbuch%1 WHERE ID_Woerterbuch = pId");
    if (!g_.gDB->scalar(find.arg(QString()), key).isNull())
        return true;
    for (const QString& path : contextFor(request_).furtherCollections)
        if (!g_.gDB->scalar(find.arg(QLatin1String(" IN ") + filter::sqlTextLiteral(path)), key).isNull())
            return true;
    return false;
}

std::optional<PageButtons> WordBrowserSession::jumpTo(std::int32_t id, const ListRequest& request) {
    const filter::FilterContext context = contextFor(request);
    request_ = request;
    auto open = [&](std::int32_t target) { openEntry(target, context); };
    // A target the query does not return (deleted, or outside the filter) has no row to read:
    // an error for the log, not a reason to offer a new entry.
    auto noRow = [](std::int32_t target) {
        return jet::JetError(jet::ErrorCode::NoCurrentRecord,
                             QStringLiteral("The entry %1 to jump to does not exist.").arg(target));
    };
    open(id);
    if (words_.eof())
        throw noRow(id);
    if (words_.value(QStringLiteral("Ebene")).toInt() == 2) {
        id = words_.value(QStringLiteral("ID_Woerterbuch1")).toInt();
        open(id);
        if (words_.eof())
            throw noRow(id);
    }
    g_.gWortID = id;
    words_.findFirst(QStringLiteral("woerterbuch.id_woerterbuch = ") + idText(id));
    if (words_.noMatch())
        return std::nullopt;
    words_.moveLast();
    count_ = words_.recordCount();
    words_.findFirst(QStringLiteral("woerterbuch.id_woerterbuch = ") + idText(id));
    g_.gCurrentDBName = words_.value(QStringLiteral("DATABASENAME")).toString();
    paging_.positionAt(words_, lines_, id);
    const PageButtons buttons = build();
    if (!lines_.empty())
        lines_.setCurrent(0);
    handOverList();
    return buttons;
}

shell::DeleteRefusal WordBrowserSession::deleteCurrent() {
    const WordLine* line = lines_.currentLine();
    if (!line)
        return shell::DeleteRefusal::NotFound;
    jet::Database& db = databaseOf(*line);
    // The line's file was resolved to the collection that holds it; the delete acts there.
    return shell::deleteEntry(db, deletionTargetOf(*line), QString());
}

void WordBrowserSession::removeCurrentLine() {
    lines_.removeAt(lines_.current());
    entry_ = CurrentEntry{};
    if (count_ > 0)
        --count_;
}

void WordBrowserSession::reloadList() {
    if (openKeyed(contextFor(request_))) {
        placeKeyedAfterLastLine();
        handOverKeyed();
        return;
    }
    WordList list = openWordList(*g_.gDB, g_.gSortByDate ? WordListOrder::ByDate : WordListOrder::ByTerm,
                                 contextFor(request_));
    words_ = std::move(list.rows);
    statement_ = list.statement;
    count_ = list.count;
    placeAfterLastLine();
    handOverList();
}

void WordBrowserSession::placeAfterLastLine() {
    if (count_ == 0 || (words_.eof() && words_.bof()))
        return;
    // Only main entries are read from the recordset; expanded sub-entry lines are not.
    for (int i = lines_.size() - 1; i >= 0; --i) {
        const WordLine& line = lines_.at(i);
        if (line.id != line.mainId)
            continue;
        words_.findFirst(QStringLiteral("woerterbuch.ID_Woerterbuch =") + idText(line.id));
        if (words_.noMatch())
            continue;
        words_.moveNext();
        return;
    }
    words_.moveFirst();
}

void WordBrowserSession::insertSavedMainEntry(const QString& savedTerm, std::int32_t id) {
    lines_.insert(0, WordLine{undoubledQuotes(savedTerm), id, id, g_.gDBPath});
    lines_.setCurrent(0);
}

void WordBrowserSession::insertSavedSubEntry(const QString& savedTerm, std::int32_t id,
                                             std::int32_t parentId) {
    int p = lines_.current();
    if (p + 1 < lines_.size())
        ++p;
    lines_.insert(p + 1, WordLine{undoubledQuotes(savedTerm), id, parentId, g_.gDBPath});
    lines_.setCurrent(p + 1);
}

void WordBrowserSession::rewriteEditedLine(const QString& savedTerm) {
    const int i = lines_.current();
    if (i >= 0)
        lines_.setText(i, editedLineText(lines_.at(i).text, savedTerm));
}

} // namespace lexo::browser

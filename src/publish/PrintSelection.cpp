#include "PrintSelection.h"

#include "CollectionSource.h"

#include "database/SavedQueries.h"
#include "filter/QueryRewriter.h"
#include "jet/Database.h"

#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace lexo::publish {

namespace {

QString rewritten(const SelectionRequest& request, const QString& sql) {
    return request.rewrite ? request.rewrite(sql) : sql;
}

bool sameEntry(const PrintRow& a, const PrintRow& b) {
    return a.id == b.id && a.dbName == b.dbName;
}

void readSubEntriesInto(SubEntryMap& map, jet::Database& db, const QString& statement,
                        const jet::Params& params = {}) {
    jet::Recordset rs = db.openRecordset(statement, jet::RecordsetType::ForwardOnly, params);
    EntryRows current;
    const PrintColumns columns = PrintColumns::of(rs);
    auto flush = [&] {
        if (!current.empty())
            map[{current.front().dbName, current.front().id1}].push_back(std::move(current));
        current.clear();
    };
    for (; !rs.eof(); rs.moveNext()) {
        PrintRow row = readPrintRow(rs, columns);
        if (!current.empty() && !sameEntry(current.front(), row))
            flush();
        current.push_back(std::move(row));
    }
    flush();
}

SubEntryMap readSubEntries(jet::Database& db, const QString& statement) {
    SubEntryMap map;
    readSubEntriesInto(map, db, statement);
    return map;
}

// The main entries of the range of entries the condition (on Woerterbuch.SortBegriff) keeps.
// The selection keeps only main entries anyway; saying so inside the grouped view spares it
// joining and grouping the range's sub-entries.
QString mainEntriesOfRange(const QString& condition) {
    return QLatin1Char('(') + condition +
           QStringLiteral(") AND Woerterbuch.ID_Woerterbuch = Woerterbuch.ID_Woerterbuch1");
}

// The sub-entries whose parent lies in the range of entries the condition keeps. The parents
// themselves answer the same look-up (a main entry is its own group) and are left out here,
// as the sub-entry selection leaves them out after grouping.
QString subEntriesOfRange(const QString& condition) {
    QString parents = condition;
    parents.replace(QStringLiteral("Woerterbuch.SortBegriff"), QStringLiteral("Parents.SortBegriff"));
    return QStringLiteral("Woerterbuch.ID_Woerterbuch1 IN (SELECT Parents.ID_Woerterbuch FROM Woerterbuch AS "
                          "Parents WHERE ") +
           parents + QStringLiteral(") AND Woerterbuch.ID_Woerterbuch <> Woerterbuch.ID_Woerterbuch1");
}

// The text as the rewriting without a filter writes it again: its names in upper case, its
// blanks closed up.
QString plainText(const QString& sql) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return QString(sql).replace(blanks, QStringLiteral(" ")).trimmed().toUpper();
}

} // namespace

namespace {

// The text as the rewriting writes it when the filter's list of entries is all it adds.
QString withFilterList(const QString& text) {
    filter::FilterContext context;
    context.caller = filter::CallerWindow::Print;
    context.filter.setChecked(filter::FilterCheck::Remark, true); // any criterion: the list is read
    return filter::rewriteQuery(text, context).statement;
}

} // namespace

SelectionJoin selectionJoin(jet::Database& db, const SelectionRequest& request) {
    if (request.singleEntry)
        return SelectionJoin::None;
    // The statements RangeSelection stands for, as the program writes them, and no filter or
    // further collection that rewrites the two it opens.
    struct Statement {
        QString name;
        bool opened;
    };
    static const Statement kStatements[] = {{QStringLiteral("ExportView1"), false},
                                            {QStringLiteral("ExportinDBViewAlleInformationen"), false},
                                            {QStringLiteral("PrintBegriffeErsteEbene"), true},
                                            {QStringLiteral("PrintBegriffeFolgeEbenen"), true}};
    const auto& catalogue = database::savedQueryCatalogue();
    std::optional<SelectionJoin> join;
    for (const Statement& s : kStatements) {
        const QString text = db.queryDefText(s.name);
        const auto own = std::find_if(catalogue.begin(), catalogue.end(),
                                      [&s](const database::SavedQuery& q) { return q.name == s.name; });
        if (own == catalogue.end() || own->text != text)
            return SelectionJoin::None;
        if (!s.opened)
            continue;
        // A filter keeps the main entries in its list, and their sub-entries with them.
        const QString asRewritten = plainText(rewritten(request, text));
        const SelectionJoin here = asRewritten == plainText(text) ? SelectionJoin::All
                                   : asRewritten == plainText(withFilterList(text))
                                       ? SelectionJoin::FilterList
                                       : SelectionJoin::None;
        if (here == SelectionJoin::None || (join && *join != here))
            return SelectionJoin::None;
        join = here;
    }
    return join.value_or(SelectionJoin::None);
}

bool joinsByRange(jet::Database& db, const SelectionRequest& request) {
    return selectionJoin(db, request) != SelectionJoin::None;
}

PrintSelection PrintSelectbyLetter(jet::Database& db, const SelectionRequest& request, RelatedRows* related) {
    PrintSelection s;
    if (const SelectionJoin join = selectionJoin(db, request); join != SelectionJoin::None) {
        using Reads = RangeSelection::Reads;
        const Reads reads = !request.readSubEntries ? Reads::Entries
                            : request.anySubEntries ? Reads::WithSubEntries
                                                    : Reads::EntriesAndRows;
        if (reads == Reads::WithSubEntries)
            s.rangeSubEntries = std::make_shared<SubEntryMap>();
        s.mainRows =
            MainRows(std::make_unique<RangeSelection>(db, reads, request.entriesPerRange, s.rangeSubEntries,
                                                      related, join == SelectionJoin::FilterList));
        return s;
    }
    const QString sub = rewritten(request, db.queryDefText(QStringLiteral("PrintBegriffeFolgeEbenen")));
    if (sub.isEmpty())
        throw jet::JetError(jet::ErrorCode::SyntaxError,
                            QStringLiteral("The sub-entry selection cannot be filtered"));
    if (request.singleEntry) {
        s.mainRows = db.openRecordset(db.queryDefText(QStringLiteral("PrintEinzelBegriffErsteEbeneParam")),
                                      jet::RecordsetType::ForwardOnly,
                                      jet::Params{{QStringLiteral("lWordID"), request.shownEntryId}});
    } else {
        const QString main = rewritten(request, db.queryDefText(QStringLiteral("PrintBegriffeErsteEbene")));
        if (main.isEmpty())
            throw jet::JetError(jet::ErrorCode::SyntaxError,
                                QStringLiteral("The print selection cannot be filtered"));
        // One collection is read range of entries by range; the union over further collections
        // (their entries merged by sort key) in one statement.
        static const QRegularExpression unionWord(QStringLiteral("\\bUNION\\b"),
                                                  QRegularExpression::CaseInsensitiveOption);
        const QString probe = QStringLiteral("Woerterbuch.SortBegriff Is Null");
        if (!unionWord.match(main).hasMatch() &&
            !database::entryRangeOf(db, main, mainEntriesOfRange(probe)).isEmpty() &&
            (!request.anySubEntries ||
             !database::entryRangeOf(db, sub, subEntriesOfRange(probe)).isEmpty())) {
            auto ranges = std::make_unique<database::SortKeyRanges>(
                db,
                [&db, main](const QString& condition) {
                    return database::entryRangeOf(db, main, mainEntriesOfRange(condition));
                },
                request.entriesPerRange);
            if (request.anySubEntries && request.readSubEntries) {
                s.rangeSubEntries = std::make_shared<SubEntryMap>();
                ranges->setOnOpen([&db, sub, target = s.rangeSubEntries, r = ranges.get()] {
                    readSubEntriesInto(*target, db,
                                       database::entryRangeOf(db, sub, subEntriesOfRange(r->condition())),
                                       r->params());
                });
            }
            s.mainRows = MainRows(database::RangedRows(std::move(ranges)));
            return s;
        }
        s.mainRows = db.openRecordset(main, jet::RecordsetType::ForwardOnly);
    }
    if (request.anySubEntries && request.readSubEntries)
        s.subEntries = readSubEntries(db, sub);
    return s;
}

PrintSelection selectRunRows(jet::Database& db, const SelectionRequest& request,
                             CollectionSource& collections) {
    SelectionRequest runRequest = request;
    runRequest.anySubEntries = request.singleEntry || collections.anySubEntries();
    // One entry asks its own rows; a run over many reads each related table once, or each
    // range's related rows with the range.
    if (joinsByRange(db, runRequest)) {
        collections.setRelatedReads(RelatedReads::ByRange);
        return PrintSelectbyLetter(db, runRequest, &collections.relatedRows(QString()));
    }
    PrintSelection selection = PrintSelectbyLetter(db, runRequest);
    collections.setRelatedReads(request.singleEntry ? RelatedReads::PerEntry : RelatedReads::WholeTables);
    return selection;
}

void PrintSelection::gatherSubEntries() {
    if (!rangeSubEntries)
        return;
    for (auto& [key, entries] : *rangeSubEntries) {
        std::vector<EntryRows>& into = subEntries[key];
        for (EntryRows& e : entries)
            into.push_back(std::move(e));
    }
    rangeSubEntries->clear();
}

bool LetterSkip::passes(const QString& term) const {
    if (letter.isEmpty())
        return true;
    const QString upper = term.toUpper();
    if (upper.startsWith(letter.toUpper()))
        return true;
    for (const QString& e : equivalents) {
        if (!e.trimmed().isEmpty() && upper.startsWith(e.toUpper()))
            return true;
    }
    return false;
}

EntryWalker::EntryWalker(MainRows& rows, LetterSkip skip) : rows_(&rows), skip_(std::move(skip)) {
    if (!rows_->byEntry())
        advance();
}

PrintRow MainRows::take() {
    if (!columns_)
        columns_ = PrintColumns::of(statement_.current());
    PrintRow row = readPrintRow(statement_.current(), *columns_);
    statement_.moveNext();
    return row;
}

void EntryWalker::advance() {
    pending_.reset();
    while (!rows_->eof()) {
        PrintRow row = rows_->take();
        if (skip_.passes(row.begriff.value_or(QString()))) {
            pending_ = std::move(row);
            return;
        }
    }
}

EntryRows EntryWalker::next() {
    // An entry's rows share its term.
    while (rows_->byEntry() && !rows_->eof()) {
        EntryRows entry = rows_->takeEntry();
        if (skip_.passes(entry.front().begriff.value_or(QString())))
            return entry;
    }
    EntryRows entry;
    while (pending_) {
        if (!entry.empty() && !sameEntry(entry.front(), *pending_))
            break;
        entry.push_back(std::move(*pending_));
        advance();
    }
    return entry;
}

std::vector<EntryRows> groupByEntry(std::vector<PrintRow> rows) {
    std::vector<EntryRows> groups;
    for (PrintRow& r : rows) {
        if (groups.empty() || !sameEntry(groups.back().front(), r))
            groups.emplace_back();
        groups.back().push_back(std::move(r));
    }
    return groups;
}

} // namespace lexo::publish

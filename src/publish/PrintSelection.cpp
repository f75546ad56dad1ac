#include "PrintSelection.h"

#include "CollectionSource.h"

#include "database/schema/SavedQueries.h"
#include "filter/QueryRewriter.h"
#include "filter/SqlText.h"
#include "jet/Database.h"
#include "jet/Recordset.h"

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

// The main statement ordered so that an entry's rows stand together: after the sort key
// come the entry's collection and id, before the order of its meanings. Rows of equal keys
// (two files' copies of an entry, or "Birne" and "birne") would otherwise mix meaning by
// meaning, and each run of them would be taken for an entry of its own.
QString entriesTogether(const QString& statement) {
    const int order = filter::findKeyword(statement, QStringLiteral("ORDER BY"), filter::Depth::TopLevel);
    if (order < 0)
        return statement;
    int from = order + int(QStringLiteral("ORDER BY").size());
    while (from < statement.size() && !statement.at(from).isLetter() &&
           statement.at(from) != QLatin1Char('['))
        ++from;
    int end = from;
    while (end < statement.size() && statement.at(end) != QLatin1Char(',') &&
           statement.at(end) != QLatin1Char(';'))
        ++end;
    const QString first = statement.mid(from, end - from).trimmed();
    const qsizetype dot = first.section(QLatin1Char(' '), 0, 0).lastIndexOf(QLatin1Char('.'));
    const QString qualifier = dot < 0 ? QString() : first.left(dot + 1);
    return statement.left(end) + QStringLiteral(", ") + qualifier + QStringLiteral("DatabaseName, ") +
           qualifier + QStringLiteral("ID_Woerterbuch") + statement.mid(end);
}

// Sub-entries are gathered by collection and id wherever their rows stand, so that two files'
// sub-entries of equal ids under parents of equal ids stay apart and whole.
void readSubEntriesInto(SubEntryMap& map, jet::Database& db, const QString& statement,
                        const jet::Params& params = {}) {
    jet::Recordset rs = db.openRecordset(statement, jet::RecordsetType::ForwardOnly, params);
    EntryRows current;
    const PrintColumns columns = PrintColumns::of(rs);
    auto flush = [&] {
        if (current.empty())
            return;
        std::vector<EntryRows>& subs = map[{current.front().dbName, current.front().id1}];
        const auto same = std::find_if(subs.begin(), subs.end(), [&current](const EntryRows& e) {
            return sameEntry(e.front(), current.front());
        });
        if (same == subs.end())
            subs.push_back(std::move(current));
        else
            same->insert(same->end(), std::make_move_iterator(current.begin()),
                         std::make_move_iterator(current.end()));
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
// file, for a SELECT over a further collection: the parents are looked up in that file.
QString subEntriesOfRange(const QString& condition, const QString& file = {}) {
    QString parents = condition;
    parents.replace(QStringLiteral("Woerterbuch.SortBegriff"), QStringLiteral("Parents.SortBegriff"));
    const QString from =
        QStringLiteral("SELECT Parents.ID_Woerterbuch FROM Woerterbuch AS Parents WHERE ") + parents;
    return QStringLiteral("Woerterbuch.ID_Woerterbuch1 IN (") +
           (file.isEmpty() ? from : filter::readingFile(from, file)) +
           QStringLiteral(") AND Woerterbuch.ID_Woerterbuch <> Woerterbuch.ID_Woerterbuch1");
}

// The selection over further collections read range of entries by range: each SELECT of the
// union kept to the range inside the ExportView1 of its own file. UNION orders rows of equal
// keys by their other values and drops repeated rows, range by range as over the whole.
struct UnionRanges {
    filter::UnionMembers main;
    std::optional<filter::UnionMembers> sub;

    // The union kept to the range, each of its SELECTs through condition(range, file); empty
    // where a SELECT cannot be kept to it.
    static QString ofRange(jet::Database& db, const filter::UnionMembers& u, const QString& range,
                           QString (*condition)(const QString&, const QString&)) {
        QStringList selects;
        for (qsizetype i = 0; i < u.selects.size(); ++i) {
            const QString file = i == 0 ? QString() : u.files[i - 1];
            const database::InFile inFile = [file](const QString& select) {
                return file.isEmpty() ? select : filter::readingFile(select, file);
            };
            const QString kept =
                database::exportViewRangeOf(db, u.selects[i], condition(range, file), inFile);
            if (kept.isEmpty())
                return {};
            selects << kept;
        }
        return QStringLiteral("PARAMETERS pNach Text, pBis Text; ") +
               selects.join(QStringLiteral(" UNION ")) + QLatin1Char(' ') + u.orderBy;
    }
    QString mainOf(jet::Database& db, const QString& range) const {
        return ofRange(db, main, range,
                       [](const QString& r, const QString&) { return mainEntriesOfRange(r); });
    }
    QString subOf(jet::Database& db, const QString& range) const {
        if (!sub)
            return {};
        return ofRange(db, *sub, range,
                       [](const QString& r, const QString& file) { return subEntriesOfRange(r, file); });
    }
};

// Whether the union's SELECTs can be kept to ranges: each further one names its file, which
// holds none of the names the ranges replace; for the main entries, read range after range,
// the rows are ordered by the sort key first. The sub-entries go to their main entry's range
// whatever their order.
bool rangeable(const filter::UnionMembers& u, bool byKeyFirst) {
    static const QRegularExpression byKey(
        QStringLiteral("^ORDER\\s+BY\\s+[A-Za-z0-9_.\\[\\]]*\\bSortBegriff\\b"),
        QRegularExpression::CaseInsensitiveOption);
    if (!u.parameters.isEmpty() || (byKeyFirst && !byKey.match(u.orderBy).hasMatch()))
        return false;
    for (const QString& file : u.files)
        if (file.isEmpty() || file.contains(QStringLiteral("ExportView1"), Qt::CaseInsensitive) ||
            file.contains(QStringLiteral("exportindbviewalleinformationen"), Qt::CaseInsensitive))
            return false;
    return true;
}

std::optional<UnionRanges> unionRanges(jet::Database& db, const QString& main, const QString& sub,
                                       bool withSubEntries) {
    std::optional<filter::UnionMembers> m = filter::splitUnion(main);
    if (!m || db.path().isEmpty() || !rangeable(*m, true))
        return std::nullopt;
    UnionRanges u{std::move(*m), std::nullopt};
    const QString probe = QStringLiteral("Woerterbuch.SortBegriff Is Null");
    if (u.mainOf(db, probe).isEmpty())
        return std::nullopt;
    if (withSubEntries) {
        u.sub = filter::splitUnion(sub);
        if (!u.sub || !rangeable(*u.sub, false) || u.sub->files != u.main.files ||
            u.subOf(db, probe).isEmpty())
            return std::nullopt;
    }
    return u;
}

// The related rows of a range's entries and their sub-entries, read in each collection.
void readRelatedOfRange(CollectionSource& collections, const QStringList& files, const QString& range,
                        const jet::Params& params) {
    const QString statement =
        QStringLiteral(
            "PARAMETERS pNach Text, pBis Text; SELECT Eintrag.ID_Woerterbuch FROM Woerterbuch INNER "
            "JOIN Woerterbuch AS Eintrag ON Eintrag.ID_Woerterbuch1 = Woerterbuch.ID_Woerterbuch WHERE (") +
        range + QStringLiteral(") AND Woerterbuch.ID_Woerterbuch = Woerterbuch.ID_Woerterbuch1");
    for (qsizetype i = -1; i < files.size(); ++i) {
        const QString name = i < 0 ? QString() : files[i];
        jet::Database& db = collections.forName(name);
        QList<qint64> ids;
        for (jet::Recordset rs = db.openRecordset(statement, jet::RecordsetType::ForwardOnly, params);
             !rs.eof(); rs.moveNext())
            ids << rs.int64Value(0);
        // A collection with none in this range keeps the ranges before at hand.
        if (!ids.isEmpty())
            collections.relatedRows(name).readRange(ids);
    }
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

namespace {

// Whether the request reads the program's own statements over the further collections and
// nothing else: no filter, no single entry. Each file's rows can then be joined in that file.
bool mergesCollections(jet::Database& db, const SelectionRequest& request, const QStringList& further) {
    if (request.singleEntry || further.isEmpty() || db.path().isEmpty())
        return false;
    SelectionRequest own = request;
    own.rewrite = {};
    if (selectionJoin(db, own) != SelectionJoin::All)
        return false;
    filter::FilterContext context;
    context.caller = filter::CallerWindow::Print;
    context.furtherCollections = further;
    for (const QString& name :
         {QStringLiteral("PrintBegriffeErsteEbene"), QStringLiteral("PrintBegriffeFolgeEbenen")}) {
        const QString text = db.queryDefText(name);
        if (plainText(rewritten(request, text)) != plainText(filter::rewriteQuery(text, context).statement))
            return false;
    }
    return true;
}

// The union over further collections as each file's rows joined in it and merged: one pass in
// key order over every file, instead of a union over the joined views for each range.
PrintSelection mergedSelection(const SelectionRequest& request, CollectionSource& collections,
                               const QString& sortOrderLocale) {
    using Reads = RangeSelection::Reads;
    const Reads reads = !request.readSubEntries ? Reads::Entries
                        : request.anySubEntries ? Reads::WithSubEntries
                                                : Reads::EntriesAndRows;
    PrintSelection s;
    collections.setRelatedReads(RelatedReads::ByRange);
    s.relatedByRange = true;
    if (reads == Reads::WithSubEntries)
        s.rangeSubEntries = std::make_shared<SubEntryMap>();
    std::vector<std::unique_ptr<RangeSelection>> each;
    std::vector<std::shared_ptr<SubEntryMap>> subEntriesOf;
    const QStringList& further = collections.furtherPaths();
    for (qsizetype i = -1; i < further.size(); ++i) {
        const QString name = i < 0 ? QString() : further[i];
        subEntriesOf.push_back(reads == Reads::WithSubEntries ? std::make_shared<SubEntryMap>() : nullptr);
        each.push_back(std::make_unique<RangeSelection>(
            collections.forName(name), reads, request.entriesPerRange, subEntriesOf.back(),
            &collections.relatedRows(name), false, RangeSelection::Order::Union));
    }
    s.mainRows = MainRows(std::make_unique<MergedSelection>(std::move(each), std::move(subEntriesOf),
                                                            s.rangeSubEntries, sortOrderLocale));
    return s;
}

} // namespace

PrintSelection PrintSelectbyLetter(jet::Database& db, const SelectionRequest& request, RelatedRows* related,
                                   CollectionSource* collections) {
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
    if (collections && mergesCollections(db, request, collections->furtherPaths()))
        return mergedSelection(request, *collections, db.sortOrderLocale());
    const QString sub = rewritten(request, db.queryDefText(QStringLiteral("PrintBegriffeFolgeEbenen")));
    if (sub.isEmpty())
        throw jet::JetError(jet::ErrorCode::SyntaxError,
                            QStringLiteral("The sub-entry selection cannot be filtered"));
    if (request.singleEntry) {
        s.mainRows = db.openRecordset(db.queryDefText(QStringLiteral("PrintEinzelBegriffErsteEbeneParam")),
                                      jet::RecordsetType::ForwardOnly,
                                      jet::Params{{QStringLiteral("lWordID"), request.shownEntryId}});
    } else {
        const QString main =
            entriesTogether(rewritten(request, db.queryDefText(QStringLiteral("PrintBegriffeErsteEbene"))));
        if (main.isEmpty())
            throw jet::JetError(jet::ErrorCode::SyntaxError,
                                QStringLiteral("The print selection cannot be filtered"));
        // The union over further collections is read range by range, each SELECT kept to the
        // range; the ranges are cut between the keys of all the collections.
        const bool subEntries = request.anySubEntries && request.readSubEntries;
        if (std::optional<UnionRanges> u = unionRanges(db, main, sub, subEntries)) {
            auto ranges = std::make_unique<database::SortKeyRanges>(
                db, [&db, u](const QString& range) { return u->mainOf(db, range); }, request.entriesPerRange);
            ranges->setFurtherFiles(u->main.files);
            if (subEntries)
                s.rangeSubEntries = std::make_shared<SubEntryMap>();
            if (collections) {
                collections->setRelatedReads(RelatedReads::ByRange);
                s.relatedByRange = true;
            }
            ranges->setOnOpen([&db, u, collections, target = s.rangeSubEntries, r = ranges.get()] {
                if (target)
                    readSubEntriesInto(*target, db, u->subOf(db, r->condition()), r->params());
                if (collections)
                    readRelatedOfRange(*collections, u->main.files, r->condition(), r->params());
            });
            s.mainRows = MainRows(database::RangedRows(std::move(ranges)));
            return s;
        }
        // One collection is read range of entries by range.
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
    PrintSelection selection = PrintSelectbyLetter(db, runRequest, nullptr, &collections);
    if (!selection.relatedByRange)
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

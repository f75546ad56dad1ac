#include "ReportRows.h"

#include "filter/QueryRewriter.h"
#include "jet/Database.h"
#include "jet/JetError.h"
#include "jet/Recordset.h"
#include "report/ReportDefinition.h"

#include <QRegularExpression>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

namespace lexo::reports {

namespace {

// The rows from the recordset's current row on, no more than most; of the columns read
// marks (all when it is empty), the others left null.
std::vector<QVariantList> readRows(jet::Recordset& rs, size_t most = SIZE_MAX,
                                   const std::vector<bool>& read = {}) {
    std::vector<QVariantList> rows;
    const int n = rs.fieldCount();
    QVariantList before;
    // The bytes of the texts of the row before, column by column (none where it held no text).
    std::vector<std::string> beforeText(static_cast<size_t>(n));
    std::vector<bool> beforeIsText(static_cast<size_t>(n), false);
    for (; !rs.eof() && rows.size() < most; rs.moveNext()) {
        QVariantList row;
        row.reserve(n);
        for (int i = 0; i < n; ++i) {
            const size_t c = size_t(i);
            if (c < read.size() && !read[c]) {
                row << QVariant();
                continue;
            }
            // An entry's texts repeat on each of its meanings' rows: the row before lends
            // them, so that they are held once; equal bytes need no string made of them.
            // at(): the row before shares its data with the last row held, and must not copy it.
            if (const std::optional<QByteArrayView> text = rs.utf8Text(i)) {
                const std::string_view bytes(text->data(), size_t(text->size()));
                if (beforeIsText[c] && std::string_view(beforeText[c]) == bytes) {
                    row << before.at(i);
                    continue;
                }
                beforeText[c].assign(bytes);
                beforeIsText[c] = true;
                row << QVariant(QString::fromUtf8(*text));
                continue;
            }
            beforeIsText[c] = false;
            QVariant value = rs.value(i);
            if (i < before.size() && value.typeId() == before.at(i).typeId() && value == before.at(i))
                value = before.at(i);
            row << value;
        }
        before = row;
        rows.push_back(std::move(row));
    }
    return rows;
}

// The held rows of the range brought to the front of the latest ones; false when they are not
// held.
template <class Held> bool bringToFront(std::deque<Held>& held, size_t range) {
    for (auto it = held.begin(); it != held.end(); ++it)
        if (it->range == range) {
            if (it != held.begin()) {
                Held found = std::move(*it);
                held.erase(it);
                held.push_front(std::move(found));
            }
            return true;
        }
    return false;
}

// Rows held as the latest, the oldest let go past the few held.
template <class Held> void holdLatest(std::deque<Held>& held, Held rows) {
    held.push_front(std::move(rows));
    if (held.size() > size_t(RangedReportRows::kHeldRanges))
        held.pop_back();
}

// The order the filter gives the report's statement, "order by Sortbegriff", names the entry's
// sort key that the statement reads: said so, the statement can be read by ranges of it.
QString orderedByEntryKey(const QString& statement) {
    static const QRegularExpression bareOrder(QStringLiteral("\\bORDER\\s+BY\\s+SortBegriff\\s*;?\\s*$"),
                                              QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = bareOrder.match(statement);
    if (!m.hasMatch() || !statement.contains(QStringLiteral("Woerterbuch.SortBegriff"), Qt::CaseInsensitive))
        return statement;
    return statement.left(m.capturedStart()) + QStringLiteral("ORDER BY Woerterbuch.SortBegriff");
}

} // namespace

report::ReportTable tableFromRecordset(jet::Recordset& rs) {
    report::ReportTable table(rs.fieldNames());
    for (QVariantList& row : readRows(rs))
        table.addRow(std::move(row));
    return table;
}

std::optional<ReportGroups> reportGroupsOf(int reportKind) {
    switch (reportKind) {
    case 1:
        return ReportGroups{QStringLiteral("Sachgebiet"),
                            QStringLiteral("SELECT ID_Sachgebiet, Sachgebiet FROM WSachgebiet"),
                            QStringLiteral("WSachgebiet.ID_Sachgebiet"),
                            QStringLiteral("PARAMETERS pId Long; SELECT Count(*) FROM relWoertSachgebiet "
                                           "WHERE ID_WSachgebiet = pId")};
    case 2:
        return ReportGroups{
            QStringLiteral("Kategorie"), QStringLiteral("SELECT ID_WKategorie, Kategorie FROM WKategorie"),
            QStringLiteral("WKategorie.ID_WKategorie"),
            QStringLiteral(
                "PARAMETERS pId Long; SELECT Count(*) FROM relWoertWKat WHERE ID_WKategorie = pId")};
    default:
        // The cross-references report groups by a free text nearly every entry has its own of:
        // there are no groups to read one after the other.
        return std::nullopt;
    }
}

namespace {

const QString kNullRange = QStringLiteral("Woerterbuch.SortBegriff Is Null");
const QString kEntryId = QStringLiteral("Woerterbuch.ID_Woerterbuch");

// Whether the statement reads further collections: a union of their SELECTs.
bool isUnion(const QString& statement) {
    static const QRegularExpression unionWord(QStringLiteral("\\bUNION\\b"),
                                              QRegularExpression::CaseInsensitiveOption);
    return unionWord.match(statement).hasMatch();
}

// The statement as the ranges read it, or empty when they cannot: one collection (a union over
// further ones is read as rangedUnion keeps it), ordered by the entries' sort key.
QString rangedStatement(jet::Database& db, const QString& text) {
    const QString statement = orderedByEntryKey(text);
    if (isUnion(statement) || db.path().isEmpty() ||
        database::entryRangeOf(db, statement, kNullRange).isEmpty())
        return {};
    return statement;
}

// A statement over further collections as the ranges read it: ordered by the sort key, each
// of its SELECTs one the ranges can keep to a range. UNION orders rows of equal keys by their
// other values, so a range of keys gives its rows in the whole statement's order.
std::optional<filter::UnionMembers> rangedUnion(jet::Database& db, const QString& text) {
    std::optional<filter::UnionMembers> members = filter::splitUnion(text);
    static const QRegularExpression byKey(QStringLiteral("^ORDER\\s+BY\\s+(Woerterbuch\\.)?SortBegriff$"),
                                          QRegularExpression::CaseInsensitiveOption);
    if (!members || db.path().isEmpty() || !members->parameters.isEmpty() ||
        !byKey.match(members->orderBy).hasMatch() || members->files.contains(QString()))
        return std::nullopt;
    for (const QString& select : std::as_const(members->selects))
        if (database::entryRangeOf(db, select + QStringLiteral(" ORDER BY Woerterbuch.SortBegriff"),
                                   kNullRange)
                .isEmpty())
            return std::nullopt;
    return members;
}

// The union kept to the entries that meet condition, in each of its collections.
QString unionRangeOf(const filter::UnionMembers& members, const QString& condition) {
    QStringList selects;
    for (const QString& select : members.selects)
        selects << filter::withCondition(select, condition);
    return QStringLiteral("PARAMETERS pNach Text, pBis Text; ") + selects.join(QStringLiteral(" UNION ")) +
           QLatin1Char(' ') + members.orderBy;
}

// A range's condition kept to a part's.
QString withinPart(const QString& range, const QString& part) {
    return part.isEmpty() ? range
                          : QLatin1Char('(') + range + QStringLiteral(") AND (") + part + QLatin1Char(')');
}

std::shared_ptr<jet::Database> ownConnection(jet::Database& db) {
    try {
        return jet::Database::open(db.path(), jet::OpenMode::ReadOnly);
    } catch (const jet::JetError&) {
        return nullptr; // the program's own connection reads it whole
    }
}

// A row's values hashed: rows of one entry with the same hash are taken for the same row.
size_t rowHash(const QVariantList& row) {
    size_t h = 0;
    for (const QVariant& v : row) {
        size_t x = 0x9e3779b9u;
        switch (v.isNull() ? QMetaType::UnknownType : QMetaType::Type(v.typeId())) {
        case QMetaType::UnknownType:
            break;
        case QMetaType::QByteArray:
            x = qHash(v.toByteArray());
            break;
        case QMetaType::Double:
            x = qHash(v.toDouble());
            break;
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Bool:
            x = qHash(v.toLongLong());
            break;
        default:
            x = qHash(v.toString());
        }
        h = (h ^ (x + size_t(v.typeId()))) * 0x100000001b3ull + 0x9e3779b97f4a7c15ull;
    }
    return h;
}

// A stretch's rows read again through reread, a statement of the rows of the entries listed in
// pEintraege: every row of its entries read, each put where the row of the same entry and hash
// stands (entries[i] and hashes[i] are those of the stretch's row i).
std::vector<QVariantList> rereadStretch(jet::Database& db, const QString& reread, jet::Params params,
                                        int entryColumn, const std::vector<qint64>& entries,
                                        const std::vector<size_t>& hashes,
                                        const std::vector<bool>& read = {}) {
    struct Key {
        qint64 entry;
        size_t hash;
        size_t at;
        bool operator<(const Key& o) const {
            return std::tie(entry, hash, at) < std::tie(o.entry, o.hash, o.at);
        }
    };
    std::vector<Key> keys;
    keys.reserve(entries.size());
    for (size_t i = 0; i < entries.size(); ++i)
        keys.push_back({entries[i], hashes[i], i});
    std::sort(keys.begin(), keys.end());
    QList<qint64> listed;
    for (const Key& k : keys)
        if (listed.isEmpty() || listed.back() != k.entry)
            listed << k.entry;
    params.set(QStringLiteral("pEintraege"), QVariant::fromValue(listed));
    jet::Recordset rs = db.openRecordset(reread, jet::RecordsetType::ForwardOnly, params);
    std::vector<QVariantList> rows(entries.size());
    std::vector<bool> filled(rows.size(), false);
    for (QVariantList& row : readRows(rs, SIZE_MAX, read)) {
        const Key key{row.value(entryColumn).toLongLong(), rowHash(row), 0};
        for (auto it = std::lower_bound(keys.begin(), keys.end(), key);
             it != keys.end() && it->entry == key.entry && it->hash == key.hash; ++it)
            if (!filled[it->at]) {
                filled[it->at] = true;
                rows[it->at] = std::move(row);
                break;
            }
    }
    return rows;
}

class SortedReportRows : public report::RowSource {
public:
    // Reads the statement's rows from rs on; stretches are read again through reread (see
    // rereadStretch).
    SortedReportRows(std::shared_ptr<jet::Database> db, QString reread, jet::Recordset& rs, int entryColumn,
                     const std::vector<int>& sortColumns, int rowsPerStretch)
        : db_(std::move(db)), reread_(std::move(reread)), stretch_(std::max(1, rowsPerStretch)),
          entryColumn_(entryColumn) {
        const int n = rs.fieldCount();
        const size_t fields = sortColumns.size();
        std::vector<QVariant> values; // the sort values, row by row
        for (; !rs.eof(); rs.moveNext()) {
            QVariantList row;
            row.reserve(n);
            for (int i = 0; i < n; ++i)
                row << rs.value(i);
            entries_.push_back(row.value(entryColumn_).toLongLong());
            hashes_.push_back(rowHash(row));
            for (size_t f = 0; f < fields; ++f) {
                QVariant value = sortColumns[f] >= 0 ? row.value(sortColumns[f]) : QVariant();
                // Rows of one entry, or of one text in a statement ordered by it, come one after
                // the other: the value before lends its text, so that it is held once.
                if (values.size() >= fields) {
                    const QVariant& before = values[values.size() - fields];
                    if (value.typeId() == before.typeId() && value == before)
                        value = before;
                }
                values.push_back(std::move(value));
            }
        }
        order_.resize(entries_.size());
        for (size_t i = 0; i < order_.size(); ++i)
            order_[i] = int(i);
        // As the layout sorts rows read whole.
        std::stable_sort(order_.begin(), order_.end(), [&](int x, int y) {
            for (size_t f = 0; f < fields; ++f) {
                const int c =
                    report::compareSortValues(values[size_t(x) * fields + f], values[size_t(y) * fields + f]);
                if (c != 0)
                    return c < 0;
            }
            return false;
        });
    }

    bool has(int row) override { return row >= 0 && size_t(row) < order_.size(); }
    int count() override { return int(order_.size()); }

    const QVariantList& row(int row) override {
        static const QVariantList none;
        if (!has(row))
            return none;
        const std::vector<QVariantList>& rows = held(size_t(row / stretch_));
        const size_t at = size_t(row % stretch_);
        return at < rows.size() ? rows[at] : none;
    }

private:
    struct Held {
        size_t range = 0; // the stretch
        std::vector<QVariantList> rows;
    };

    const std::vector<QVariantList>& held(size_t stretch) {
        if (!bringToFront(held_, stretch))
            holdLatest(held_, Held{stretch, read(stretch)});
        return held_.front().rows;
    }

    std::vector<QVariantList> read(size_t stretch) {
        const size_t first = stretch * size_t(stretch_);
        const size_t end = std::min(order_.size(), first + size_t(stretch_));
        std::vector<qint64> entries;
        std::vector<size_t> hashes;
        for (size_t p = first; p < end; ++p) {
            entries.push_back(entries_[size_t(order_[p])]);
            hashes.push_back(hashes_[size_t(order_[p])]);
        }
        return rereadStretch(*db_, reread_, {}, entryColumn_, entries, hashes);
    }

    std::shared_ptr<jet::Database> db_;
    QString reread_;
    int stretch_;
    int entryColumn_;
    std::vector<qint64> entries_; // of each row, in the statement's order
    std::vector<size_t> hashes_;
    std::vector<int> order_; // the statement's rows in the sorted order
    std::deque<Held> held_;  // the latest first
};

// The statement kept to the entries listed in pEintraege: a statement ranged by entryRangeOf.
QString withEntryList(QString ranged) {
    static const QString declared = QStringLiteral("PARAMETERS ");
    if (!ranged.startsWith(declared))
        return {};
    ranged.insert(declared.size(), QStringLiteral("pEintraege LongList, "));
    return ranged;
}

// Whether the rows of a statement ranged by entryRangeOf give their entry's id.
bool readsEntryIds(jet::Database& db, const QString& statement) {
    const jet::Recordset rs =
        db.openRecordset(database::entryRangeOf(db, statement, kNullRange), jet::RecordsetType::ForwardOnly);
    return report::ReportTable(rs.fieldNames()).column(kEntryId) >= 0;
}

} // namespace

std::optional<report::ReportTable> openSortedReportRows(jet::Database& db, const QString& text,
                                                        const QStringList& sortColumns, int rowsPerStretch) {
    static const QRegularExpression lastOrder(QStringLiteral("\\bORDER\\s+BY\\b(?!.*\\bORDER\\s+BY\\b).*$"),
                                              QRegularExpression::CaseInsensitiveOption |
                                                  QRegularExpression::DotMatchesEverythingOption);
    // "[Woerterbuch].[ID_Woerterbuch]" as the link collection's statements write it.
    const QString unbracketed = QString(text).remove(u'[').remove(u']');
    if (db.path().isEmpty() || isUnion(text) || !unbracketed.contains(kEntryId, Qt::CaseInsensitive))
        return std::nullopt;
    // The rows of listed entries, in any order: each finds its place by its key.
    QString byEntries = text;
    byEntries.remove(lastOrder);
    byEntries = database::entryRangeOf(db, byEntries + QStringLiteral(" ORDER BY Woerterbuch.SortBegriff"),
                                       kEntryId + QStringLiteral(" IN (pEintraege)"));
    byEntries = withEntryList(byEntries);
    if (byEntries.isEmpty())
        return std::nullopt;
    std::shared_ptr<jet::Database> own = ownConnection(db);
    if (!own)
        return std::nullopt;
    jet::Recordset rs = own->openRecordset(text, jet::RecordsetType::ForwardOnly);
    const report::ReportTable named(rs.fieldNames());
    const int entryColumn = named.column(kEntryId);
    if (entryColumn < 0)
        return std::nullopt;
    std::vector<int> columns;
    for (const QString& c : sortColumns)
        columns.push_back(named.column(c));
    auto rows = std::make_shared<SortedReportRows>(std::move(own), byEntries, rs, entryColumn, columns,
                                                   rowsPerStretch);
    return report::ReportTable(named.columns(), std::move(rows));
}

std::optional<report::ReportTable> RangedReportRows::open(jet::Database& db, const QString& text,
                                                          const ColumnsRead& read, int entriesPerRange) {
    std::vector<Part> whole{Part{{}, {}, entriesPerRange, false, {}}};
    if (std::optional<filter::UnionMembers> members = rangedUnion(db, text))
        return openParts(text, ownConnection(db), std::move(whole), read, std::move(members));
    const QString statement = rangedStatement(db, text);
    if (statement.isEmpty())
        return std::nullopt;
    return openParts(statement, ownConnection(db), std::move(whole), read);
}

std::optional<report::ReportTable> RangedReportRows::openGrouped(jet::Database& db, const QString& text,
                                                                 const ReportGroups& groups,
                                                                 const ColumnsRead& read, int entriesPerRange,
                                                                 int wholeGroupUpTo) {
    const QString statement = rangedStatement(db, text);
    if (statement.isEmpty() || !statement.contains(groups.idColumn, Qt::CaseInsensitive))
        return std::nullopt;
    std::shared_ptr<jet::Database> own = ownConnection(db);
    if (!own)
        return std::nullopt;
    struct Member {
        QVariant id;
        QVariant value;
    };
    std::vector<Member> members;
    {
        jet::Recordset list = own->openRecordset(groups.list, jet::RecordsetType::ForwardOnly);
        for (; !list.eof(); list.moveNext())
            members.push_back({list.value(0), list.value(1)});
    }
    std::stable_sort(members.begin(), members.end(), [](const Member& a, const Member& b) {
        return report::compareSortValues(a.value, b.value) < 0;
    });
    std::vector<Part> parts;
    std::optional<bool> readsIds; // asked once, for the first large group
    for (size_t first = 0; first < members.size();) {
        size_t end = first + 1;
        while (end < members.size() &&
               report::compareSortValues(members[first].value, members[end].value) == 0)
            ++end;
        // Each id of the group a parameter of its own: the ids are bound, as every value is.
        QStringList names;
        Part part;
        qint64 rows = 0;
        for (size_t i = first; i < end; ++i) {
            const QString name = QStringLiteral("pGruppe%1").arg(names.size() + 1);
            names << name;
            part.params.set(name, members[i].id);
            jet::Recordset count = own->openRecordset(groups.count, jet::RecordsetType::ForwardOnly,
                                                      jet::Params{{QStringLiteral("pId"), members[i].id}});
            rows += count.eof() ? 0 : count.value(0).toLongLong();
        }
        first = end;
        if (rows == 0)
            continue;
        part.condition =
            groups.idColumn + QStringLiteral(" IN (") + names.join(QStringLiteral(", ")) + QLatin1Char(')');
        // A large group is read in one statement, led by its assignments, a stretch at a time:
        // ranges of its sort keys would each walk the keys of every entry between their bounds.
        // A stretch let go is read again led by its entries' ids; "+ 0" keeps the group's index
        // from leading that reading through the whole group.
        if (rows > wholeGroupUpTo) {
            if (!readsIds)
                readsIds = readsEntryIds(*own, statement);
            if (!*readsIds)
                return std::nullopt;
            part.entriesPerRange = entriesPerRange;
            part.stretched = true;
            part.rereadCondition = kEntryId + QStringLiteral(" IN (pEintraege) AND (") + groups.idColumn +
                                   QStringLiteral(" + 0) IN (") + names.join(QStringLiteral(", ")) +
                                   QLatin1Char(')');
        }
        parts.push_back(std::move(part));
    }
    return openParts(statement, std::move(own), std::move(parts), read);
}

std::optional<report::ReportTable> RangedReportRows::openParts(const QString& statement,
                                                               std::shared_ptr<jet::Database> own,
                                                               std::vector<Part> parts,
                                                               const ColumnsRead& read,
                                                               std::optional<filter::UnionMembers> members) {
    if (!own)
        return std::nullopt;
    std::shared_ptr<RangedReportRows> rows(new RangedReportRows(std::move(own), statement, std::move(parts)));
    rows->members_ = std::move(members);
    rows->columnsRead_ = read;
    // The first range gives the columns, rows or none.
    rows->readNext();
    if (rows->columns_.isEmpty()) {
        // No part to read: the statement's columns all the same.
        jet::Recordset rs =
            rows->db_->openRecordset(rows->statementFor(kNullRange), jet::RecordsetType::ForwardOnly);
        rows->setColumns(rs.fieldNames());
    }
    return report::ReportTable(rows->columns_, rows);
}

RangedReportRows::RangedReportRows(std::shared_ptr<jet::Database> db, QString statement,
                                   std::vector<Part> parts)
    : db_(std::move(db)), statement_(std::move(statement)), parts_(std::move(parts)) {}

QString RangedReportRows::statementFor(const QString& condition) {
    auto it = statements_.constFind(condition);
    if (it == statements_.constEnd())
        it = statements_.insert(condition, members_ ? unionRangeOf(*members_, condition)
                                                    : database::entryRangeOf(*db_, statement_, condition));
    return *it;
}

jet::Recordset* RangedReportRows::openInPart(QString& condition, jet::Params& params) {
    const Part& part = parts_[part_];
    if (part.entriesPerRange <= 0) {
        if (wholeOpened_)
            return nullptr;
        wholeOpened_ = true;
        condition = part.condition;
        params = part.params;
        whole_ = db_->openRecordset(statementFor(condition), jet::RecordsetType::ForwardOnly, params);
        return &whole_;
    }
    if (!ranges_) {
        const QString own = part.condition;
        ranges_ = std::make_unique<database::SortKeyRanges>(
            *db_, [this, own](const QString& range) { return statementFor(withinPart(range, own)); },
            part.entriesPerRange);
        ranges_->setOwnParams(part.params);
        if (members_)
            ranges_->setFurtherFiles(members_->files);
    }
    if (!ranges_->openNext())
        return nullptr;
    condition = withinPart(ranges_->condition(), part.condition);
    params = ranges_->params();
    return &ranges_->rows();
}

bool RangedReportRows::readStretch() {
    const Part& part = parts_[part_];
    if (!wholeOpened_) {
        wholeOpened_ = true;
        whole_ =
            db_->openRecordset(statementFor(part.condition), jet::RecordsetType::ForwardOnly, part.params);
        if (columns_.isEmpty())
            setColumns(whole_.fieldNames());
        entryColumn_ = report::ReportTable(whole_.fieldNames()).column(kEntryId);
    }
    std::vector<QVariantList> rows = readRows(whole_, size_t(part.entriesPerRange), read_);
    if (rows.empty())
        return false;
    Range range{found_, part.rereadCondition, part.params, {}, {}};
    range.entries.reserve(rows.size());
    range.hashes.reserve(rows.size());
    for (const QVariantList& row : rows) {
        range.entries.push_back(row.value(entryColumn_).toLongLong());
        range.hashes.push_back(rowHash(row));
    }
    known_.push_back(std::move(range));
    found_ += int(rows.size());
    hold(known_.size() - 1, std::move(rows));
    return true;
}

bool RangedReportRows::readNext() {
    while (!ended_) {
        if (part_ >= parts_.size()) {
            ended_ = true;
            break;
        }
        if (parts_[part_].stretched ? readStretch() : readRange())
            return true;
        ranges_.reset();
        whole_.close();
        wholeOpened_ = false;
        ++part_;
    }
    return false;
}

bool RangedReportRows::readRange() {
    QString condition;
    jet::Params params;
    jet::Recordset* rs = openInPart(condition, params);
    if (!rs)
        return false;
    if (columns_.isEmpty())
        setColumns(rs->fieldNames());
    std::vector<QVariantList> rows = readRows(*rs, SIZE_MAX, read_);
    rs->close();
    if (!rows.empty()) {
        known_.push_back({found_, condition, params, {}, {}});
        found_ += int(rows.size());
        hold(known_.size() - 1, std::move(rows));
    }
    return true;
}

void RangedReportRows::hold(size_t range, std::vector<QVariantList> rows) {
    holdLatest(held_, Held{range, std::move(rows)});
}

const RangedReportRows::Held& RangedReportRows::held(size_t range) {
    if (bringToFront(held_, range))
        return held_.front();
    const Range& r = known_[range];
    if (!r.entries.empty()) {
        hold(range, rereadStretch(*db_, withEntryList(statementFor(r.condition)), r.params, entryColumn_,
                                  r.entries, r.hashes, read_));
        return held_.front();
    }
    jet::Recordset rs =
        db_->openRecordset(statementFor(r.condition), jet::RecordsetType::ForwardOnly, r.params);
    hold(range, readRows(rs, SIZE_MAX, read_));
    return held_.front();
}

void RangedReportRows::setColumns(QStringList columns) {
    columns_ = std::move(columns);
    if (!columnsRead_)
        return;
    read_ = columnsRead_(columns_);
    // A stretch is read again by its entries' ids.
    if (const int entry = report::ReportTable(columns_).column(kEntryId);
        entry >= 0 && size_t(entry) < read_.size())
        read_[size_t(entry)] = true;
}

bool RangedReportRows::has(int row) {
    while (row >= found_ && readNext()) {
    }
    return row >= 0 && row < found_;
}

const QVariantList& RangedReportRows::row(int row) {
    static const QVariantList none;
    if (!has(row))
        return none;
    // A layout asks for the rows of the range it is in, each several times.
    if (!held_.empty()) {
        const Held& latest = held_.front();
        const int first = known_[latest.range].first;
        if (row >= first && row - first < int(latest.rows.size()))
            return latest.rows[size_t(row - first)];
    }
    const auto after = std::upper_bound(known_.begin(), known_.end(), row,
                                        [](int r, const Range& range) { return r < range.first; });
    const size_t range = size_t(after - known_.begin()) - 1;
    const Held& rows = held(range);
    const size_t at = size_t(row - known_[range].first);
    return at < rows.rows.size() ? rows.rows[at] : none;
}

int RangedReportRows::count() {
    while (readNext()) {
    }
    return found_;
}

} // namespace lexo::reports

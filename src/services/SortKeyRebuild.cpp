#include "SortKeyRebuild.h"

#include "database/ArticleStrip.h"
#include "database/EntrySortKey.h"

#include "jet/Database.h"
#include "jet/RepeatedWrite.h"

#include <QStringList>

#include <algorithm>
#include <optional>
#include <vector>

namespace lexo::services {

namespace {

// One row of the walk, as read before anything is written.
struct SortKeyRow {
    qint64 id = 0;
    std::optional<qint64> parentId; // ID_Woerterbuch1; equal to id for a main entry
    std::optional<qint64> ebene;
    std::optional<qint64> priority;
    QString term; // a Null term counts as empty text
    QString oldKey;
    bool hasOldKey = false;           // SortBegriff holds text (else Null, or a value of another type)
    std::optional<QString> oldPrefix; // PraefixBegriff when it holds text
};

std::optional<qint64> optionalNumber(const jet::Recordset& rs, int column) {
    if (rs.isNull(column))
        return std::nullopt;
    return rs.int64Value(column);
}

std::optional<QString> storedText(const jet::Recordset& rs, int column) {
    const QVariant v = rs.value(column);
    if (v.typeId() != QMetaType::QString)
        return std::nullopt;
    return v.toString();
}

// The columns the walk needs, in the order of the table's rows (one pass over its pages); the
// long texts of an entry are not read.
const QString kRows = QStringLiteral(
    "SELECT Woerterbuch.ID_Woerterbuch, Woerterbuch.ID_Woerterbuch1, Woerterbuch.Ebene, "
    "Woerterbuch.Prioritaet,"
    " Woerterbuch.Begriff, Woerterbuch.SortBegriff, Woerterbuch.PraefixBegriff FROM Woerterbuch"
    " ORDER BY Woerterbuch.ID_Woerterbuch;");
// The order of the walk, AllWordsOrderByBegriff's, from the key's index alone: read with the
// rows, it sent SQLite to a row of the table for every key.
const QString kWalkOrder =
    QStringLiteral("SELECT Woerterbuch.ID_Woerterbuch FROM Woerterbuch ORDER BY Woerterbuch.SortBegriff, "
                   "Woerterbuch.ID_Woerterbuch;");

// The progress in thirds: the read, the keying, the writing of the changed keys.
std::vector<SortKeyRow> readRows(jet::Database& db, RebuildProgress& progress, qint64 total) {
    std::vector<SortKeyRow> rows;
    rows.reserve(std::size_t(total));
    jet::Recordset rs = db.openRecordset(kRows, jet::RecordsetType::ForwardOnly);
    for (; !rs.eof(); rs.moveNext()) {
        progress.step(std::min(qint64(rows.size()) + 1, total), 3 * total);
        SortKeyRow row;
        row.id = rs.int64Value(0);
        row.parentId = optionalNumber(rs, 1);
        row.ebene = optionalNumber(rs, 2);
        row.priority = optionalNumber(rs, 3);
        row.term = rs.textValue(4);
        const std::optional<QString> key = storedText(rs, 5);
        row.hasOldKey = key.has_value();
        row.oldKey = key.value_or(rs.textValue(5));
        row.oldPrefix = storedText(rs, 6);
        rows.push_back(std::move(row));
    }
    return rows;
}

bool isMain(const SortKeyRow& row) {
    return row.parentId && *row.parentId == row.id;
}

class SortKeyWalk {
public:
    SortKeyWalk(jet::Database& db, const QString& ignored, RebuildProgress& progress,
                const SortKeyTermObserver& onTerm)
        : db_(db), ignored_(ignored), progress_(progress), onTerm_(onTerm),
          write_(db,
                 QStringLiteral("PARAMETERS pPrefix Text, pKey Text, pId Long; UPDATE Woerterbuch SET "
                                "PraefixBegriff = pPrefix, SortBegriff = pKey WHERE ID_Woerterbuch = pId")) {}

    SortKeyRebuildResult run() {
        const qint64 counted = db_.scalar(QStringLiteral("SELECT Count(*) FROM Woerterbuch;")).toLongLong();
        RebuildProgressScope scope(progress_, 3 * counted);
        rows_ = readRows(db_, progress_, counted);
        indexIds();
        const std::vector<std::size_t> walk = walkOrder();
        articles_ = database::readArticles(db_);
        state_.resize(rows_.size());
        for (std::size_t i = 0; i < rows_.size(); ++i)
            state_[i].key = rows_[i].oldKey;
        result_.rows = static_cast<qint64>(rows_.size());
        for (const std::size_t i : walk)
            if (isMain(rows_[i]))
                keyRow(i);
        for (const std::size_t i : walk)
            state_[i].pending = !isMain(rows_[i]);
        for (const std::size_t i : walk)
            if (!isMain(rows_[i]))
                keyAfterParents(i);
        // In the order of the table's rows: far fewer pages to visit than in the order of the keys.
        const qint64 n = result_.rows;
        const qint64 count =
            std::count_if(state_.begin(), state_.end(), [](const RowState& s) { return s.write; });
        qint64 done = 0;
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            const RowState& s = state_[i];
            if (!s.write)
                continue;
            progress_.step(2 * n + ++done * n / count, 3 * n);
            // The column takes no empty text: an empty key is stored as Null.
            write_.run({s.prefix, s.key.isEmpty() ? QVariant() : QVariant(s.key), rows_[i].id});
        }
        return result_;
    }

private:
    // What the walk knows of a row: its key (as stored until the row is keyed), whether it is
    // still in the table, waits for its parent, and is to be written.
    struct RowState {
        QString key;
        QString prefix;
        bool present = true;
        bool pending = false;
        bool write = false;
    };

    // The rows, in the order of their keys (ties by id); a row not read (written since) is left out.
    std::vector<std::size_t> walkOrder() {
        std::vector<std::size_t> walk;
        walk.reserve(rows_.size());
        jet::Recordset rs = db_.openRecordset(kWalkOrder, jet::RecordsetType::ForwardOnly);
        for (; !rs.eof(); rs.moveNext())
            if (const std::optional<std::size_t> i = indexOf(rs.int64Value(0)))
                walk.push_back(*i);
        return walk;
    }

    // The ids are read in ascending order: a row is found by a search of them.
    void indexIds() {
        ids_.reserve(rows_.size());
        for (const SortKeyRow& row : rows_)
            ids_.push_back(row.id);
    }

    std::optional<std::size_t> indexOf(qint64 id) const {
        const auto it = std::lower_bound(ids_.begin(), ids_.end(), id);
        if (it == ids_.end() || *it != id)
            return std::nullopt;
        return std::size_t(it - ids_.begin());
    }

    // The row of that id still in the table.
    std::optional<std::size_t> presentRow(const std::optional<qint64>& id) const {
        if (!id)
            return std::nullopt;
        const std::optional<std::size_t> i = indexOf(*id);
        if (!i || !state_[*i].present)
            return std::nullopt;
        return i;
    }

    // A sub-entry whose parent is itself a sub-entry not keyed yet waits for it: the chain of
    // waiting parents is keyed from the top down.
    void keyAfterParents(std::size_t first) {
        std::vector<std::size_t> chain;
        for (std::optional<std::size_t> i = first; i;) {
            if (!state_[*i].pending)
                break;
            state_[*i].pending = false;
            chain.push_back(*i);
            const std::optional<std::size_t> parent = presentRow(rows_[*i].parentId);
            i = parent && state_[*parent].pending ? parent : std::nullopt;
        }
        for (auto it = chain.rbegin(); it != chain.rend(); ++it)
            keyRow(*it);
    }

    void keyRow(std::size_t i) {
        const SortKeyRow& row = rows_[i];
        progress_.step(result_.rows + ++done_, 3 * result_.rows);
        if (onTerm_)
            onTerm_(row.term);
        std::optional<database::SubEntryKey> sub;
        if (!isMain(row) && !row.parentId) {
            sub = database::SubEntryKey{QString(), std::nullopt};
        } else if (!isMain(row) && row.parentId) {
            const std::optional<std::size_t> parent = presentRow(row.parentId);
            if (!parent) {
                dropOrphan(i);
                return;
            }
            sub = database::SubEntryKey{state_[*parent].key, row.priority};
        }
        const database::SortKey parts = database::entrySortKey(row.term, ignored_, sub);
        QString key = parts.key;
        // The article rule looks at main-level rows only, as UpdateSortBegriff does.
        if (row.ebene == 1)
            if (const auto stripped = database::strippedSortKey(row.term, articles_))
                key = *stripped;
        if (key.size() > kSortKeyWidth) {
            key.truncate(kSortKeyWidth);
            ++result_.shortened;
        }
        ++result_.written;
        RowState& s = state_[i];
        const bool keySame = key.isEmpty() ? !row.hasOldKey : row.hasOldKey && row.oldKey == key;
        s.write = !keySame || row.oldPrefix != parts.prefix;
        s.prefix = parts.prefix;
        s.key = std::move(key);
    }

    void dropOrphan(std::size_t i) {
        const SortKeyRow& row = rows_[i];
        if (row.ebene != 2)
            return;
        state_[i].present = false; // its own sub-entries become orphans in turn
        const qint64 deleted =
            db_.execute(QStringLiteral("PARAMETERS pId Long; DELETE FROM Woerterbuch WHERE Ebene = 2 AND "
                                       "ID_Woerterbuch = pId"),
                        jet::Params{{QStringLiteral("pId"), row.id}});
        if (deleted > 0) {
            result_.deletedOrphans += deleted;
            result_.orphans.push_back({row.term, row.parentId.value_or(0)});
        }
    }

    jet::Database& db_;
    const QString& ignored_;
    RebuildProgress& progress_;
    const SortKeyTermObserver& onTerm_;
    jet::RepeatedWrite write_;
    QStringList articles_;
    std::vector<SortKeyRow> rows_; // in the order of their ids
    std::vector<RowState> state_;  // beside rows_
    std::vector<qint64> ids_;      // beside rows_
    SortKeyRebuildResult result_;
    qint64 done_ = 0;
};

} // namespace

SortKeyRebuildResult rebuildSortKeys(jet::Database& db, const QString& ignoreAtSort,
                                     RebuildProgress& progress, const SortKeyTermObserver& onTerm) {
    jet::Transaction transaction(db);
    SortKeyRebuildResult result = SortKeyWalk(db, ignoreAtSort, progress, onTerm).run();
    transaction.commit();
    return result;
}

} // namespace lexo::services

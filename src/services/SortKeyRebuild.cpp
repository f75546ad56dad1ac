#include "SortKeyRebuild.h"

#include "database/rows/ArticleStrip.h"
#include "database/rows/EntrySortKey.h"

#include "jet/Database.h"
#include "jet/RepeatedWrite.h"

#include "shell/Utf8Text.h"

#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lexo::services {

namespace {

// A stored text column as the walk keeps it: its bytes, and whether it holds text at all (else
// Null, or a value of another type, kept by its text).
struct StoredText {
    std::string bytes;
    bool isText = false;

    void read(const jet::Recordset& rs, int column) {
        const std::optional<QByteArrayView> text = rs.utf8Text(column);
        isText = text.has_value();
        if (text)
            bytes.assign(text->data(), std::size_t(text->size()));
        else
            bytes = rs.textValue(column).toStdString();
    }
    QByteArrayView view() const { return QByteArrayView(bytes.data(), qsizetype(bytes.size())); }
    // Whether the column holds this text, as read; an empty text stands for Null.
    bool holdsKey(const QString& key) const {
        return key.isEmpty() ? !isText : isText && shell::readsAs(view(), key);
    }
    bool holdsText(const QString& text) const { return isText && shell::readsAs(view(), text); }
};

// One row of the walk, as read before anything is written.
struct SortKeyRow {
    qint64 id = 0;
    std::optional<qint64> parentId; // ID_Woerterbuch1; equal to id for a main entry
    std::optional<qint64> ebene;
    std::optional<qint64> priority;
    QString term; // a Null term counts as empty text
    // SortBegriff and PraefixBegriff; a main entry is keyed as it is read, so they are not kept
    StoredText oldKey;
    StoredText oldPrefix;
};

std::optional<qint64> optionalNumber(const jet::Recordset& rs, int column) {
    if (rs.isNull(column))
        return std::nullopt;
    return rs.int64Value(column);
}

bool isMain(const SortKeyRow& row) {
    return row.parentId && *row.parentId == row.id;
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

class SortKeyWalk {
public:
    SortKeyWalk(jet::Database& db, const QString& ignored, RebuildProgress& progress,
                const SortKeyTermObserver& onTerm)
        : db_(db), ignored_(ignored), progress_(progress), onTerm_(onTerm),
          write_(db,
                 QStringLiteral("PARAMETERS pPrefix Text, pKey Text, pId Long; UPDATE Woerterbuch SET "
                                "PraefixBegriff = pPrefix, SortBegriff = pKey WHERE ID_Woerterbuch = pId")) {}

    // The progress in thirds: the read, the keying in the order of the walk, the writing of the
    // changed keys.
    SortKeyRebuildResult run() {
        const qint64 counted = db_.scalar(QStringLiteral("SELECT Count(*) FROM Woerterbuch;")).toLongLong();
        RebuildProgressScope scope(progress_, 3 * counted);
        articles_ = database::readArticles(db_);
        readRows(counted);
        const std::vector<std::size_t> walk = walkOrder();
        // Main entries were keyed as they were read: their turn in the walk tells the observer.
        for (const std::size_t i : walk)
            if (flags_[i] & kMain)
                announce(i);
        for (const std::size_t i : walk)
            if (!(flags_[i] & kMain))
                flags_[i] |= kPending;
        for (const std::size_t i : walk)
            if (!(flags_[i] & kMain))
                keyAfterParents(i);
        writeChanged();
        return result_;
    }

private:
    // What the walk knows of a row besides its keys, one byte each so that the passes in the
    // order of the walk stay in the cache.
    enum Flag : std::uint8_t {
        kMain = 1,    // a main entry (own id = ID_Woerterbuch1)
        kPending = 2, // a sub-entry of the walk not keyed yet
        kGone = 4,    // deleted as an orphan
        kKeyed = 8,   // its key is the new one
        kWrite = 16,  // to be written
    };
    // A row's new keys once it is keyed.
    struct RowKeys {
        QString key;
        QString prefix;
    };

    // The rows in the order of their ids; main entries are keyed on the way.
    void readRows(qint64 total) {
        rows_.reserve(std::size_t(total));
        flags_.reserve(std::size_t(total));
        keys_.reserve(std::size_t(total));
        ids_.reserve(std::size_t(total));
        jet::Recordset rs = db_.openRecordset(kRows, jet::RecordsetType::ForwardOnly);
        for (; !rs.eof(); rs.moveNext()) {
            progress_.step(std::min(qint64(rows_.size()) + 1, total), 3 * total);
            SortKeyRow& row = rows_.emplace_back();
            row.id = rs.int64Value(0);
            row.parentId = optionalNumber(rs, 1);
            row.ebene = optionalNumber(rs, 2);
            row.priority = optionalNumber(rs, 3);
            row.term = rs.textValue(4);
            ids_.push_back(row.id);
            flags_.push_back(isMain(row) ? kMain : 0);
            keys_.emplace_back();
            if (isMain(row)) {
                readKey_.read(rs, 5);
                readPrefix_.read(rs, 6);
                key(rows_.size() - 1, std::nullopt, readKey_, readPrefix_);
            } else {
                row.oldKey.read(rs, 5);
                row.oldPrefix.read(rs, 6);
            }
        }
        result_.rows = static_cast<qint64>(rows_.size());
    }

    // The rows, in the order of their keys (ties by id); a row not read (written since) is left out.
    std::vector<std::size_t> walkOrder() const {
        std::vector<std::size_t> walk;
        walk.reserve(rows_.size());
        jet::Recordset rs = db_.openRecordset(kWalkOrder, jet::RecordsetType::ForwardOnly);
        for (; !rs.eof(); rs.moveNext())
            if (const std::optional<std::size_t> i = indexOf(rs.int64Value(0)))
                walk.push_back(*i);
        return walk;
    }

    // The ids are read in ascending order; where none are missing before it, an id's row is at its
    // distance from the first, else it is found by a search.
    std::optional<std::size_t> indexOf(qint64 id) const {
        if (ids_.empty())
            return std::nullopt;
        const qint64 distance = id - ids_.front();
        if (distance >= 0 && distance < qint64(ids_.size()) && ids_[std::size_t(distance)] == id)
            return std::size_t(distance);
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
        if (!i || (flags_[*i] & kGone))
            return std::nullopt;
        return i;
    }

    // A row's key as it stands: the new one once keyed, else the stored one.
    QString currentKey(std::size_t i) const {
        if (flags_[i] & kKeyed)
            return keys_[i].key;
        return QString::fromUtf8(rows_[i].oldKey.view());
    }

    // A sub-entry whose parent is itself a sub-entry not keyed yet waits for it: the chain of
    // waiting parents is keyed from the top down.
    void keyAfterParents(std::size_t first) {
        chain_.clear();
        for (std::optional<std::size_t> i = first; i;) {
            if (!(flags_[*i] & kPending))
                break;
            flags_[*i] &= std::uint8_t(~kPending);
            chain_.push_back(*i);
            const std::optional<std::size_t> parent = presentRow(rows_[*i].parentId);
            i = parent && (flags_[*parent] & kPending) ? parent : std::nullopt;
        }
        for (auto it = chain_.rbegin(); it != chain_.rend(); ++it)
            keySubEntry(*it);
    }

    void announce(std::size_t i) {
        progress_.step(result_.rows + ++done_, 3 * result_.rows);
        if (onTerm_)
            onTerm_(rows_[i].term);
    }

    void keySubEntry(std::size_t i) {
        announce(i);
        const SortKeyRow& row = rows_[i];
        if (!row.parentId) {
            key(i, database::SubEntryKey{QString(), std::nullopt});
            return;
        }
        const std::optional<std::size_t> parent = presentRow(row.parentId);
        if (!parent) {
            dropOrphan(i);
            return;
        }
        key(i, database::SubEntryKey{currentKey(*parent), row.priority});
    }

    void key(std::size_t i, const std::optional<database::SubEntryKey>& sub) {
        key(i, sub, rows_[i].oldKey, rows_[i].oldPrefix);
    }

    void key(std::size_t i, const std::optional<database::SubEntryKey>& sub, const StoredText& oldKey,
             const StoredText& oldPrefix) {
        const SortKeyRow& row = rows_[i];
        database::SortKey parts = database::entrySortKey(row.term, ignored_, sub);
        // The article rule looks at main-level rows only, as UpdateSortBegriff does.
        if (row.ebene == 1)
            if (const auto stripped = database::strippedSortKey(row.term, articles_))
                parts.key = *stripped;
        if (parts.key.size() > kSortKeyWidth) {
            parts.key.truncate(kSortKeyWidth);
            ++result_.shortened;
        }
        ++result_.written;
        flags_[i] |= kKeyed;
        if (!oldKey.holdsKey(parts.key) || !oldPrefix.holdsText(parts.prefix))
            flags_[i] |= kWrite;
        keys_[i] = {std::move(parts.key), (flags_[i] & kWrite) ? std::move(parts.prefix) : QString()};
    }

    void dropOrphan(std::size_t i) {
        const SortKeyRow& row = rows_[i];
        if (row.ebene != 2)
            return;
        flags_[i] |= kGone; // its own sub-entries become orphans in turn
        const qint64 deleted =
            db_.execute(QStringLiteral("PARAMETERS pId Long; DELETE FROM Woerterbuch WHERE Ebene = 2 AND "
                                       "ID_Woerterbuch = pId"),
                        jet::Params{{QStringLiteral("pId"), row.id}});
        if (deleted > 0) {
            result_.deletedOrphans += deleted;
            result_.orphans.push_back({row.term, row.parentId.value_or(0)});
        }
    }

    // In the order of the table's rows: far fewer pages to visit than in the order of the keys.
    void writeChanged() {
        const qint64 n = result_.rows;
        const qint64 count =
            std::count_if(flags_.begin(), flags_.end(), [](std::uint8_t f) { return f & kWrite; });
        qint64 done = 0;
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            if (!(flags_[i] & kWrite))
                continue;
            progress_.step(2 * n + ++done * n / count, 3 * n);
            const RowKeys& k = keys_[i];
            // The column takes no empty text: an empty key is stored as Null.
            write_.run({k.prefix, k.key.isEmpty() ? QVariant() : QVariant(k.key), rows_[i].id});
        }
    }

    jet::Database& db_;
    const QString& ignored_;
    RebuildProgress& progress_;
    const SortKeyTermObserver& onTerm_;
    jet::RepeatedWrite write_;
    QStringList articles_;
    std::vector<SortKeyRow> rows_;    // in the order of their ids
    std::vector<qint64> ids_;         // beside rows_, searched without visiting the rows
    std::vector<std::uint8_t> flags_; // beside rows_
    std::vector<RowKeys> keys_;       // beside rows_
    std::vector<std::size_t> chain_;  // keyAfterParents' chain, kept for its room
    StoredText readKey_, readPrefix_; // a main entry's stored keys, compared as it is read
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

#include "SortKeyRebuild.h"

#include "database/ArticleStrip.h"
#include "database/EntrySortKey.h"

#include "jet/Database.h"
#include "jet/RepeatedWrite.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace lexo::services {

namespace {

std::optional<qint64> optionalNumber(const jet::Recordset& rs, int column) {
    if (rs.isNull(column))
        return std::nullopt;
    return rs.int64Value(column);
}

// The columns the walk needs of AllWordsOrderByBegriff, in its order; the long texts of an
// entry are not read.
const QString kRows = QStringLiteral(
    "SELECT Woerterbuch.ID_Woerterbuch, Woerterbuch.ID_Woerterbuch1, Woerterbuch.Ebene, "
    "Woerterbuch.Prioritaet,"
    " Woerterbuch.Begriff, Woerterbuch.SortBegriff, Woerterbuch.PraefixBegriff FROM Woerterbuch"
    " ORDER BY Woerterbuch.SortBegriff;");

std::optional<QString> storedText(const jet::Recordset& rs, int column) {
    const QVariant v = rs.value(column);
    if (v.typeId() != QMetaType::QString)
        return std::nullopt;
    return v.toString();
}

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
        const std::vector<SortKeyRow> rows = readRows(db_, progress_, counted);
        articles_ = database::readArticles(db_);
        keys_.reserve(qsizetype(rows.size()));
        for (const SortKeyRow& row : rows)
            keys_.insert(row.id, row.oldKey);
        result_.rows = static_cast<qint64>(rows.size());
        for (const SortKeyRow& row : rows)
            if (isMain(row))
                keyRow(row);
        for (const SortKeyRow& row : rows)
            if (!isMain(row))
                pending_.insert(row.id, &row);
        for (const SortKeyRow& row : rows)
            if (!isMain(row))
                keyAfterParents(row);
        // In the order of the table's rows: far fewer pages to visit than in the order of the keys.
        std::sort(writes_.begin(), writes_.end(),
                  [](const KeyWrite& a, const KeyWrite& b) { return a.id < b.id; });
        const qint64 n = result_.rows;
        const qint64 count = qint64(writes_.size());
        for (qint64 i = 0; i < count; ++i) {
            progress_.step(2 * n + (i + 1) * n / count, 3 * n);
            const KeyWrite& w = writes_[std::size_t(i)];
            // The column takes no empty text: an empty key is stored as Null.
            write_.run({w.prefix, w.key.isEmpty() ? QVariant() : QVariant(w.key), w.id});
        }
        return result_;
    }

private:
    // A sub-entry whose parent is itself a sub-entry not keyed yet waits for it: the chain of
    // waiting parents is keyed from the top down.
    void keyAfterParents(const SortKeyRow& row) {
        std::vector<const SortKeyRow*> chain;
        for (const SortKeyRow* r = &row; r;) {
            if (!pending_.remove(r->id))
                break;
            chain.push_back(r);
            r = r->parentId ? pending_.value(*r->parentId, nullptr) : nullptr;
        }
        for (auto it = chain.rbegin(); it != chain.rend(); ++it)
            keyRow(**it);
    }

    void keyRow(const SortKeyRow& row) {
        progress_.step(result_.rows + ++done_, 3 * result_.rows);
        if (onTerm_)
            onTerm_(row.term);
        std::optional<database::SubEntryKey> sub;
        if (!isMain(row) && !row.parentId) {
            sub = database::SubEntryKey{QString(), std::nullopt};
        } else if (!isMain(row) && row.parentId) {
            const auto parent = keys_.constFind(*row.parentId);
            if (parent == keys_.constEnd()) {
                dropOrphan(row);
                return;
            }
            sub = database::SubEntryKey{*parent, row.priority};
        }
        const database::SortKey parts = database::entrySortKey(row.term, ignored_, sub);
        const QString& prefix = parts.prefix;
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
        const bool keySame = key.isEmpty() ? !row.hasOldKey : row.hasOldKey && row.oldKey == key;
        if (!keySame || row.oldPrefix != prefix)
            writes_.push_back({row.id, prefix, key});
        keys_.insert(row.id, key);
    }

    void dropOrphan(const SortKeyRow& row) {
        if (row.ebene != 2)
            return;
        keys_.remove(row.id); // its own sub-entries become orphans in turn
        const qint64 deleted =
            db_.execute(QStringLiteral("PARAMETERS pId Long; DELETE FROM Woerterbuch WHERE Ebene = 2 AND "
                                       "ID_Woerterbuch = pId"),
                        jet::Params{{QStringLiteral("pId"), row.id}});
        if (deleted > 0) {
            result_.deletedOrphans += deleted;
            result_.orphans.push_back({row.term, row.parentId.value_or(0)});
        }
    }

    struct KeyWrite {
        qint64 id;
        QString prefix;
        QString key;
    };

    jet::Database& db_;
    const QString& ignored_;
    RebuildProgress& progress_;
    const SortKeyTermObserver& onTerm_;
    jet::RepeatedWrite write_;
    QStringList articles_;
    QHash<qint64, QString> keys_;              // every row's key: rebuilt ones as written, the rest as stored
    QHash<qint64, const SortKeyRow*> pending_; // sub-entries not keyed yet
    std::vector<KeyWrite> writes_;             // the rows whose keys change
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

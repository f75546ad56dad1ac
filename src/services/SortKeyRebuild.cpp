#include "SortKeyRebuild.h"

#include "database/ArticleStrip.h"
#include "database/EntrySortKey.h"

#include "jet/Database.h"

#include <QHash>
#include <QStringList>

#include <vector>

namespace lexo::services {

namespace {

std::optional<qint64> optionalNumber(const QVariant& v) {
    if (v.isNull())
        return std::nullopt;
    return v.toLongLong();
}

std::vector<SortKeyRow> readRows(jet::Database& db) {
    std::vector<SortKeyRow> rows;
    jet::Recordset rs =
        db.openRecordset(QStringLiteral("AllWordsOrderByBegriff"), jet::RecordsetType::ForwardOnly);
    for (; !rs.eof(); rs.moveNext()) {
        SortKeyRow row;
        row.id = rs.value(QStringLiteral("woerterbuch.id_woerterbuch")).toLongLong();
        row.parentId = optionalNumber(rs.value(QStringLiteral("ID_Woerterbuch1")));
        row.ebene = optionalNumber(rs.value(QStringLiteral("Ebene")));
        row.priority = optionalNumber(rs.value(QStringLiteral("Prioritaet")));
        row.term = rs.value(QStringLiteral("Begriff")).toString();
        row.oldKey = rs.value(QStringLiteral("SortBegriff")).toString();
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
        : db_(db), ignored_(ignored), progress_(progress), onTerm_(onTerm) {}

    SortKeyRebuildResult run() {
        const std::vector<SortKeyRow> rows = readRows(db_);
        articles_ = database::readArticles(db_);
        for (const SortKeyRow& row : rows)
            keys_.insert(row.id, row.oldKey);
        result_.rows = static_cast<qint64>(rows.size());
        RebuildProgressScope scope(progress_, result_.rows);
        for (const SortKeyRow& row : rows)
            if (isMain(row))
                keyRow(row);
        for (const SortKeyRow& row : rows)
            if (!isMain(row))
                pending_.insert(row.id, &row);
        for (const SortKeyRow& row : rows)
            if (!isMain(row))
                keyAfterParents(row);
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
        progress_.step(++done_, result_.rows);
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
        write(row.id, prefix, key);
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

    void write(qint64 id, const QString& prefix, const QString& key) {
        db_.execute(QStringLiteral("PARAMETERS pPrefix Text, pKey Text, pId Long; UPDATE Woerterbuch SET "
                                   "PraefixBegriff = pPrefix, SortBegriff = pKey WHERE ID_Woerterbuch = pId"),
                    jet::Params{{QStringLiteral("pPrefix"), prefix},
                                // The column takes no empty text: an empty key is stored as Null.
                                {QStringLiteral("pKey"), key.isEmpty() ? QVariant() : QVariant(key)},
                                {QStringLiteral("pId"), id}});
        ++result_.written;
    }

    jet::Database& db_;
    const QString& ignored_;
    RebuildProgress& progress_;
    const SortKeyTermObserver& onTerm_;
    QStringList articles_;
    QHash<qint64, QString> keys_;              // every row's key: rebuilt ones as written, the rest as stored
    QHash<qint64, const SortKeyRow*> pending_; // sub-entries not keyed yet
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

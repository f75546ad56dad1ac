#include "EntrySteps.h"

#include "DerivedData.h"
#include "SearchText.h"
#include "database/rows/EntrySortKey.h"

#include "jet/Database.h"
#include "jet/JetDate.h"
#include "jet/Recordset.h"

namespace lexo::editor {

namespace {

MaybeText maybe(const QVariant& v) {
    return v.isNull() ? MaybeText() : MaybeText(v.toString());
}

const QString kId = QStringLiteral("pWortID");

QString dictionaryText(jet::Database& db, std::int32_t entryId, const QString& term) {
    // The meanings in the editor's list order (by text), each with its examples.
    jet::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT Wortbedeutung.ID_Wortbedeutung, Wortbedeutung.Wortbedeutung, "
                       "WortBedBsp.ID_WortbedBsp, WortBedBsp.Beispiel, WortBedBsp.Beispieluebersetzung "
                       "FROM Wortbedeutung LEFT JOIN WortBedBsp ON Wortbedeutung.ID_Wortbedeutung = "
                       "WortBedBsp.ID_Wortbedeutung WHERE Wortbedeutung.ID_Woerterbuch = pWortID "
                       "ORDER BY Wortbedeutung.Wortbedeutung, Wortbedeutung.ID_Wortbedeutung, "
                       "WortBedBsp.ID_WortbedBsp"),
        jet::RecordsetType::ForwardOnly, {{kId, entryId}});
    std::vector<MeaningText> meanings;
    qint64 lastMeaning = -1;
    for (; !rs.eof(); rs.moveNext()) {
        const qint64 meaningId = rs.value(0).toLongLong();
        if (meaningId != lastMeaning) {
            meanings.push_back({maybe(rs.value(1)), {}});
            lastMeaning = meaningId;
        }
        if (!rs.value(2).isNull())
            meanings.back().examples.push_back({maybe(rs.value(3)), maybe(rs.value(4))});
    }
    return dictionarySearchText(meanings, term);
}

QString linkText(jet::Database& db, std::int32_t entryId, const QString& term) {
    jet::Recordset rs = db.openRecordset(
        QStringLiteral(
            "SELECT URLName, URL, URLNotiz FROM URL WHERE ID_Woerterbuch = pWortID ORDER BY ID_URL"),
        jet::RecordsetType::ForwardOnly, {{kId, entryId}});
    std::vector<UrlText> urls;
    for (; !rs.eof(); rs.moveNext())
        urls.push_back({maybe(rs.value(0)), maybe(rs.value(1)), maybe(rs.value(2))});
    return linkSearchText(urls, term);
}

QString sortKeyOf(jet::Database& db, std::int32_t entryId) {
    jet::Recordset rs =
        db.openRecordset(QStringLiteral("SELECT SortBegriff FROM Woerterbuch WHERE ID_Woerterbuch = pWortID"),
                         jet::RecordsetType::ForwardOnly, {{kId, entryId}});
    if (rs.eof())
        throw jet::JetError(jet::ErrorCode::NoCurrentRecord,
                            QStringLiteral("The main entry %1 does not exist.").arg(entryId));
    return rs.value(0).toString();
}

void storeKey(jet::Database& db, std::int32_t id, const QString& prefix, const QString& key) {
    db.execute(QStringLiteral("UPDATE Woerterbuch SET PraefixBegriff = pPrefix, SortBegriff = pKey "
                              "WHERE ID_Woerterbuch = pWortID"),
               {{QStringLiteral("pPrefix"), prefix}, {QStringLiteral("pKey"), key}, {kId, id}});
}

void rekeySubEntries(jet::Database& db, std::int32_t mainId, const QString& ignored) {
    const QString head = sortKeyOf(db, mainId);
    struct Sub {
        std::int32_t id;
        QString term;
        qint64 priority;
    };
    std::vector<Sub> subs;
    {
        // The unary plus keeps SQLite off the level's index, which holds every sub-entry of the
        // file; the main entry's own few rows come from the index on ID_Woerterbuch1.
        jet::Recordset rs =
            db.openRecordset(QStringLiteral("SELECT ID_Woerterbuch, Begriff, Prioritaet FROM Woerterbuch "
                                            "WHERE ID_Woerterbuch1 = pWortID AND +Ebene = 2"),
                             jet::RecordsetType::ForwardOnly, {{kId, mainId}});
        for (; !rs.eof(); rs.moveNext())
            subs.push_back({static_cast<std::int32_t>(rs.value(0).toLongLong()), rs.value(1).toString(),
                            rs.value(2).toLongLong()});
    }
    for (const Sub& s : subs) {
        const database::SortKey key =
            database::entrySortKey(s.term, ignored, database::SubEntryKey{head, s.priority});
        storeKey(db, s.id, key.prefix, key.key);
    }
}

} // namespace

void addHistoryRow(jet::Database& db, HistoryTable table, std::int32_t entryId, const QDateTime& now) {
    const bool isNew = table == HistoryTable::NewEntries;
    const QString name = isNew ? QStringLiteral("NewHistory") : QStringLiteral("ChangeHistory");
    const QString key = isNew ? QStringLiteral("ID_NewHistory") : QStringLiteral("ID_ChangeHistory");
    if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + name).toLongLong() > kHistoryLimit)
        db.execute(QStringLiteral("DELETE FROM ") + name + QStringLiteral(" WHERE ") + key +
                   QStringLiteral(" = (SELECT MIN(") + key + QStringLiteral(") FROM ") + name +
                   QStringLiteral(")"));
    if (isNew)
        db.execute(QStringLiteral("INSERT INTO NewHistory (ID_Woerterbuch) VALUES (pWortID)"),
                   {{kId, entryId}});
    else
        db.execute(QStringLiteral(
                       "INSERT INTO ChangeHistory (ID_Woerterbuch, DateLastChange) VALUES (pWortID, pNow)"),
                   {{kId, entryId}, {QStringLiteral("pNow"), jet::toIsoDateTime(now)}});
}

void writeSearchText(jet::Database& db, RecordKind kind, std::int32_t entryId, const QString& term) {
    const QString text =
        kind == RecordKind::LinkCollection ? linkText(db, entryId, term) : dictionaryText(db, entryId, term);
    db.execute(QStringLiteral("UPDATE Woerterbuch SET MetaSuche = pText WHERE ID_Woerterbuch = pWortID"),
               {{QStringLiteral("pText"), text}, {kId, entryId}});
}

void writeSortKey(jet::Database& db, DerivedData& derived, const SortKeyInput& in) {
    std::optional<database::SubEntryKey> sub;
    if (in.subEntry)
        sub = database::SubEntryKey{sortKeyOf(db, in.parentId), in.priority};
    const database::SortKey key = database::entrySortKey(in.term, in.ignoredAtSort, sub);
    storeKey(db, in.entryId, key.prefix, key.key);
    derived.updateSortBegriff(db, in.entryId);
    if (in.rekeySubEntries)
        rekeySubEntries(db, in.entryId, in.ignoredAtSort);
}

int nextPriorityOf(jet::Database& db, std::int32_t entryId) {
    const QVariant highest = db.scalar(
        QStringLiteral(
            "SELECT MAX(Prioritaet) FROM Woerterbuch WHERE +Ebene = 2 AND ID_Woerterbuch1 = pWortID"),
        {{kId, entryId}});
    return (highest.isNull() ? 0 : highest.toInt()) + 1;
}

} // namespace lexo::editor

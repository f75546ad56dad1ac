#include "Relink.h"

#include "database/rows/EntrySortKey.h"

#include "jet/Database.h"
#include "jet/JetError.h"
#include "jet/JetLike.h"
#include "jet/Recordset.h"

namespace lexo::editor {

namespace {

struct EntryFacts {
    std::int32_t parentId = 0;
    bool hasSubEntries = false;
    QString term;
};

EntryFacts factsOf(jet::Database& db, std::int32_t id) {
    auto rs = db.openRecordset(
        QStringLiteral(
            "SELECT ID_Woerterbuch1, Unterbegriff, Begriff FROM Woerterbuch WHERE ID_Woerterbuch = pId"),
        jet::RecordsetType::ForwardOnly, {{QStringLiteral("pId"), id}});
    if (rs.eof())
        throw jet::JetError(jet::ErrorCode::NoCurrentRecord, QStringLiteral("No current record."));
    return {static_cast<std::int32_t>(rs.value(0).toLongLong()), rs.value(1).toLongLong() != 0,
            rs.value(2).toString()};
}

// The typed text as a pattern of our LIKE: "%" and "_" keep their wildcard meaning.
QString relinkPattern(const QString& typed) {
    QString pattern;
    QString literal;
    for (const QChar c : typed) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_')) {
            pattern += jet::escapeLikeLiteral(literal) +
                       (c == QLatin1Char('%') ? QLatin1Char('*') : QLatin1Char('?'));
            literal.clear();
        } else {
            literal += c;
        }
    }
    return pattern + jet::escapeLikeLiteral(literal) + QLatin1Char('*');
}

} // namespace

std::vector<MainEntryRow> relinkCandidates(jet::Database& db, const QString& typed,
                                           const RelinkFilter& filter) {
    QString sql =
        QStringLiteral("SELECT * FROM AllWordsErsteEbene WHERE Begriff LIKE pPattern ORDER BY Begriff");
    if (filter) {
        const QString filtered = filter(sql);
        if (!filtered.isEmpty())
            sql = filtered;
    }
    std::vector<MainEntryRow> rows;
    auto rs = db.openRecordset(sql, jet::RecordsetType::ForwardOnly,
                               {{QStringLiteral("pPattern"), relinkPattern(typed)}});
    for (; !rs.eof(); rs.moveNext())
        rows.push_back({static_cast<std::int32_t>(rs.value(0).toLongLong()), rs.value(3).toString()});
    return rows;
}

RelinkResult Relink::makeSubEntry(std::int32_t entryId, std::int32_t mainId) {
    if (mainId == entryId)
        return RelinkResult::SameEntry;
    const EntryFacts entry = factsOf(db_, entryId);
    if (entry.hasSubEntries)
        return RelinkResult::HasSubEntries;
    const EntryFacts main = factsOf(db_, mainId);
    jet::Transaction t(db_);
    const QString key =
        database::entrySortKey(entry.term, ignoreAtSort_,
                               database::SubEntryKey{database::entrySortKey(main.term, ignoreAtSort_).key, 1})
            .key;
    db_.execute(
        QStringLiteral("UPDATE Woerterbuch SET ID_Woerterbuch1 = pMain, Ebene = 2, Unterbegriff = 0, "
                       "SortBegriff = pKey, Prioritaet = 1 WHERE ID_Woerterbuch = pId"),
        {{QStringLiteral("pMain"), mainId}, {QStringLiteral("pKey"), key}, {QStringLiteral("pId"), entryId}});
    db_.execute(QStringLiteral("UPDATE Woerterbuch SET Unterbegriff = -1 WHERE ID_Woerterbuch = pMain"),
                {{QStringLiteral("pMain"), mainId}});
    releaseOldMain(entry.parentId, true);
    t.commit();
    return RelinkResult::MadeSubEntry;
}

RelinkResult Relink::makeMainEntry(std::int32_t entryId) {
    const EntryFacts entry = factsOf(db_, entryId);
    if (entry.parentId == entryId)
        return RelinkResult::AlreadyMain;
    jet::Transaction t(db_);
    const QString key = database::entrySortKey(entry.term, ignoreAtSort_).key;
    db_.execute(QStringLiteral("UPDATE Woerterbuch SET ID_Woerterbuch1 = pId, Ebene = 1, SortBegriff = pKey, "
                               "Prioritaet = 1 WHERE ID_Woerterbuch = pId"),
                {{QStringLiteral("pKey"), key}, {QStringLiteral("pId"), entryId}});
    releaseOldMain(entry.parentId, false);
    t.commit();
    return RelinkResult::MadeMainEntry;
}

void Relink::releaseOldMain(std::int32_t oldMainId, bool alsoLevel) {
    const qint64 left =
        db_.scalar(QStringLiteral("SELECT COUNT(*) FROM Woerterbuch WHERE ID_Woerterbuch1 = pOld"),
                   {{QStringLiteral("pOld"), oldMainId}})
            .toLongLong();
    if (left != 1)
        return;
    db_.execute(
        alsoLevel
            ? QStringLiteral("UPDATE Woerterbuch SET Unterbegriff = 0, Ebene = 1 WHERE ID_Woerterbuch = pOld")
            : QStringLiteral("UPDATE Woerterbuch SET Unterbegriff = 0 WHERE ID_Woerterbuch = pOld"),
        {{QStringLiteral("pOld"), oldMainId}});
}

} // namespace lexo::editor

#include "EntryDeletion.h"

#include "jet/Database.h"
#include "jet/JetDate.h"

namespace lexo::shell {

namespace {

qint64 count(jet::Database& db, const QString& sql, const jet::Params& params) {
    return db.scalar(sql, params).toLongLong();
}

// Both ends and the stamps to the whole second, in the date helpers' zone-free convention.
QDateTime toSecond(const QDateTime& value) {
    return jet::makeJetDateTime(value.date(),
                                QTime(value.time().hour(), value.time().minute(), value.time().second()));
}

std::optional<QDateTime> stampOf(const QVariant& value) {
    if (value.isNull())
        return std::nullopt;
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime();
    if (value.typeId() == QMetaType::QDate)
        return jet::makeJetDateTime(value.toDate());
    return jet::parseJetDate(value.toString());
}

// Runs a delete that takes one id (pId) for each id, in one transaction; the rows deleted.
qint64 deleteForEachId(jet::Database& db, const QString& sql, const std::vector<qint64>& ids) {
    qint64 deleted = 0;
    jet::Transaction transaction(db);
    for (const qint64 id : ids)
        deleted += db.execute(sql, jet::Params{{QStringLiteral("pId"), id}});
    transaction.commit();
    return deleted;
}

} // namespace

DeleteRefusal checkDeletion(jet::Database& db, const DeletionTarget& target, const QString& mainFile) {
    if (!target.file.isEmpty() && !mainFile.isEmpty() &&
        target.file.compare(mainFile, Qt::CaseInsensitive) != 0)
        return DeleteRefusal::OtherCollection;
    if (count(db, QStringLiteral("SELECT Count(*) FROM Woerterbuch"), {}) <= 1)
        return DeleteRefusal::LastEntry;
    if (target.expanded)
        return DeleteRefusal::HasSubEntries;
    const jet::Params id{{QStringLiteral("pId"), target.id}};
    if (count(db,
              QStringLiteral(
                  "PARAMETERS pId Long; SELECT Count(*) FROM Woerterbuch WHERE ID_Woerterbuch = pId"),
              id) == 0)
        return DeleteRefusal::NotFound;
    // Tested in the data: a line rewritten after an edit may have lost its "++".
    if (count(db,
              QStringLiteral(
                  "PARAMETERS pId Long; SELECT Count(*) FROM Woerterbuch WHERE ID_Woerterbuch1 = pId "
                  "AND ID_Woerterbuch <> pId"),
              id) > 0)
        return DeleteRefusal::HasSubEntries;
    return DeleteRefusal::None;
}

DeleteRefusal deleteEntry(jet::Database& db, const DeletionTarget& target, const QString& mainFile) {
    const DeleteRefusal refusal = checkDeletion(db, target, mainFile);
    if (refusal != DeleteRefusal::None)
        return refusal;
    jet::Transaction t(db);
    const jet::Params id{{QStringLiteral("pId"), target.id}};
    db.execute(QStringLiteral("PARAMETERS pId Long; DELETE FROM Woerterbuch WHERE ID_Woerterbuch = pId"), id);
    db.execute(QStringLiteral("PARAMETERS pId Long; DELETE FROM Querverweis WHERE ID_WoerterbuchQV = pId"),
               id);
    const qint64 parent = target.mainId;
    if (parent != target.id) {
        const jet::Params p{{QStringLiteral("pParent"), parent}};
        const qint64 left =
            count(db,
                  QStringLiteral("PARAMETERS pParent Long; SELECT Count(*) FROM Woerterbuch "
                                 "WHERE ID_Woerterbuch1 = pParent AND ID_Woerterbuch <> pParent"),
                  p);
        if (left == 0)
            db.execute(QStringLiteral("PARAMETERS pParent Long; UPDATE Woerterbuch SET Unterbegriff = 0 "
                                      "WHERE ID_Woerterbuch = pParent"),
                       p);
    }
    t.commit();
    return DeleteRefusal::None;
}

qint64 deleteEntriesWithProperty(jet::Database& db, PropertyKind kind, const std::vector<qint64>& ids) {
    const QString sql =
        kind == PropertyKind::Attributes
            ? QStringLiteral("PARAMETERS pId Long; DELETE FROM Woerterbuch WHERE ID_Woerterbuch IN "
                             "(SELECT ID_Woerterbuch FROM relWoertWKat WHERE ID_WKategorie = pId)")
            : QStringLiteral("PARAMETERS pId Long; DELETE FROM Woerterbuch WHERE ID_Woerterbuch IN "
                             "(SELECT ID_Woerterbuch FROM relWoertSachgebiet WHERE ID_WSachgebiet = pId)");
    return deleteForEachId(db, sql, ids);
}

std::vector<DatedEntry> entriesInPeriod(jet::Database& db, StampField field, const QDateTime& from,
                                        const QDateTime& to) {
    const QString column = field == StampField::Created ? QStringLiteral("DateTimeStamp")
                                                        : QStringLiteral("DateTimeStampLastChange");
    const QDateTime low = toSecond(from);
    const QDateTime high = toSecond(to);
    std::vector<DatedEntry> entries;
    jet::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT ID_Woerterbuch, Begriff, %1 FROM Woerterbuch ORDER BY SortBegriff")
            .arg(column),
        jet::RecordsetType::ForwardOnly);
    for (; !rs.eof(); rs.moveNext()) {
        const std::optional<QDateTime> stamp = stampOf(rs.value(2));
        if (!stamp || !stamp->isValid())
            continue;
        const QDateTime at = toSecond(*stamp);
        if (at >= low && at <= high)
            entries.push_back({rs.value(0).toLongLong(), rs.value(1).toString()});
    }
    return entries;
}

qint64 deleteEntries(jet::Database& db, const std::vector<qint64>& ids) {
    return deleteForEachId(
        db, QStringLiteral("PARAMETERS pId Long; DELETE FROM Woerterbuch WHERE ID_Woerterbuch = pId"), ids);
}

} // namespace lexo::shell

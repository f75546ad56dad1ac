#include "AssignmentRemoval.h"

#include "jet/Database.h"
#include "jet/JetDate.h"

namespace lexo::services {

namespace {

struct RemovalStatements {
    QString markEntries;
    QString deleteEntries;
    QString markMeanings;
    QString deleteMeanings;
};

RemovalStatements statementsFor(shell::PropertyKind kind) {
    if (kind == shell::PropertyKind::Attributes)
        return {
            QStringLiteral("UPDATE Woerterbuch SET DateTimeStampLastChange = pStamp WHERE ID_Woerterbuch IN "
                           "(SELECT ID_Woerterbuch FROM relWoertWKat WHERE ID_WKategorie = pId)"),
            QStringLiteral("DELETE FROM relWoertWKat WHERE ID_WKategorie = pId"),
            QStringLiteral(
                "UPDATE Woerterbuch SET DateTimeStampLastChange = pStamp WHERE ID_Woerterbuch IN "
                "(SELECT Wortbedeutung.ID_Woerterbuch FROM Wortbedeutung INNER JOIN relWortbedWKat "
                "ON Wortbedeutung.ID_Wortbedeutung = relWortbedWKat.ID_Wortbedeutung "
                "WHERE relWortbedWKat.ID_WKategorie = pId)"),
            QStringLiteral("DELETE FROM relWortbedWKat WHERE ID_WKategorie = pId")};
    return {QStringLiteral("UPDATE Woerterbuch SET DateTimeStampLastChange = pStamp WHERE ID_Woerterbuch IN "
                           "(SELECT ID_Woerterbuch FROM relWoertSachgebiet WHERE ID_WSachgebiet = pId)"),
            QStringLiteral("DELETE FROM relWoertSachgebiet WHERE ID_WSachgebiet = pId"),
            QStringLiteral(
                "UPDATE Woerterbuch SET DateTimeStampLastChange = pStamp WHERE ID_Woerterbuch IN "
                "(SELECT Wortbedeutung.ID_Woerterbuch FROM Wortbedeutung INNER JOIN relWortbedSachgebiet "
                "ON Wortbedeutung.ID_Wortbedeutung = relWortbedSachgebiet.ID_Wortbedeutung "
                "WHERE relWortbedSachgebiet.ID_Sachgebiet = pId)"),
            QStringLiteral("DELETE FROM relWortbedSachgebiet WHERE ID_Sachgebiet = pId")};
}

const QString kDeclare = QStringLiteral("PARAMETERS pStamp Text, pId Long; ");
const QString kDeclareId = QStringLiteral("PARAMETERS pId Long; ");

} // namespace

AssignmentRemovalResult removeAssignments(jet::Database& db, shell::PropertyKind kind,
                                          const std::vector<qint64>& ids, RemovalTargets targets,
                                          const QDateTime& now) {
    const RemovalStatements sql = statementsFor(kind);
    const QString stamp = jet::toIsoDateTime(now);
    AssignmentRemovalResult result;
    jet::Transaction transaction(db);
    for (const qint64 id : ids) {
        const jet::Params marking{{QStringLiteral("pStamp"), stamp}, {QStringLiteral("pId"), id}};
        const jet::Params deleting{{QStringLiteral("pId"), id}};
        if (targets.entries) {
            result.markedEntries += db.execute(kDeclare + sql.markEntries, marking);
            result.entryAssignments += db.execute(kDeclareId + sql.deleteEntries, deleting);
        }
        if (targets.meanings) {
            result.markedEntries += db.execute(kDeclare + sql.markMeanings, marking);
            result.meaningAssignments += db.execute(kDeclareId + sql.deleteMeanings, deleting);
        }
    }
    transaction.commit();
    return result;
}

} // namespace lexo::services

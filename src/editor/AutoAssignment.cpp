#include "AutoAssignment.h"

#include "jet/Database.h"

namespace lexo::editor {

namespace {

bool bothListsHaveRows(jet::Database& db) {
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM WKategorie")).toLongLong() > 0 &&
           db.scalar(QStringLiteral("SELECT COUNT(*) FROM WSachgebiet")).toLongLong() > 0;
}

} // namespace

void autoAssignToEntry(jet::Database& db, std::int16_t editMode, std::int32_t entryId) {
    if (editMode >= 3 || !bothListsHaveRows(db))
        return;
    const jet::Params p{{QStringLiteral("pWortID"), entryId}};
    db.execute(
        QStringLiteral("INSERT INTO relWoertWKat (ID_Woerterbuch, ID_WKategorie) "
                       "SELECT pWortID, ID_WKategorie FROM WKategorie WHERE AutoZuordnungZuBegriff = TRUE"),
        p);
    db.execute(
        QStringLiteral("INSERT INTO relWoertSachgebiet (ID_Woerterbuch, ID_WSachgebiet) "
                       "SELECT pWortID, ID_Sachgebiet FROM WSachgebiet WHERE AutoZuordnungZuBegriff = TRUE"),
        p);
}

void autoAssignToMeaning(jet::Database& db, std::int32_t meaningId) {
    if (!bothListsHaveRows(db))
        return;
    const jet::Params p{{QStringLiteral("pMeaningID"), meaningId}};
    db.execute(
        QStringLiteral(
            "INSERT INTO relWortbedWKat (ID_Wortbedeutung, ID_WKategorie) "
            "SELECT pMeaningID, ID_WKategorie FROM WKategorie WHERE AutoZuordnungZuWortbedeutung = TRUE "
            "AND ID_WKategorie NOT IN (SELECT ID_WKategorie FROM relWortbedWKat "
            "WHERE ID_Wortbedeutung = pMeaningID)"),
        p);
    db.execute(
        QStringLiteral(
            "INSERT INTO relWortbedSachgebiet (ID_Wortbedeutung, ID_Sachgebiet) "
            "SELECT pMeaningID, ID_Sachgebiet FROM WSachgebiet WHERE AutoZuordnungZuWortbedeutung = TRUE "
            "AND ID_Sachgebiet NOT IN (SELECT ID_Sachgebiet FROM relWortbedSachgebiet "
            "WHERE ID_Wortbedeutung = pMeaningID)"),
        p);
}

} // namespace lexo::editor

#include "ExampleStore.h"

#include "DerivedData.h"
#include "EntrySteps.h"

#include "jet/Database.h"
#include "jet/Recordset.h"

namespace lexo::editor {

namespace {
const QString kEx = QStringLiteral("pExampleID");
const QString kMeaning = QStringLiteral("pMeaningID");
} // namespace

std::vector<ExampleRow> ExampleStore::examplesOf(std::int32_t meaningId) const {
    jet::Recordset rs = db_.openRecordset(
        QStringLiteral(
            "SELECT ID_WortbedBsp, ID_Wortbedeutung, Beispiel, Beispieluebersetzung FROM WortBedBsp "
            "WHERE ID_Wortbedeutung = pMeaningID ORDER BY ID_WortbedBsp"),
        jet::RecordsetType::ForwardOnly, {{kMeaning, meaningId}});
    std::vector<ExampleRow> rows;
    for (; !rs.eof(); rs.moveNext())
        rows.push_back({static_cast<std::int32_t>(rs.value(0).toLongLong()),
                        static_cast<std::int32_t>(rs.value(1).toLongLong()), rs.value(2).toString(),
                        rs.value(3).toString()});
    return rows;
}

std::int32_t ExampleStore::meaningOf(std::int32_t exampleId) const {
    const QVariant m =
        db_.scalar(QStringLiteral("SELECT ID_Wortbedeutung FROM WortBedBsp WHERE ID_WortbedBsp = pExampleID"),
                   {{kEx, exampleId}});
    if (m.isNull())
        throw jet::JetError(jet::ErrorCode::NoCurrentRecord,
                            QStringLiteral("The example %1 does not exist.").arg(exampleId));
    return static_cast<std::int32_t>(m.toLongLong());
}

void ExampleStore::refresh(std::int32_t meaningId) {
    derived_.updateWortbedeutungFlatRow(db_, meaningId);
    const QVariant entry = db_.scalar(
        QStringLiteral("SELECT ID_Woerterbuch FROM Wortbedeutung WHERE ID_Wortbedeutung = pMeaningID"),
        {{kMeaning, meaningId}});
    if (entry.isNull())
        return;
    const auto entryId = static_cast<std::int32_t>(entry.toLongLong());
    const QString term =
        db_.scalar(QStringLiteral("SELECT Begriff FROM Woerterbuch WHERE ID_Woerterbuch = pWortID"),
                   {{QStringLiteral("pWortID"), entryId}})
            .toString();
    writeSearchText(db_, kind_, entryId, term);
}

std::int32_t ExampleStore::add(std::int32_t meaningId, const QString& beispiel, const QString& uebersetzung) {
    jet::Transaction t(db_);
    db_.execute(QStringLiteral("INSERT INTO WortBedBsp (ID_Wortbedeutung, Beispiel, Beispieluebersetzung) "
                               "VALUES (pMeaningID, pBeispiel, pUebersetzung)"),
                {{kMeaning, meaningId},
                 {QStringLiteral("pBeispiel"), beispiel},
                 {QStringLiteral("pUebersetzung"), uebersetzung}});
    const auto id = static_cast<std::int32_t>(db_.lastInsertId());
    refresh(meaningId);
    t.commit();
    return id;
}

bool ExampleStore::setSentence(std::int32_t exampleId, const QString& beispiel) {
    if (beispiel.isEmpty())
        return false;
    jet::Transaction t(db_);
    const std::int32_t meaning = meaningOf(exampleId);
    db_.execute(QStringLiteral("UPDATE WortBedBsp SET Beispiel = pText WHERE ID_WortbedBsp = pExampleID"),
                {{QStringLiteral("pText"), beispiel}, {kEx, exampleId}});
    refresh(meaning);
    t.commit();
    return true;
}

void ExampleStore::setTranslation(std::int32_t exampleId, const QString& uebersetzung) {
    jet::Transaction t(db_);
    const std::int32_t meaning = meaningOf(exampleId);
    db_.execute(
        QStringLiteral("UPDATE WortBedBsp SET Beispieluebersetzung = pText WHERE ID_WortbedBsp = pExampleID"),
        {{QStringLiteral("pText"), uebersetzung}, {kEx, exampleId}});
    refresh(meaning);
    t.commit();
}

void ExampleStore::remove(std::int32_t exampleId) {
    jet::Transaction t(db_);
    const std::int32_t meaning = meaningOf(exampleId);
    db_.execute(QStringLiteral("DELETE FROM WortBedBsp WHERE ID_WortbedBsp = pExampleID"),
                {{kEx, exampleId}});
    refresh(meaning);
    t.commit();
}

} // namespace lexo::editor

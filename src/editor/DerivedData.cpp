#include "DerivedData.h"

#include "SortKey.h"

#include "jet/Database.h"
#include "jet/Recordset.h"

namespace lexo::editor {

namespace {

// Stands in for the collection file's own procedures: keeps one flat row per entry and per
// meaning and applies the article rule.
class LocalDerivedData final : public DerivedData {
public:
    void updateWoerterbuchFlatRow(jet::Database& db, std::int32_t entryId) override {
        ensureRow(db, QStringLiteral("WoerterbuchFlat"), QStringLiteral("ID_Woerterbuch"), entryId);
    }
    void updateWortbedeutungFlatRow(jet::Database& db, std::int32_t meaningId) override {
        ensureRow(db, QStringLiteral("WortbedeutungFlat"), QStringLiteral("ID_Wortbedeutung"), meaningId);
    }
    void updateSortBegriff(jet::Database& db, std::int32_t entryId) override {
        jet::Recordset rs = db.openRecordset(
            QStringLiteral("SELECT Begriff, SortBegriff, Ebene FROM Woerterbuch WHERE ID_Woerterbuch = pWortID"),
            jet::RecordsetType::Snapshot, {{QStringLiteral("pWortID"), entryId}});
        if (rs.eof() || rs.value(QStringLiteral("Ebene")).toInt() != 1)
            return;
        const QString term = rs.value(QStringLiteral("Begriff")).toString();
        const QString key = rs.value(QStringLiteral("SortBegriff")).toString();
        QStringList articles;
        jet::Recordset a = db.openRecordset(QStringLiteral("SELECT DISTINCT Artikel FROM WArtikel"),
                                            jet::RecordsetType::ForwardOnly);
        for (; !a.eof(); a.moveNext())
            articles << a.value(0).toString();
        const QString stripped = articleStrippedKey(term, key, articles);
        if (stripped != key)
            db.execute(QStringLiteral("UPDATE Woerterbuch SET SortBegriff = pKey WHERE ID_Woerterbuch = pWortID"),
                       {{QStringLiteral("pKey"), stripped}, {QStringLiteral("pWortID"), entryId}});
    }

private:
    static void ensureRow(jet::Database& db, const QString& table, const QString& keyField, std::int32_t id) {
        const QString where = QStringLiteral(" WHERE ") + keyField + QStringLiteral(" = pId");
        if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table + where, {{QStringLiteral("pId"), id}})
                .toLongLong() == 0)
            db.execute(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + keyField +
                           QStringLiteral(") VALUES (pId)"),
                       {{QStringLiteral("pId"), id}});
    }
};

} // namespace

std::unique_ptr<DerivedData> makeDerivedData() { return std::make_unique<LocalDerivedData>(); }

} // namespace lexo::editor

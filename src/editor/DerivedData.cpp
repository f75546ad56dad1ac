#include "DerivedData.h"

#include "database/ArticleStrip.h"

#include "jet/Database.h"

namespace lexo::editor {

namespace {

// The article rule of the collection file; the flat rows are kept as one row per entry and per
// meaning until their report texts are computed here.
class LocalDerivedData final : public DerivedData {
public:
    void updateWoerterbuchFlatRow(jet::Database& db, std::int32_t entryId) override {
        ensureRow(db, QStringLiteral("WoerterbuchFlat"), QStringLiteral("ID_Woerterbuch"), entryId);
    }
    void updateWortbedeutungFlatRow(jet::Database& db, std::int32_t meaningId) override {
        ensureRow(db, QStringLiteral("WortbedeutungFlat"), QStringLiteral("ID_Wortbedeutung"), meaningId);
    }
    void updateSortBegriff(jet::Database& db, std::int32_t entryId) override {
        database::UpdateSortBegriff(db, entryId);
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

std::unique_ptr<DerivedData> makeDerivedData() {
    return std::make_unique<LocalDerivedData>();
}

} // namespace lexo::editor

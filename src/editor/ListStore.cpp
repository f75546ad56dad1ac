#include "ListStore.h"

#include "jet/Database.h"
#include "jet/Recordset.h"

namespace lexo::editor {

namespace {

struct Names {
    QString table, key, name;
};

Names namesOf(ListKind kind) {
    if (kind == ListKind::Attributes)
        return {QStringLiteral("WKategorie"), QStringLiteral("ID_WKategorie"), QStringLiteral("Kategorie")};
    return {QStringLiteral("WSachgebiet"), QStringLiteral("ID_Sachgebiet"), QStringLiteral("Sachgebiet")};
}

} // namespace

std::vector<ListRow> ListStore::rows() const {
    const Names n = namesOf(kind_);
    jet::Recordset rs = db_.openRecordset(QStringLiteral("SELECT ") + n.key + QStringLiteral(", ") + n.name +
                                              QStringLiteral(", Abkuerzung FROM ") + n.table +
                                              QStringLiteral(" ORDER BY ") + n.name,
                                          jet::RecordsetType::ForwardOnly);
    std::vector<ListRow> out;
    for (; !rs.eof(); rs.moveNext())
        out.push_back({static_cast<std::int32_t>(rs.value(0).toLongLong()), rs.value(1).toString(),
                       rs.value(2).toString()});
    return out;
}

void ListStore::rename(std::int32_t id, const QString& name) {
    const Names n = namesOf(kind_);
    db_.execute(QStringLiteral("UPDATE ") + n.table + QStringLiteral(" SET ") + n.name +
                    QStringLiteral(" = pName WHERE ") + n.key + QStringLiteral(" = pID"),
                {{QStringLiteral("pName"), name}, {QStringLiteral("pID"), id}});
}

void ListStore::setAbbreviation(std::int32_t id, const QString& abbreviation) {
    const Names n = namesOf(kind_);
    db_.execute(QStringLiteral("UPDATE ") + n.table + QStringLiteral(" SET Abkuerzung = pAbk WHERE ") +
                    n.key + QStringLiteral(" = pID"),
                {{QStringLiteral("pAbk"), abbreviation}, {QStringLiteral("pID"), id}});
}

void ListStore::remove(std::int32_t id) {
    const Names n = namesOf(kind_);
    db_.execute(QStringLiteral("DELETE FROM ") + n.table + QStringLiteral(" WHERE ") + n.key +
                    QStringLiteral(" = pID"),
                {{QStringLiteral("pID"), id}});
}

} // namespace lexo::editor

#include "ListImport.h"

#include "jet/Database.h"

#include <set>

namespace lexo::exchange {

namespace {

struct ListTable {
    const char* table;
    const char* key;
    const char* name;
};

ListTable tableOf(MasterListKind kind) {
    return kind == MasterListKind::Attributes ? ListTable{"WKategorie", "ID_WKategorie", "Kategorie"}
                                              : ListTable{"WSachgebiet", "ID_Sachgebiet", "Sachgebiet"};
}

QString sql(const char* pattern, const ListTable& t) {
    return QString::fromLatin1(pattern)
        .replace(QLatin1String("{T}"), QLatin1String(t.table))
        .replace(QLatin1String("{K}"), QLatin1String(t.key))
        .replace(QLatin1String("{N}"), QLatin1String(t.name));
}

void insertRow(jet::Database& db, const ListTable& t, const QString& name, const QVariant& abbreviation) {
    db.execute(
        sql("PARAMETERS pName Text, pAbr Text; INSERT INTO {T} ({N}, Abkuerzung) VALUES (pName, pAbr)", t),
        {{QStringLiteral("pName"), name}, {QStringLiteral("pAbr"), abbreviation}});
}

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

std::vector<ListRow> readListRows(jet::Database& db, MasterListKind kind) {
    const ListTable t = tableOf(kind);
    std::vector<ListRow> rows;
    jet::Recordset rs = db.openRecordset(sql("SELECT {N}, Abkuerzung FROM {T} ORDER BY {N}", t),
                                         jet::RecordsetType::ForwardOnly);
    for (; !rs.eof(); rs.moveNext())
        rows.push_back({rs.value(0).toString(), rs.value(1)});
    return rows;
}

QStringList readListNames(jet::Database& db, MasterListKind kind) {
    const ListTable t = tableOf(kind);
    QStringList names;
    jet::Recordset rs =
        db.openRecordset(sql("SELECT {N} FROM {T} ORDER BY {K}", t), jet::RecordsetType::ForwardOnly);
    for (; !rs.eof(); rs.moveNext())
        names << rs.value(0).toString();
    return names;
}

void replaceList(jet::Database& db, MasterListKind kind, const QStringList& chosen,
                 const std::vector<ListRow>& sourceRows) {
    const ListTable t = tableOf(kind);
    jet::Transaction transaction(db);
    // Each existing row keeps its place when an equal chosen name is still unclaimed.
    QStringList unclaimed = chosen;
    std::vector<qint64> gone;
    {
        jet::Recordset rs =
            db.openRecordset(sql("SELECT {K}, {N} FROM {T} ORDER BY {K}", t), jet::RecordsetType::Snapshot);
        for (; !rs.eof(); rs.moveNext()) {
            const qsizetype at = unclaimed.indexOf(rs.value(1).toString());
            if (at >= 0)
                unclaimed.removeAt(at);
            else
                gone.push_back(rs.value(0).toLongLong());
        }
    }
    for (qint64 key : gone)
        db.execute(sql("PARAMETERS pKey Long; DELETE FROM {T} WHERE {K} = pKey", t),
                   {{QStringLiteral("pKey"), key}});
    for (const QString& name : unclaimed) {
        QVariant abbreviation;
        for (const ListRow& r : sourceRows)
            if (sameName(r.name, name)) {
                abbreviation = r.abbreviation;
                break;
            }
        insertRow(db, t, name, abbreviation);
    }
    transaction.commit();
}

int addMissingNames(jet::Database& db, MasterListKind kind, const std::vector<ListRow>& sourceRows) {
    const ListTable t = tableOf(kind);
    jet::Transaction transaction(db);
    QStringList present = readListNames(db, kind);
    int added = 0;
    for (const ListRow& r : sourceRows) {
        if (r.name.isEmpty())
            throw jet::JetError(jet::ErrorCode::FieldRequired,
                                QStringLiteral("A source list row has no name."));
        bool found = false;
        for (const QString& p : present)
            found = found || sameName(p, r.name);
        if (found)
            continue;
        insertRow(db, t, r.name, r.abbreviation);
        present << r.name;
        ++added;
    }
    transaction.commit();
    return added;
}

} // namespace lexo::exchange

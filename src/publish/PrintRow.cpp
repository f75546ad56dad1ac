#include "PrintRow.h"

#include "jet/JetError.h"
#include "jet/Recordset.h"

namespace lexo::publish {

namespace {

int columnOf(const QStringList& names, const QString& wanted) {
    for (int i = 0; i < names.size(); ++i) {
        if (names[i].compare(wanted, Qt::CaseInsensitive) == 0)
            return i;
    }
    const QString suffix = QLatin1Char('.') + wanted;
    for (int i = 0; i < names.size(); ++i) {
        if (names[i].endsWith(suffix, Qt::CaseInsensitive))
            return i;
    }
    throw jet::JetError(jet::ErrorCode::ItemNotFound,
                        QStringLiteral("Item '%1' not found in this collection.").arg(wanted));
}

} // namespace

OptText optText(const jet::Recordset& rs, int column) {
    if (rs.isNull(column))
        return std::nullopt;
    return rs.textValue(column);
}

OptText optText(const jet::Recordset& rs, const QString& field) {
    const QVariant v = rs.value(field);
    if (v.isNull())
        return std::nullopt;
    return v.toString();
}

PrintColumns PrintColumns::of(const jet::Recordset& rs) {
    const QStringList n = rs.fieldNames();
    auto c = [&](const char* name) { return columnOf(n, QString::fromLatin1(name)); };
    return {c("ID_Woerterbuch"),
            c("ID_Woerterbuch1"),
            c("Prioritaet"),
            c("DatabaseName"),
            c("Begriff"),
            c("Aussprache"),
            c("Bemerkung"),
            c("Bild"),
            c("Klang"),
            c("DateTimeStamp"),
            c("ID_Wortbedeutung"),
            c("Wortbedeutung"),
            c("ExportView1.Kategorie"),
            c("ExportView1.KategorieWert"),
            c("AbkObjKat"),
            c("ExportView1.Sachgebiet"),
            c("AbkObjSach"),
            c("WKategorie.Kategorie"),
            c("relWortbedWKat.KategorieWert"),
            c("WKategorie.Abkuerzung"),
            c("WSachgebiet.Sachgebiet"),
            c("WSachgebiet.Abkuerzung")};
}

PrintRow readPrintRow(const jet::Recordset& rs, const PrintColumns& c) {
    PrintRow r;
    r.id = rs.int64Value(c.id);
    r.id1 = rs.int64Value(c.id1);
    r.prioritaet = rs.int64Value(c.prioritaet);
    r.dbName = rs.textValue(c.dbName).toUpper();
    r.begriff = optText(rs, c.begriff);
    r.aussprache = optText(rs, c.aussprache);
    r.bemerkung = optText(rs, c.bemerkung);
    r.bild = optText(rs, c.bild);
    r.klang = optText(rs, c.klang);
    r.created = rs.value(c.created).toDateTime();
    if (!rs.isNull(c.meaningId))
        r.meaningId = rs.int64Value(c.meaningId);
    r.wortbedeutung = optText(rs, c.wortbedeutung);
    r.kategorie = optText(rs, c.kategorie);
    r.kategorieWert = optText(rs, c.kategorieWert);
    r.abkObjKat = optText(rs, c.abkObjKat);
    r.sachgebiet = optText(rs, c.sachgebiet);
    r.abkObjSach = optText(rs, c.abkObjSach);
    r.meaningKategorie = optText(rs, c.meaningKategorie);
    r.meaningKategorieWert = optText(rs, c.meaningKategorieWert);
    r.meaningAbkKat = optText(rs, c.meaningAbkKat);
    r.meaningSachgebiet = optText(rs, c.meaningSachgebiet);
    r.meaningAbkSach = optText(rs, c.meaningAbkSach);
    return r;
}

} // namespace lexo::publish

#include "ArticleStrip.h"

#include "jet/Database.h"
#include "jet/Recordset.h"

namespace lexo::database {

std::optional<QString> strippedSortKey(const QString& term, const QStringList& articles) {
    std::optional<QString> key;
    for (const QString& article : articles) {
        const QString prefix = article + QLatin1Char(' ');
        if (term.left(prefix.size()) == prefix)
            key = term.mid(prefix.size()).trimmed();
    }
    return key;
}

QStringList readArticles(jet::Database& db) {
    QStringList articles;
    jet::Recordset list =
        db.openRecordset(QStringLiteral("select distinct artikel from WArtikel order by artikel;"),
                         jet::RecordsetType::Snapshot);
    for (; !list.eof(); list.moveNext())
        if (!list.value(0).isNull())
            articles << list.value(0).toString();
    return articles;
}

void UpdateSortBegriff(jet::Database& db, std::int32_t wortId) {
    jet::Recordset entry = db.openRecordset(
        QStringLiteral(
            "PARAMETERS pID Long; select * from Woerterbuch where ebene = 1 and ID_Woerterbuch = pID"),
        jet::RecordsetType::Dynaset, {{QStringLiteral("pID"), wortId}});
    if (entry.eof())
        return;
    const QStringList articles = readArticles(db);
    const QString term = entry.value(QStringLiteral("Begriff")).toString();
    const std::optional<QString> key = strippedSortKey(term, articles);
    if (!key)
        return;
    entry.edit();
    entry.setValue(QStringLiteral("SortBegriff"), *key);
    entry.update();
}

} // namespace lexo::database

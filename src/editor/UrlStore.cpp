#include "UrlStore.h"

#include "DerivedData.h"

#include "jet/Database.h"
#include "jet/Recordset.h"

namespace lexo::editor {

bool urlOpensOnClick(const QString& text) {
    const QString lower = text.toLower();
    for (const char* scheme : {"http", "www", "goph", "ftp"})
        if (lower.startsWith(QLatin1String(scheme)))
            return true;
    return false;
}

std::vector<UrlRow> UrlStore::urlsOf(std::int32_t entryId) const {
    std::vector<UrlRow> rows;
    auto rs = db_.openRecordset(
        QStringLiteral("SELECT ID_URL, ID_Woerterbuch, URLName, URL, URLNotiz, Rating FROM URL "
                       "WHERE ID_Woerterbuch = pWortID ORDER BY URLName, ID_URL"),
        jet::RecordsetType::ForwardOnly, {{QStringLiteral("pWortID"), entryId}});
    for (; !rs.eof(); rs.moveNext())
        rows.push_back({static_cast<std::int32_t>(rs.value(0).toLongLong()),
                        static_cast<std::int32_t>(rs.value(1).toLongLong()), rs.value(2).toString(),
                        rs.value(3).toString(), rs.value(4).toString(), rs.value(5).toInt()});
    return rows;
}

UrlAdd UrlStore::add(std::int32_t entryId, const UrlInput& input) {
    if (input.url.isEmpty())
        return UrlAdd::NoAddress;
    bool ok = false;
    const int rating = input.rating.trimmed().isEmpty() ? 0 : input.rating.trimmed().toInt(&ok);
    if ((!ok && !input.rating.trimmed().isEmpty()) || rating < 0 || rating > kMaxRating)
        return UrlAdd::BadRating;
    jet::Transaction t(db_);
    db_.execute(QStringLiteral("INSERT INTO URL (ID_Woerterbuch, URLName, URL, URLNotiz, Rating) "
                               "VALUES (pWortID, pName, pUrl, pNote, pRating)"),
                {{QStringLiteral("pWortID"), entryId},
                 {QStringLiteral("pName"), input.name},
                 {QStringLiteral("pUrl"), input.url},
                 {QStringLiteral("pNote"), input.note},
                 {QStringLiteral("pRating"), rating}});
    derived_.updateWoerterbuchFlatRow(db_, entryId);
    t.commit();
    return UrlAdd::Added;
}

void UrlStore::remove(std::int32_t urlId) {
    const QVariant entry = db_.scalar(QStringLiteral("SELECT ID_Woerterbuch FROM URL WHERE ID_URL = pId"),
                                      {{QStringLiteral("pId"), urlId}});
    if (entry.isNull())
        return;
    jet::Transaction t(db_);
    db_.execute(QStringLiteral("DELETE FROM URL WHERE ID_URL = pId"), {{QStringLiteral("pId"), urlId}});
    derived_.updateWoerterbuchFlatRow(db_, static_cast<std::int32_t>(entry.toLongLong()));
    t.commit();
}

} // namespace lexo::editor

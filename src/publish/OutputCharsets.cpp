#include "OutputCharsets.h"

#include "jet/Database.h"

namespace lexo::publish {

QString CharsetItem::text() const {
    return code + QStringLiteral(" (") + description + QStringLiteral(")");
}

std::vector<CharsetItem> LoadKodierungen(jet::Database& db) {
    std::vector<CharsetItem> items;
    jet::Recordset rs =
        db.openRecordset(QStringLiteral("SELECT Code, Codebeschreibung FROM Kodierungen ORDER BY ID_Code"),
                         jet::RecordsetType::Snapshot);
    for (; !rs.eof(); rs.moveNext())
        items.push_back({rs.value(0).toString(), rs.value(1).toString()});
    return items;
}

QString charsetFromItemText(const QString& itemText) {
    const qsizetype open = itemText.indexOf(QLatin1Char('('));
    if (open < 1)
        return {};
    return itemText.left(open - 1);
}

QString htmlCharsetLabel(const QString& charset) {
    if (charset.trimmed().compare(QStringLiteral("ISO-8859-8"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("ISO-8859-8-I");
    return charset;
}

} // namespace lexo::publish

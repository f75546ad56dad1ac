#include "EntryRecord.h"

#include "shell/EscapeSQLText.h"

#include "jet/Database.h"
#include "jet/JetDate.h"
#include "jet/Recordset.h"

#include <algorithm>

namespace lexo::editor {

namespace {

QString textOf(const jet::Recordset& rs, const char* name) {
    const QVariant v = rs.value(QLatin1String(name));
    return v.isNull() ? QString() : v.toString();
}

qint64 numberOf(const jet::Recordset& rs, const char* name) {
    const QVariant v = rs.value(QLatin1String(name));
    return v.isNull() ? 0 : v.toLongLong();
}

std::uint8_t byteOf(const jet::Recordset& rs, const char* name) {
    return static_cast<std::uint8_t>(std::clamp<qint64>(numberOf(rs, name), 0, 255));
}

bool flagOf(const jet::Recordset& rs, const char* name) {
    return numberOf(rs, name) != 0;
}

QDateTime dateOf(const jet::Recordset& rs, const char* name) {
    const QVariant v = rs.value(QLatin1String(name));
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    return jet::parseJetDate(v.toString()).value_or(QDateTime());
}

// An empty text is stored as Null: the file takes no zero-length text in most fields, and a
// column read as Null stays Null.
QVariant textValue(const QString& text) {
    return text.isEmpty() ? QVariant() : QVariant(text);
}

} // namespace

STWOERTERBUCH readEntryRecord(jet::Database& db, std::int32_t id, RecordKind kind) {
    jet::Recordset rs =
        db.openRecordset(QStringLiteral("SELECT * FROM Woerterbuch WHERE ID_Woerterbuch = pWortID"),
                         jet::RecordsetType::Snapshot, {{QStringLiteral("pWortID"), id}});
    if (rs.eof())
        throw jet::JetError(jet::ErrorCode::NoCurrentRecord, QStringLiteral("No current record."));
    STWOERTERBUCH r;
    r.ID_Woerterbuch = static_cast<std::int32_t>(numberOf(rs, "ID_Woerterbuch"));
    r.ID_Woerterbuch1 = static_cast<std::int32_t>(numberOf(rs, "ID_Woerterbuch1"));
    r.Begriff = textOf(rs, "Begriff");
    r.SortBegriff = textOf(rs, "SortBegriff");
    r.PraefixBegriff = textOf(rs, "PraefixBegriff");
    r.MetaSuche = textOf(rs, "MetaSuche");
    r.Ebene = byteOf(rs, "Ebene");
    if (kind == RecordKind::Dictionary)
        r.Aussprache = textOf(rs, "Aussprache");
    r.Bemerkung = textOf(rs, "Bemerkung");
    r.Unterbegriff = flagOf(rs, "Unterbegriff");
    r.Klang = textOf(rs, "Klang");
    r.Prioritaet = byteOf(rs, "Prioritaet");
    r.Bild = textOf(rs, "Bild");
    r.DateTimeStamp = dateOf(rs, "DateTimeStamp");
    r.DatabaseName = textOf(rs, "DatabaseName");
    r.InBearbeitung = flagOf(rs, "InBearbeitung");
    r.DateTimeStampLastChange = textOf(rs, "DateTimeStampLastChange");
    return r;
}

QString writeEntryRecord(jet::Database& db, const STWOERTERBUCH& record, std::int32_t id, RecordKind kind,
                         const QDateTime& now) {
    const bool dictionary = kind == RecordKind::Dictionary;
    QString sql = QStringLiteral("UPDATE Woerterbuch SET Bemerkung = pBemerkung, ID_Woerterbuch1 = pParent, "
                                 "Begriff = pBegriff, ");
    if (dictionary)
        sql += QStringLiteral("Aussprache = pAussprache, ");
    sql += QStringLiteral("Ebene = pEbene, Unterbegriff = pUnterbegriff, Prioritaet = pPrioritaet, "
                          "DateTimeStampLastChange = pChanged, DatabaseName = pDatabaseName, "
                          "InBearbeitung = pInBearbeitung WHERE ID_Woerterbuch = pWortID");
    jet::Params p{{QStringLiteral("pBemerkung"), textValue(record.Bemerkung)},
                  {QStringLiteral("pParent"),
                   record.ID_Woerterbuch1 == 0 ? QVariant() : QVariant(record.ID_Woerterbuch1)},
                  {QStringLiteral("pBegriff"), textValue(record.Begriff)},
                  {QStringLiteral("pEbene"), int(record.Ebene)},
                  {QStringLiteral("pUnterbegriff"), record.Unterbegriff ? -1 : 0},
                  {QStringLiteral("pPrioritaet"), int(record.Prioritaet)},
                  {QStringLiteral("pChanged"), jet::toIsoDateTime(now)},
                  {QStringLiteral("pDatabaseName"), textValue(record.DatabaseName)},
                  {QStringLiteral("pInBearbeitung"), record.InBearbeitung ? -1 : 0},
                  {QStringLiteral("pWortID"), id}};
    if (dictionary)
        p.set(QStringLiteral("pAussprache"), textValue(record.Aussprache));
    db.execute(sql, p);
    return shell::EscapeSQLText(record.Begriff);
}

} // namespace lexo::editor

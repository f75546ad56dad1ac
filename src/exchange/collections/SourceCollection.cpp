#include "SourceCollection.h"

namespace lexo::exchange {

SourceCollection openSourceCollection(const QString& path, jet::OpenMode mode) {
    SourceCollection s;
    s.db = jet::Database::open(path, mode);
    jet::Recordset info = s.db->openRecordset(QStringLiteral("Info"), jet::RecordsetType::Table);
    if (info.eof())
        throw jet::JetError(jet::ErrorCode::NoCurrentRecord, QStringLiteral("The source has no Info row."));
    s.version = info.value(QStringLiteral("Version")).toString();
    return s;
}

int collectionKindOf(jet::Database& db) {
    return db.scalar(QStringLiteral("SELECT ProjektTyp FROM Sprache")).toInt();
}

} // namespace lexo::exchange

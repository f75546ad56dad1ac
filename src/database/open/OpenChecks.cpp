#include "OpenChecks.h"

#include "jet/Database.h"
#include "jet/Recordset.h"

#include <QFileInfo>

#include <vector>

namespace lexo::database {

CheckDatabaseReport CheckDatabase(jet::Database& db) {
    CheckDatabaseReport report;
    jet::Transaction t(db);
    report.entriesWithoutLevel = db.execute(QStringLiteral("delete * from Woerterbuch where Ebene = 0"));
    report.meaningsWithoutEntry =
        db.execute(QStringLiteral("delete * from Wortbedeutung where ID_Woerterbuch is null"));
    t.commit();
    return report;
}

QString realCollectionPath(const QString& path) {
    const QString real = QFileInfo(path).canonicalFilePath();
    return real.isEmpty() ? path : real;
}

QString storedCollectionPath(jet::Database& db) {
    jet::Recordset info = db.openRecordset(QStringLiteral("Info"), jet::RecordsetType::Snapshot);
    if (info.eof())
        throw jet::JetError(jet::ErrorCode::NoCurrentRecord, QStringLiteral("The Info table has no row"));
    return info.value(QStringLiteral("DBPath")).toString();
}

bool collectionWasMoved(const QString& path, const QString& storedPath) {
    return path.toUpper() != storedPath.toUpper();
}

namespace {

// Rows rewritten per statement.
constexpr qint64 kRewriteStep = 20000;

// The last id of each run of kRewriteStep rows in id order: ranges of the same size however
// the ids are spread.
std::vector<qint64> rangeEnds(jet::Database& db, const QString& table, const QString& key) {
    std::vector<qint64> ends;
    jet::Recordset ids = db.openRecordset(QStringLiteral("SELECT %1 FROM %2 ORDER BY %1").arg(key, table),
                                          jet::RecordsetType::ForwardOnly);
    qint64 rows = 0;
    qint64 id = 0;
    for (; !ids.eof(); ids.moveNext()) {
        id = ids.value(0).toLongLong();
        if (++rows % kRewriteStep == 0)
            ends.push_back(id);
    }
    if (rows % kRewriteStep != 0)
        ends.push_back(id);
    return ends;
}

void rewriteRanges(jet::Database& db, const QString& table, const QString& key, const QString& path,
                   const std::function<void()>& step) {
    const std::vector<qint64> ends = rangeEnds(db, table, key);
    for (std::size_t i = 0; i < ends.size(); ++i) {
        jet::Params p{{QStringLiteral("pPath"), path}, {QStringLiteral("pHigh"), ends[i]}};
        QString where = QStringLiteral("%1 <= pHigh").arg(key);
        if (i > 0) {
            p.set(QStringLiteral("pLow"), ends[i - 1]);
            where += QStringLiteral(" AND %1 > pLow").arg(key);
        }
        db.execute(QStringLiteral("PARAMETERS pPath Text, pLow Long, pHigh Long; UPDATE  %1 SET DatabaseName "
                                  "= pPath WHERE %2;")
                       .arg(table, where),
                   p);
        if (step)
            step();
    }
}

} // namespace

void rewriteStoredPath(jet::Database& db, const QString& path, const std::function<void()>& step) {
    jet::Transaction t(db);
    rewriteRanges(db, QStringLiteral("woerterbuch"), QStringLiteral("ID_Woerterbuch"), path, step);
    rewriteRanges(db, QStringLiteral("wortbedeutung"), QStringLiteral("ID_Wortbedeutung"), path, step);
    jet::Recordset info = db.openRecordset(QStringLiteral("Info"), jet::RecordsetType::Dynaset);
    if (!info.eof()) {
        info.edit();
        info.setValue(QStringLiteral("DBPath"), path);
        info.update();
    }
    t.commit();
}

} // namespace lexo::database

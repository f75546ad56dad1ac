#include "NewLocalDB.h"

#include "CollectionFileError.h"
#include "CreateTables.h"
#include "FieldProperties.h"
#include "SavedQueries.h"

#include "jet/Database.h"

#include <QFile>

namespace lexo::database {

namespace {

void addInfoRow(jet::Database& db, const QString& path) {
    jet::Recordset info = db.openRecordset(QStringLiteral("Info"), jet::RecordsetType::Table);
    info.addNew();
    info.setValue(QStringLiteral("Version"), QString::fromLatin1(kSchemaVersion));
    info.setValue(QStringLiteral("DBPath"), path);
    info.update();
}

void removeHalfMadeFile(std::unique_ptr<jet::Database>& db, const QString& path) {
    db.reset();
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
}

void fillNewFile(jet::Database& db, const QString& path, CreationStep& step) {
    jet::Transaction t(db);
    step = CreationStep::Tables;
    CreateTables(db);
    step = CreationStep::Queries;
    CreateQueries(db);
    step = CreationStep::InfoRow;
    addInfoRow(db, path);
    step = CreationStep::FieldProperties;
    SetTableProperties(db);
    SetUniCodeCompression(db);
    t.commit();
}

} // namespace

std::unique_ptr<jet::Database> NewLocalDB(const QString& path) {
    std::unique_ptr<jet::Database> db;
    try {
        db = jet::Database::create(path, QString::fromLatin1(kGeneralSortOrder));
    } catch (const jet::JetError& e) {
        throw CollectionFileError(e, path, CreationStep::CreateFile);
    }
    CreationStep step = CreationStep::Tables;
    try {
        fillNewFile(*db, path, step);
    } catch (const jet::JetError& e) {
        removeHalfMadeFile(db, path);
        throw CollectionFileError(e, path, step);
    } catch (...) {
        removeHalfMadeFile(db, path);
        throw;
    }
    return db;
}

} // namespace lexo::database

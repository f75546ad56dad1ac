#pragma once

#include "jet/Database.h"

#include <QString>

#include <memory>

namespace lexo::exchange {

// Another collection file opened as an import source, with the version its Info row records.
struct SourceCollection {
    std::unique_ptr<jet::Database> db;
    QString version;
};

// Opens the file (read-only when asked) and reads Info.Version of its first row. Throws
// jet::JetError when the file is no collection or lacks its Info row or Version field.
SourceCollection openSourceCollection(const QString& path, jet::OpenMode mode);

// Sprache.ProjektTyp of the file's settings row, 0 when it has none.
int collectionKindOf(jet::Database& db);

} // namespace lexo::exchange

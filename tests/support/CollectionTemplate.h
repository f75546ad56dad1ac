#pragma once

// New, empty collections for the fixtures, copied from one made once per test program: making
// a collection runs the whole schema and its field rules, a copy only writes a file.
#include "database/schema/NewLocalDB.h"
#include "jet/Database.h"

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>

namespace lexo::testsupport {

// What NewLocalDB(path) returns, open at path: refuses a path that exists.
inline std::unique_ptr<jet::Database> newCollection(const QString& path) {
    static QTemporaryDir folder;
    static const QString made = [] {
        const QString p = folder.filePath(QStringLiteral("template.lxd"));
        database::NewLocalDB(p).reset();
        return p;
    }();
    if (QFileInfo::exists(path) || !QFile::copy(made, path))
        throw std::runtime_error("cannot copy the new collection to " + path.toStdString());
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    std::unique_ptr<jet::Database> db = jet::Database::open(path);
    // The Info row names the file it was made as.
    db->execute(QStringLiteral("PARAMETERS pPath Text; UPDATE Info SET DBPath = pPath"),
                jet::Params{{QStringLiteral("pPath"), path}});
    return db;
}

} // namespace lexo::testsupport

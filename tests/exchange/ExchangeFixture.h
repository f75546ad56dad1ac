#pragma once

#include "RowSupport.h"

#include "jet/Database.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace lexo::exchange::testing {

// A new collection in a folder of its own, for one test.
struct Collection : testsupport::TempCollection {
    // With its settings row, as an opened collection has it.
    Collection() { db->execute("INSERT INTO Sprache (ProjektTyp) VALUES (1)"); }

    qint64 count(const QString& jetSql) const { return db->scalar(jetSql).toLongLong(); }

    qint64 addAttribute(const QString& name) {
        db->execute("PARAMETERS pName Text; INSERT INTO WKategorie (Kategorie) VALUES (pName)",
                    {{"pName", name}});
        return db->lastInsertId();
    }
    qint64 addSubject(const QString& name) {
        db->execute("PARAMETERS pName Text; INSERT INTO WSachgebiet (Sachgebiet) VALUES (pName)",
                    {{"pName", name}});
        return db->lastInsertId();
    }
};

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}

inline QByteArray readFile(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace lexo::exchange::testing

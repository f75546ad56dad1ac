#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Writes one part of a fuzz input as a file for a reader that takes files, not bytes.
inline void writeFuzzFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

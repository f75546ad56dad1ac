#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

namespace lexo::jet {
class Database;
}

namespace lexo::database {

enum class BackupMedia { Include, Leave };

struct BackupRequest {
    QString sourcePath;        // the collection file (gDBPath)
    QString sourceMediaFolder; // its companion folder (gMediaFolder without the trailing "/")
    QString targetFolder;      // the folder the user chose
    BackupMedia media = BackupMedia::Include;
    QDateTime when; // the time of the copy, which names it
    // The collection when it is still open: copied through the engine's backup.
    const jet::Database* openSource = nullptr;
    // Bytes of the collection file copied so far and its size, after each block; may be empty.
    std::function<void(qint64 done, qint64 total)> progress;
};

struct BackupResult {
    QString backupPath;  // targetFolder + "/" + backupFileName
    QString mediaFolder; // the backup's companion folder (named even when nothing was copied)
    bool mediaCopied = false;
};

// "Name_ddmmyyyy_hhmmss.LXD": the source's file name without its extension, the date and the
// time of the copy; the name keeps its case, the extension is upper case.
QString backupFileName(const QString& sourcePath, const QDateTime& when);

// BackUpDB's work: the file under backupFileName in the target folder and, with
// BackupMedia::Include, the companion folder (when it holds any file) into a folder named
// after the backup file. Every copy is checked: a failure throws CopyDatabaseError or
// jet::JetError, so the caller reports it (and records no backup date); the source stays.
BackupResult BackUpDB(const BackupRequest& request);

} // namespace lexo::database

#pragma once

#include "shell/AssignmentChoice.h"

#include "database/flat/FlatProgressSink.h"
#include "database/flat/FlatRowRefresh.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

namespace lexo::jet {
class Database;
}

namespace lexo::exchange {

struct PictureImportSettings {
    QString prefix;        // TermPrefix, trimmed by the caller
    QString dbPath;        // DatabaseName, and the base of the media names
    QString mediaFolder;   // where the copies go
    QString pictureFolder; // where the chosen files are
    shell::ChosenAssignments assignments;
    QDateTime now;
};

struct PictureImportOutcome {
    qint64 stored = 0;
    QStringList notCopied; // files whose copy failed; their entries name a missing picture
};

// One main entry per file ("prefix id"), its picture copied under its media name, with the
// chosen assignments; all entries in one transaction, then the change-based flat refresh. A
// failure rolls the entries back, removes the copies made and throws.
PictureImportOutcome importPictures(jet::Database& db, const QStringList& files,
                                    const PictureImportSettings& settings,
                                    const std::function<void(qint64 done, qint64 total)>& progress,
                                    database::FlatProgressSink& flatProgress,
                                    const database::FlatRowErrorHandler& onFlatRowError);

} // namespace lexo::exchange

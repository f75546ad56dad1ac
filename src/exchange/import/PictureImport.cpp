#include "PictureImport.h"

#include "database/flat/FlatTableBuild.h"
#include "jet/Database.h"
#include "jet/JetDate.h"

#include "shell/CopyFileTo.h"
#include "shell/MediaFileName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lexo::exchange {

PictureImportOutcome importPictures(jet::Database& db, const QStringList& files,
                                    const PictureImportSettings& s,
                                    const std::function<void(qint64, qint64)>& progress,
                                    database::FlatProgressSink& flatProgress,
                                    const database::FlatRowErrorHandler& onFlatRowError) {
    PictureImportOutcome outcome;
    QStringList copies;
    const QDir media(s.mediaFolder);
    const QDir pictures(s.pictureFolder);
    const QString now = jet::toIsoDateTime(s.now);
    try {
        jet::Transaction transaction(db);
        const qint64 total = files.size();
        for (const QString& file : files) {
            if (progress)
                progress(std::min(outcome.stored + 1, total), total);
            db.execute(QStringLiteral(
                           "PARAMETERS pTerm Text, pPath Text, pNow Text; INSERT INTO Woerterbuch (Begriff, "
                           "SortBegriff, Ebene, Prioritaet, Unterbegriff, DatabaseName, DateTimeStamp, "
                           "DateTimeStampLastChange) VALUES (pTerm, pTerm, 1, 1, 0, pPath, pNow, pNow)"),
                       {{QStringLiteral("pTerm"), s.prefix + QStringLiteral(" ")},
                        {QStringLiteral("pPath"), s.dbPath},
                        {QStringLiteral("pNow"), now}});
            const qint64 id = db.lastInsertId();
            const QString term = s.prefix + QStringLiteral(" ") + QString::number(id);
            // The last four characters of the file's name: a four-letter extension loses its dot.
            const QString picture = shell::MediaFileName(s.dbPath, id, file.right(4));
            db.execute(
                QStringLiteral("PARAMETERS pId Long, pTerm Text, pMeta Text, pPicture Text; UPDATE "
                               "Woerterbuch SET ID_Woerterbuch1 = pId, Begriff = pTerm, SortBegriff = pTerm, "
                               "MetaSuche = pMeta, Bild = pPicture WHERE ID_Woerterbuch = pId"),
                {{QStringLiteral("pId"), id},
                 {QStringLiteral("pTerm"), term},
                 {QStringLiteral("pMeta"), QStringLiteral("////") + term},
                 {QStringLiteral("pPicture"), picture}});
            shell::WriteChosenAssignments(db, id, s.assignments);
            const QString copy = media.filePath(picture);
            if (shell::CopyFileTo(pictures.filePath(QFileInfo(file).fileName()), copy,
                                  shell::OverwriteMode::Overwrite))
                copies << copy;
            else
                outcome.notCopied << file;
            ++outcome.stored;
        }
        transaction.commit();
    } catch (...) {
        for (const QString& c : copies)
            QFile::remove(c);
        throw;
    }
    // The entries are stored: a failed refresh is reported, not taken for a failed import.
    try {
        database::BuildWoerterbuchFlat(db, database::FlatBuildMode::Delta, flatProgress, onFlatRowError);
    } catch (const jet::JetError& e) {
        if (onFlatRowError)
            onFlatRowError(e);
    }
    return outcome;
}

} // namespace lexo::exchange

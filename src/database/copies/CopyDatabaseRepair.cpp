#include "CopyDatabaseRepair.h"

#include "CopyDatabaseError.h"
#include "CopyDatabasePaths.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace lexo::database {

jet::RepairReport RepairDatabaseInPlace(const QString& chosenPath) {
    // Through a link the real file is repaired; the rename would otherwise put the repaired
    // copy in the link's place and leave the real file as it was.
    const QString real = QFileInfo(chosenPath).canonicalFilePath();
    const QString path = real.isEmpty() ? chosenPath : real;
    const QFileInfo info(path);
    const QString scratch =
        info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".repaired");
    QFile::remove(scratch);
    try {
        jet::RepairReport report = jet::repairDatabase(path, scratch);
        if (std::rename(QFile::encodeName(scratch).constData(), QFile::encodeName(path).constData()) != 0)
            throw CopyDatabaseError(
                QStringLiteral("The repaired file could not take the place of the original."), {path});
        removeJournalsOf(path);
        return report;
    } catch (...) {
        QFile::remove(scratch);
        throw;
    }
}

} // namespace lexo::database

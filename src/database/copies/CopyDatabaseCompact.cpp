#include "CopyDatabaseCompact.h"

#include "CopyDatabaseError.h"
#include "CopyDatabasePaths.h"

#include "jet/Database.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace lexo::database {

namespace {

QString scratchBeside(const QString& target) {
    const QFileInfo info(target);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".compact-copy");
}

void useSortOrder(const QString& path, const QString& sortOrderLocale) {
    {
        auto db = jet::Database::open(path);
        if (db->sortOrderLocale() == sortOrderLocale)
            return;
        db->stageSortOrder(sortOrderLocale);
    }
    jet::compactDatabase(path); // applies the staged order and rebuilds the indexes under it
}

} // namespace

QString CompactDatabaseTo(const QString& sourcePath, const QString& targetName,
                          const QString& sortOrderLocale) {
    const QString target = withCollectionExtension(targetName);
    if (isSameFile(sourcePath, target))
        throw CopyDatabaseError(QStringLiteral("A collection cannot be compacted onto itself."),
                                {sourcePath});
    const QString scratch = scratchBeside(target);
    QFile::remove(scratch);
    try {
        jet::compactDatabaseTo(sourcePath, scratch);
        if (!sortOrderLocale.isEmpty())
            useSortOrder(scratch, sortOrderLocale);
        // rename(2) replaces an existing target in one step, so it is never lost half-way.
        if (std::rename(QFile::encodeName(scratch).constData(), QFile::encodeName(target).constData()) != 0)
            throw CopyDatabaseError(QStringLiteral("The compacted copy could not take its place."), {target});
        removeJournalsOf(target);
    } catch (...) {
        QFile::remove(scratch);
        throw;
    }
    return target;
}

} // namespace lexo::database

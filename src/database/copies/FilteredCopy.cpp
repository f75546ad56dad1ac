#include "FilteredCopy.h"

#include "CopyDatabaseError.h"
#include "CopyDatabasePaths.h"

#include "jet/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace lexo::database {

namespace {

void reduce(jet::Database& copy, const std::vector<std::int32_t>& keepIds) {
    jet::Transaction transaction(copy);
    copy.execute(QStringLiteral("delete * from FilterSettings;"));
    const QString insert = QStringLiteral("INSERT INTO FilterSettings (ID_Woerterbuch) VALUES (pID);");
    for (const std::int32_t id : keepIds)
        copy.execute(insert, {{QStringLiteral("pID"), id}});
    copy.execute(QStringLiteral("delete * from Woerterbuch ") +
                 QStringLiteral(" where ebene = 1 and ID_Woerterbuch NOT IN (select distinct ID_Woerterbuch "
                                "from FilterSettings);  "));
    copy.execute(QStringLiteral("delete * from Woerterbuch ") +
                 QStringLiteral(" where ebene = 2 and ID_Woerterbuch1 NOT IN (select distinct ID_Woerterbuch "
                                "from Woerterbuch);  "));
    transaction.commit();
}

} // namespace

std::vector<std::int32_t> idsOfWordList(jet::Recordset& wordList) {
    std::vector<std::int32_t> ids;
    if (wordList.bof() && wordList.eof())
        return ids;
    for (wordList.moveFirst(); !wordList.eof(); wordList.moveNext())
        ids.push_back(wordList.value(QStringLiteral("Woerterbuch.ID_Woerterbuch")).toInt());
    return ids;
}

FilteredCopyResult SaveFilteredCopy(jet::Database& source, const QString& targetName,
                                    const std::vector<std::int32_t>& keepIds) {
    FilteredCopyResult result;
    result.targetPath = withCollectionExtension(targetName);
    if (isSameFile(source.path(), result.targetPath))
        throw CopyDatabaseError(QStringLiteral("A collection cannot be copied onto itself."),
                                {source.path()});
    if (!source.isReadOnly() &&
        source.scalar(QStringLiteral("SELECT Count(*) FROM FilterSettings;")).toLongLong() > 0)
        source.execute(QStringLiteral("delete * from FilterSettings; "));

    // Reduced beside the target first, so the target name never holds an unreduced copy.
    const QFileInfo target(result.targetPath);
    const QString scratch =
        target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".filtered");
    QFile::remove(scratch);
    try {
        source.backupTo(scratch);
        {
            auto copy = jet::Database::open(scratch, jet::OpenMode::ReadWrite);
            reduce(*copy, keepIds);
        }
        if (std::rename(QFile::encodeName(scratch).constData(),
                        QFile::encodeName(result.targetPath).constData()) != 0)
            throw CopyDatabaseError(QStringLiteral("The filtered copy could not take its place."),
                                    {result.targetPath});
        removeJournalsOf(result.targetPath);
    } catch (...) {
        QFile::remove(scratch);
        throw;
    }
    result.mediaFolder = companionFolderOf(result.targetPath);
    if (!QFileInfo(result.mediaFolder).isDir() && !QDir().mkpath(result.mediaFolder))
        throw CopyDatabaseError(QStringLiteral("The companion folder of the copy was not made."),
                                {result.mediaFolder});
    return result;
}

} // namespace lexo::database

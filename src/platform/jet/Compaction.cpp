#include "Collation.h"
#include "Database.h"
#include "FileOps.h"
#include "JetFunctions.h"
#include "Statement.h"

#include <QFileInfo>

#include <memory>

#include <sqlite3.h>

namespace lexo::jet {

namespace {

// Sets the staged sort order in effect in a freshly compacted copy and rebuilds the indexes under it.
void applyStagedSortOrder(Database& copy) {
    const QString staged = copy.stagedSortOrderLocale();
    if (staged.isEmpty())
        return;
    sqlite3* db = copy.handle();
    Statement(db, QStringLiteral("BEGIN")).run();
    try {
        Statement set(db, QStringLiteral(
                              "INSERT OR REPLACE INTO __jet_settings (key, value) VALUES ('SortOrder', ?1)"));
        set.bindText(1, staged);
        set.run();
        Statement(db, QStringLiteral("DELETE FROM __jet_settings WHERE key = 'StagedSortOrder'")).run();
        registerCollation(db, QString::fromLatin1(sortOrderForJetLocale(staged).icuLocale));
        Statement(db, QStringLiteral("REINDEX %1").arg(quoteIdentifier(QString::fromLatin1(kCollationName))))
            .run();
        Statement(db, QStringLiteral("COMMIT")).run();
    } catch (...) {
        Statement(db, QStringLiteral("ROLLBACK")).run();
        throw;
    }
}

void compactInto(const QString& sourcePath, const QString& targetPath) {
    // In place, the copy replaces the file: no other program may have it open from the copy
    // to the rename, or its later commits would go to the file that was replaced.
    std::unique_ptr<FileUseLock> exclusive;
    if (sourcePath == targetPath && QFileInfo(sourcePath).isFile()) {
        exclusive = FileUseLock::tryAcquire(sourcePath, FileUseLock::Kind::Exclusive);
        if (!exclusive)
            throw JetError(
                ErrorCode::DatabaseLocked,
                QStringLiteral("'%1' is open in another program and is not compacted.").arg(sourcePath));
    }
    const HeldTemporary held(temporaryBeside(targetPath, "compact"));
    const QString& temp = held.path();
    try {
        {
            auto source = Database::open(sourcePath, OpenMode::ReadOnly);
            source->setStatementTimeLimit(0); // a large file takes its time
            Statement vacuum(source->handle(), QStringLiteral("VACUUM INTO ?1"));
            vacuum.bindText(1, temp);
            vacuum.run();
        }
        {
            auto copy = Database::open(temp, OpenMode::ReadWrite);
            copy->setStatementTimeLimit(0);
            applyStagedSortOrder(*copy);
            const QStringList problems = copy->integrityProblems();
            if (!problems.isEmpty())
                throw JetError(ErrorCode::NotADatabase,
                               QStringLiteral("The compacted copy of '%1' is not sound: %2")
                                   .arg(sourcePath, problems.join(QStringLiteral("; "))));
        }
        replaceFile(temp, targetPath);
    } catch (...) {
        removeStaleFile(temp);
        throw;
    }
}

} // namespace

void compactDatabase(const QString& path) {
    compactInto(path, path);
}

void compactDatabaseTo(const QString& sourcePath, const QString& targetPath) {
    if (QFileInfo::exists(targetPath))
        throw JetError(ErrorCode::ObjectExists,
                       QStringLiteral("Database '%1' already exists.").arg(targetPath));
    compactInto(sourcePath, targetPath);
}

} // namespace lexo::jet

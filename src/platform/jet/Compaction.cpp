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

// Refuses an unsound file before anything of it is rewritten.
void checkSound(Database& db, const QString& path) {
    const QStringList problems = db.integrityProblems();
    if (!problems.isEmpty())
        throw JetError(ErrorCode::NotADatabase, QStringLiteral("'%1' is not sound and is not compacted: %2")
                                                    .arg(path, problems.join(QStringLiteral("; "))));
}

} // namespace

void compactDatabase(const QString& path, const std::function<void()>& whileRunning) {
    // VACUUM rewrites the file itself under SQLite's own lock: a link to it, its inode and the
    // connection of any other program stay valid, and a save the other program commits waits
    // for the lock instead of going to a file that was replaced. Where the use lock works, a
    // file open elsewhere is left alone, as the other program's lists hold its row positions.
    auto db = Database::openUnused(path, OpenMode::ReadWrite);
    if (!db)
        throw JetError(ErrorCode::DatabaseLocked,
                       QStringLiteral("'%1' is open in another program and is not compacted.").arg(path));
    db->setStatementTimeLimit(0); // a large file takes its time
    db->setWhileRunning(whileRunning);
    checkSound(*db, path);
    applyStagedSortOrder(*db);
    Statement(db->handle(), QStringLiteral("VACUUM")).run();
}

void compactDatabaseTo(const QString& sourcePath, const QString& targetPath) {
    if (QFileInfo::exists(targetPath))
        throw JetError(ErrorCode::ObjectExists,
                       QStringLiteral("Database '%1' already exists.").arg(targetPath));
    const HeldTemporary held(temporaryBeside(targetPath, "compact"));
    const QString& temp = held.path();
    try {
        {
            auto source = Database::open(sourcePath, OpenMode::ReadOnly);
            source->setStatementTimeLimit(0);
            Statement vacuum(source->handle(), QStringLiteral("VACUUM INTO ?1"));
            vacuum.bindText(1, temp);
            vacuum.run();
        }
        {
            auto copy = Database::open(temp, OpenMode::ReadWrite);
            copy->setStatementTimeLimit(0);
            applyStagedSortOrder(*copy);
            checkSound(*copy, sourcePath);
        }
        replaceFile(temp, targetPath);
    } catch (...) {
        removeStaleFile(temp);
        throw;
    }
}

} // namespace lexo::jet

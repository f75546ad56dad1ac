#pragma once

#include "exchange/common/ImportChoices.h"

#include "database/flat/FlatProgressSink.h"
#include "database/flat/FlatRowRefresh.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <map>

namespace lexo::jet {
class Database;
}

namespace lexo::exchange {

// Check9: match entries by their term, or append everything with shifted identifiers.
enum class CollectionImportMode { MergeByTerm, AppendShifted };

// The window's check boxes: what the import brings over.
struct CollectionImportChoice {
    bool meanings = true;    // Check2: meanings, or links in a link collection
    bool examples = true;    // Check3
    bool attributes = true;  // Check4
    bool subjects = true;    // Check5
    bool sounds = true;      // Check6
    bool pictures = true;    // Check7
    bool attachments = true; // Check8: attachments and every media file
    CollectionImportMode mode = CollectionImportMode::AppendShifted;
};

// The target's highest identifiers at the start of a run, 0 for an empty table.
struct IdOffsets {
    qint64 entry = 0;
    qint64 meaning = 0;
    qint64 example = 0;
    qint64 attachment = 0;
    qint64 url = 0;
};

IdOffsets readIdOffsets(jet::Database& db);

// The thirteen picture extensions the picture box copies, in their order.
const QStringList& pictureFileTypes();

// The media files a run copies: source file → name in the target folder. A name the target
// folder already has is never replaced; the file gets a free name and the copied rows follow.
struct MediaPlan {
    QString sourceFolder;
    QString targetFolder;
    std::map<QString, QString> files; // source file name → target file name
    QStringList skipped;              // wanted names that are no regular file: links, pipes
};

// The source's companion folder is its path without the extension; files are matched by kind
// without regard to case. A missing folder, or one that is a link, gives an empty plan.
MediaPlan planMediaCopy(const QString& sourcePath, const QString& targetMediaFolder,
                        const CollectionImportChoice& choice);

// Copies the planned files, each opened in the source folder with no link followed and never
// over a file of the target; returns the names that could not be copied.
QStringList copyMedia(const MediaPlan& plan);
// Names the plan's skipped entries in the error log.
void logSkippedMedia(const MediaPlan& plan, const QString& source);

struct CollectionImportSettings {
    CollectionKind kind = CollectionKind::Dictionary;
    CollectionImportChoice choice;
    QString targetPath; // written into DatabaseName
    QDateTime now;      // the copied entries' change stamp
};

// The table steps in their fixed order, all in one transaction: entries, the two lists, the
// parent links, meanings or links, attachments, examples and the four assignment tables. Source
// ids are mapped to target ids in code, so a sub-entry always finds its copied (or, when merged,
// existing) main entry. The source file is attached by a bound name, never spliced into SQL.
// Media names of copied rows follow the plan's renames. Throws on any failure, with the target
// as it was; the flat tables are rebuilt in full afterwards through progress.
void importCollection(jet::Database& target, const QString& sourcePath,
                      const CollectionImportSettings& settings, const MediaPlan& media,
                      database::FlatProgressSink& progress,
                      const database::FlatRowErrorHandler& onFlatRowError);

} // namespace lexo::exchange

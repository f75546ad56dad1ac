#include "CollectionSource.h"

#include "jet/Database.h"

#include <QFileInfo>

namespace lexo::publish {

namespace {

bool names(const QString& path, const QString& dbName) {
    return path.compare(dbName, Qt::CaseInsensitive) == 0 ||
           QFileInfo(path).fileName().compare(dbName, Qt::CaseInsensitive) == 0;
}

} // namespace

CollectionSource::CollectionSource(jet::Database& current, QStringList furtherPaths)
    : current_(current), further_(std::move(furtherPaths)) {}

CollectionSource::~CollectionSource() = default;

jet::Database& CollectionSource::forName(const QString& dbName) {
    // Asked for every entry written: the name's collection is found once.
    const auto known = named_.find(dbName);
    if (known != named_.end())
        return *known->second;
    jet::Database& db = findNamed(dbName);
    named_[dbName] = &db;
    return db;
}

jet::Database& CollectionSource::findNamed(const QString& dbName) {
    if (dbName.isEmpty() || names(current_.path(), dbName))
        return current_;
    for (const QString& path : further_) {
        if (!names(path, dbName))
            continue;
        auto& slot = opened_[path];
        if (!slot)
            slot = jet::Database::open(path, jet::OpenMode::ReadOnly);
        return *slot;
    }
    return current_;
}

int CollectionSource::numberOf(const QString& dbName) {
    const jet::Database& db = forName(dbName);
    for (qsizetype i = 0; i < further_.size(); ++i) {
        const auto it = opened_.find(further_[i]);
        if (it != opened_.end() && it->second.get() == &db)
            return int(i + 1);
    }
    return 0;
}

RelatedRows& CollectionSource::relatedRows(const QString& dbName) {
    jet::Database& db = forName(dbName);
    auto& slot = related_[&db];
    if (!slot)
        slot = std::make_unique<RelatedRows>(db, reads_);
    return *slot;
}

bool CollectionSource::anySubEntries() {
    const QString probe = QStringLiteral(
        "SELECT TOP 1 ID_Woerterbuch FROM Woerterbuch WHERE ID_Woerterbuch <> ID_Woerterbuch1");
    if (!current_.scalar(probe).isNull())
        return true;
    for (const QString& path : further_) {
        if (!forName(path).scalar(probe).isNull())
            return true;
    }
    return false;
}

void CollectionSource::setRelatedReads(RelatedReads reads) {
    if (reads != reads_)
        related_.clear();
    reads_ = reads;
}

} // namespace lexo::publish

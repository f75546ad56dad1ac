#pragma once

#include "SqlTranslator.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

namespace lexo::jet {

// A translation with the saved-query names it depended on, so a change of one query drops only
// the translations that used it.
struct CachedTranslation {
    Translation translation;
    QStringList queryDependencies; // case-folded
};

// Translations by their Jet text. Bounded: when full it starts again (the texts a program
// uses are few; the bound only guards against texts built with values in them).
class TranslationCache {
public:
    explicit TranslationCache(qsizetype limit = 2048) : limit_(limit) {}

    const std::shared_ptr<const CachedTranslation>* find(const QString& jetSql) const {
        const auto it = entries_.constFind(jetSql);
        return it == entries_.constEnd() ? nullptr : &*it;
    }
    void insert(const QString& jetSql, const std::shared_ptr<const CachedTranslation>& entry) {
        if (entries_.size() >= limit_)
            entries_.clear();
        entries_.insert(jetSql, entry);
    }
    void clear() { entries_.clear(); }
    // Drops the translations that read the saved query of that (case-folded) name.
    void dropDependingOn(const QString& foldedName) {
        for (auto it = entries_.begin(); it != entries_.end();) {
            if ((*it)->queryDependencies.contains(foldedName))
                it = entries_.erase(it);
            else
                ++it;
        }
    }
    qsizetype size() const { return entries_.size(); }

private:
    qsizetype limit_;
    QHash<QString, std::shared_ptr<const CachedTranslation>> entries_;
};

} // namespace lexo::jet

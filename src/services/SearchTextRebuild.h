#pragma once

#include "RebuildProgress.h"

#include <QSet>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <vector>

namespace lexo::jet {
class Database;
}

namespace lexo::services {

// The search text of one entry as the bulk rebuild lays it out: every meaning first, then every
// example pair, then "//" and the term part ("//" and the term); for a link collection the links
// take the place of meanings and examples. Each item enters once: items are compared whole
// (case-sensitive), so "house" after "household" is still added.
class SearchTextGatherer {
public:
    void addTerm(const QVariant& term);
    // A Null meaning is a row of the join without a meaning: it adds nothing.
    void addMeaning(const QVariant& meaning);
    // A pair with both sides Null adds nothing; one Null side counts as empty text.
    void addExample(const QVariant& example, const QVariant& translation);
    // A link with all three Null adds nothing; a Null part counts as empty text.
    void addLink(const QVariant& name, const QVariant& url, const QVariant& note);

    QString dictionaryText() const;
    QString linkText() const;
    void clear();

private:
    // The items an entry's text holds: few as a rule, so looking along them beats hashing each;
    // a long list goes into a set.
    class Seen {
    public:
        bool insert(const QString& item); // false when it was there
        void clear();

    private:
        std::vector<QString> few_;
        QSet<QString> many_;
    };
    // Appends "//" and the item unless the same item was appended before.
    static void appendOnce(QString& text, Seen& seen, const QString& item);

    QString term_;
    QString meanings_;
    QString examples_;
    QString links_;
    Seen seenMeanings_;
    Seen seenExamples_;
    Seen seenLinks_;
    bool hasTerm_ = false;
};

struct SearchTextRebuildResult {
    qint64 rows = 0;    // source rows walked
    qint64 entries = 0; // entries whose text was made (written where it changed)
};

// Rewrites MetaSuche of every entry the source names (ViewBuildMetaSearch for a dictionary,
// ViewBegriffURL for any other kind), in one transaction; no other column and no time stamp
// changes; an entry that holds its text already is not written. Rows of one entry are gathered
// together wherever they stand in the source order.
// On a failure nothing is written and jet::JetError is thrown.
SearchTextRebuildResult rebuildSearchText(jet::Database& db, std::int16_t projektTyp,
                                          RebuildProgress& progress);

} // namespace lexo::services

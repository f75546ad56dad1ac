#pragma once

#include "RebuildProgress.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QSet>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <optional>
#include <vector>

namespace lexo::jet {
class Database;
}

namespace lexo::services {

// The search text of one entry as the bulk rebuild lays it out: every meaning first, then every
// example pair, then "//" and the term part ("//" and the term); for a link collection the links
// take the place of meanings and examples. Each item enters once: items are compared whole
// (case-sensitive), so "house" after "household" is still added. The texts are gathered as UTF-8,
// each value as QString::fromUtf8 reads it.
class SearchTextGatherer {
public:
    // A column's value as a walk reads it: its text's bytes, or nothing for Null.
    using Item = std::optional<QByteArrayView>;

    void addTerm(Item term);
    // A Null meaning is a row of the join without a meaning: it adds nothing.
    void addMeaning(Item meaning);
    // A pair with both sides Null adds nothing; one Null side counts as empty text.
    void addExample(Item example, Item translation);
    // A link with all three Null adds nothing; a Null part counts as empty text.
    void addLink(Item name, Item url, Item note);
    // The same for values of any type, each by its text.
    void addTerm(const QVariant& term);
    void addMeaning(const QVariant& meaning);
    void addExample(const QVariant& example, const QVariant& translation);
    void addLink(const QVariant& name, const QVariant& url, const QVariant& note);

    QString dictionaryText() const;
    QString linkText() const;
    // Whether stored bytes read as dictionaryText() already.
    bool holdsDictionaryText(QByteArrayView stored) const;
    void clear();

private:
    // The items a text holds, each after "//": few as a rule, so looking along them beats
    // hashing each; a long list goes into a set.
    class Seen {
    public:
        bool contains(const QByteArray& text, QByteArrayView item) const;
        void add(const QByteArray& text, qsizetype at, qsizetype size);
        void clear();

    private:
        struct Span {
            qsizetype at = 0;
            qsizetype size = 0;
        };
        std::vector<Span> few_;
        QSet<QByteArray> many_;
    };
    // Appends "//" and the item unless the same item was appended before.
    static void appendOnce(QByteArray& text, Seen& seen, QByteArrayView item);
    // The item's bytes as read, appended to the pair being made.
    void appendPart(Item part);
    QByteArrayView readable(QByteArrayView bytes);
    void takeTerm(QByteArrayView read);

    QByteArray term_;
    QByteArray meanings_;
    QByteArray examples_;
    QByteArray links_;
    QByteArray pair_;    // the example pair or link being added
    QByteArray scratch_; // a value that is not plain UTF-8, as read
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

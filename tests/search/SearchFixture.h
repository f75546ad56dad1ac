#pragma once

#include "RowSupport.h"

#include "search/OpenCollections.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace lexo::search::fixture {

// A small collection in a temporary folder with helpers for the rows the searches read.
class Collection {
public:
    explicit Collection(const QString& fileName = QStringLiteral("dict.lxd"));
    jet::Database& db() { return *db_; }
    std::unique_ptr<jet::Database> release() { return std::move(db_); }
    QString path() const { return path_; }

    // A main entry; the sort key is the term unless given.
    qint64 addEntry(const QString& term, const QString& sortKey = {}, const QString& remark = {},
                    const QString& searchText = {});
    qint64 addMeaning(qint64 entry, const QString& meaning);
    void addExample(qint64 meaning, const QString& example, const QString& translation);
    void addLink(qint64 entry, const QString& name, const QString& address, const QString& note);
    qint64 addAttribute(const QString& name);
    qint64 addSubject(const QString& name);
    void assignAttribute(qint64 entry, qint64 attribute, const QString& value = {});
    void assignSubject(qint64 entry, qint64 subject);
    void addCrossReference(qint64 entry, qint64 target, const QString& targetTerm);

private:
    QTemporaryDir dir_;
    QString path_;
    std::unique_ptr<jet::Database> db_;
};

// The dictionary most tests search: terms with the old engine's wildcards, quotes, umlauts and
// an article before the sort key.
struct Dictionary {
    Collection c;
    qint64 haus = 0, hausboot = 0, baum = 0, hund = 0, aepfel = 0, prozent = 0, frage = 0, nummer = 0,
           klammer = 0, quote = 0, doubleQuote = 0;
    Dictionary();
    std::vector<OpenCollection> collections() { return {{&c.db(), 0}}; }
};

// Terms of hits, in their order.
template <typename Hits> QStringList termsOf(const Hits& hits) {
    QStringList out;
    for (const auto& h : hits)
        out << h.term;
    return out;
}

} // namespace lexo::search::fixture

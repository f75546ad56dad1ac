#pragma once

#include "RelatedRows.h"

#include <QString>
#include <QStringList>

#include <map>
#include <memory>

namespace lexo::jet {
class Database;
}

namespace lexo::publish {

// The collection file a row of the selection comes from, by its DATABASENAME. Rows of the
// open collection read the open connection; rows of a further open collection read that file,
// opened read-only once per run. The shared current collection is never switched, so a
// failure cannot leave it on another file.
class CollectionSource {
public:
    CollectionSource(jet::Database& current, QStringList furtherPaths);
    ~CollectionSource();
    // The collection whose full path or file name equals the name (without regard to case);
    // the open collection when none does.
    jet::Database& forName(const QString& dbName);
    // 0 for the open collection, k for the k-th further one, as forName finds them.
    int numberOf(const QString& dbName);
    // The related rows of that collection, read as setRelatedReads says (whole tables unless told).
    RelatedRows& relatedRows(const QString& dbName);
    void setRelatedReads(RelatedReads reads);
    const QStringList& furtherPaths() const { return further_; }
    // Whether an entry of the open or a further collection stands below another entry.
    bool anySubEntries();

private:
    jet::Database& findNamed(const QString& dbName);

    jet::Database& current_;
    QStringList further_;
    std::map<QString, std::unique_ptr<jet::Database>> opened_;
    std::map<QString, jet::Database*> named_;
    RelatedReads reads_ = RelatedReads::WholeTables;
    std::map<const jet::Database*, std::unique_ptr<RelatedRows>> related_;
};

} // namespace lexo::publish

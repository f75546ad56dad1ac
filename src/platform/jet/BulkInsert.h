#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>
#include <vector>

namespace lexo::jet {

class Database;

// Writes many rows into one table through statements prepared once and bound by position, for
// runs that write a table row by row (imports). The table's rules and triggers apply as to any
// INSERT.
class BulkInsert {
public:
    BulkInsert(Database& db, const QString& table, const QStringList& columns);
    ~BulkInsert();
    BulkInsert(const BulkInsert&) = delete;
    BulkInsert& operator=(const BulkInsert&) = delete;

    // One row, values in the order of the columns (missing ones are Null); returns its id.
    // Throws JetError as an INSERT would.
    qint64 insert(const QVariantList& values);
    // Several rows in one statement, so that a large run pays the statement's own work and its
    // journal once per batch; a run that needs the ids writes them (see nextId). A refused row
    // leaves the whole batch unwritten. A batch with more values than the engine binds in one
    // statement is written by several.
    void insertMany(const std::vector<QVariantList>& rows);

    // The id the engine would give the table's next new row (its counter, or past its highest
    // row): a run that writes the ids itself can then fill columns that repeat them.
    qint64 nextId() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace lexo::jet

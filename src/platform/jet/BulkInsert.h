#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

namespace lexo::jet {

class Database;

// Writes many rows into one table through one statement bound by position, for runs that write a
// table row by row (imports). Inside a transaction the table's rule triggers for inserts are lifted
// while it is open and the same rules are checked here, with the same errors, so that a row needs no
// statement journal; the triggers are back when it closes, at the latest before the transaction
// commits, and a rollback brings them back by itself. While it is open, insert into the table
// through it only.
class BulkInsert {
public:
    BulkInsert(Database& db, const QString& table, const QStringList& columns);
    ~BulkInsert();
    BulkInsert(const BulkInsert&) = delete;
    BulkInsert& operator=(const BulkInsert&) = delete;

    // One row, values in the order of the columns; returns its id. Throws JetError as an INSERT would.
    qint64 insert(const QVariantList& values);
    // Puts the lifted triggers back; also done by the destructor.
    void close();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace lexo::jet

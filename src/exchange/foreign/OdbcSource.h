#pragma once

#include "ForeignSource.h"

#include <memory>

namespace lexo::exchange {

// An ODBC data source (through unixODBC), reached by a connection string such as "DSN=name";
// no account or password is added: what the source needs, its DSN holds. Table names are put in
// the driver's identifier quotes, never spliced as they stand.
class OdbcSource final : public ForeignSource {
public:
    // Connects at once; throws ExchangeError when the source cannot be reached.
    explicit OdbcSource(const QString& connectionString);
    ~OdbcSource() override;
    OdbcSource(const OdbcSource&) = delete;
    OdbcSource& operator=(const OdbcSource&) = delete;

    QStringList tableNames(TableKind kind) const override;
    ForeignTable readTable(const QString& name) const override;

    struct Handles;

private:
    std::unique_ptr<Handles> h_;
};

// A new table in an ODBC data source, filled in one transaction: the table and its rows are
// there only after commit(); dropped before, the source is rolled back. A table of that name
// that exists already is a failure (nothing of it is replaced). Every column is text, of the
// source's own long-text type; values are bound, never spliced.
class OdbcTableWriter {
public:
    // Throws ExchangeError when the source cannot be reached or the table not made.
    OdbcTableWriter(const QString& connectionString, const QString& table, const QStringList& columns);
    ~OdbcTableWriter();
    OdbcTableWriter(const OdbcTableWriter&) = delete;
    OdbcTableWriter& operator=(const OdbcTableWriter&) = delete;

    void write(const QVariantList& values);
    void commit();

private:
    std::unique_ptr<OdbcSource::Handles> h_;
    QByteArray insert_;
    bool committed_ = false;
};

// The connection string of a data source by its name. Drivers read the name as it stands (braces
// included), so a name with a character that ODBC forbids in one ("[]{}(),;?*=!@\\") is refused
// (throws ExchangeError) instead of being quoted.
QString dataSourceConnection(const QString& name);

// The data source names the driver manager knows, for the user to pick from.
QStringList odbcDataSourceNames();

} // namespace lexo::exchange

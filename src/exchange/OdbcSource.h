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

// The data source names the driver manager knows, for the user to pick from.
QStringList odbcDataSourceNames();

} // namespace lexo::exchange

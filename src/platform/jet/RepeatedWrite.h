#pragma once

#include <QVariantList>

#include <memory>

namespace lexo::jet {

class Database;

// One Jet write statement (UPDATE, INSERT, DELETE) translated and prepared once and run many
// times, its values bound by position in the order of its parameters (declared ones first), for
// walks that write one row per step: the per-row cost is the engine's own.
class RepeatedWrite {
public:
    RepeatedWrite(Database& db, const QString& jetSql);
    ~RepeatedWrite();
    RepeatedWrite(const RepeatedWrite&) = delete;
    RepeatedWrite& operator=(const RepeatedWrite&) = delete;

    // Runs the statement once; values beyond its parameters are ignored, missing ones are Null.
    // Returns the rows it changed; throws JetError as Database::execute would.
    int run(const QVariantList& values);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace lexo::jet

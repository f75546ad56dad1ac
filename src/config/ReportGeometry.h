#pragma once

namespace lexo::jet {
class Database;
}

namespace lexo::config {

// Gives the collection's standard-report geometry the template's values, row by row in key
// order: rows the collection lacks are added, rows beyond the template removed, all in one
// transaction, so a short table is filled instead of failing half-way.
void copyStandardReportGeometry(jet::Database& db, jet::Database& resourceDb);

} // namespace lexo::config

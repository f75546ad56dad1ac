#pragma once

#include <QString>

#include <memory>

namespace lexo::jet {
class Database;
}

namespace lexo::database {

// The format version written into the Info row of a new file.
inline constexpr const char* kSchemaVersion = "202301";
// The general collating order, in the old engine's locale form, with which files are made.
inline constexpr const char* kGeneralSortOrder = ";LANGID=0x0409;CP=1252;COUNTRY=0";

// Makes a new, empty collection file at path (kept in its own case) and returns it open: the
// tables with their relations, the saved queries, the Info row (version and path as passed)
// and the field properties, all in one transaction. Refuses a path that exists. On any failure
// the half-made file is removed and CollectionFileError is thrown; the caller logs it.
std::unique_ptr<jet::Database> NewLocalDB(const QString& path);

} // namespace lexo::database

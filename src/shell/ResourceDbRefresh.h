#pragma once

#include <QString>

namespace lexo::shell {

// The program folder's resource database is rebuilt with each release; the user's installed copy
// keeps what was written into it at run time (added languages, edited print texts). A new build
// refreshes the installed copy's program-owned tables from the program folder's copy.

enum class ResourceDbRefresh { Unchanged, Refreshed };

// The content hash of the program folder's copy, as recorded in an installed copy. Throws
// ShellError when the file cannot be read.
QString resourceDbBuildStamp(const QString& programCopy);

// Records the program copy's stamp in an installed copy that was just copied from it, so that the
// next start finds it current. Throws ShellError or JetError.
void recordResourceDbBuildStamp(const QString& programCopy, const QString& installedCopy);

// When the installed copy records another stamp (or none): in one transaction, replaces the rows
// of every table of the program copy, adds the program's rows missing from the tables written at
// run time, and records the new stamp. On any failure (thrown as ShellError or JetError) the
// installed copy stays as it was. An unchanged build is not written to at all.
ResourceDbRefresh refreshResourceDb(const QString& programCopy, const QString& installedCopy);

} // namespace lexo::shell

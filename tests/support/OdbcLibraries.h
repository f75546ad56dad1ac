#pragma once

// The SQLite ODBC driver loads the driver manager's ini library (libodbcinst) for itself and
// unloads it at disconnect, leaving what that library keeps for the life of the process in no
// module. Loaded here for good, its memory stays under its own name, which the leak check's
// suppressions know (lsan.supp).
#include <dlfcn.h>

namespace lexo::testsupport {

inline void keepOdbcLibrariesLoaded() {
    static void* const ini = dlopen("libodbcinst.so.2", RTLD_NOW | RTLD_NODELETE);
    (void)ini;
}

} // namespace lexo::testsupport

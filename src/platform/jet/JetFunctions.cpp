#include "JetFunctions.h"

namespace lexo::jet {

// Placeholder until the Jet functions land.
void registerJetFunctions(sqlite3*) {}

} // namespace lexo::jet

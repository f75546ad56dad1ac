#pragma once

#include <vector>

// Some texts compare with names that no source has; the engine then asks for them as
// parameters, which a caller leaves Null.
enum class Unresolved { None, Allowed };

struct QueryCase {
    const char* name;
    const char* params;  // blank-separated, as the text declares or uses them
    const char* columns; // blank-separated
    Unresolved unresolved = Unresolved::None;
};

// One case per saved query, in catalogue order.
const std::vector<QueryCase>& queryCases();

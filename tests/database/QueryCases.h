#pragma once

#include <vector>

// Rows a query returns on the fixture collection with the callers' parameter values. A few
// texts compare with a name that no source has; the engine asks for it as a parameter, which
// callers leave Null, so these return nothing.
enum class FixtureRows { Some, None };

struct QueryCase {
    const char* name;
    const char* params;  // blank-separated: those the text declares or uses
    const char* columns; // blank-separated, as callers write them
    FixtureRows rows = FixtureRows::Some;
};

// One case per saved query, in catalogue order.
const std::vector<QueryCase>& queryCases();

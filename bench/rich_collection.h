#pragma once

#include "jet/Database.h"

// Fills a new collection with `entries` rich main entries in one transaction: per entry two
// attributes, a subject area, a cross-reference, a URL and one or two meanings, each with an
// attribute, a subject area and two examples; 40 attributes and subject areas to choose from.
void fillRichCollection(lexo::jet::Database& db, int entries);

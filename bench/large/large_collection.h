#pragma once

#include <QString>

// Large rich collections for the benchmarks, made once and kept in a cache folder
// ($LEXOMANT_BENCH_CACHE, else $XDG_CACHE_HOME/lexomant-bench, else ~/.cache/lexomant-bench)
// under a name that holds the builder's stamp, so a changed builder or schema makes new ones.
//
// Per main entry: a term of two to four syllables (umlauts, capitals, an "l" in many), its sort
// key and search text as the program writes them, a remark, two attribute and one subject
// assignment, one or two meanings each with an attribute, a subject area and two examples with
// translations, flat rows; a cross-reference on every third entry, a link on every fourth, two
// sub-entries under every eighth.
QString largeCollection(int entries);
// A copy of it with the search indexes (and the entry indexes) the program adds at the first
// open for writing, cached beside it under its own stamp, so that the cached collection is never
// changed; the first call prints the time the indexes took to build.
QString largeIndexedCollection(int entries);

// The term of main entry n (1-based), as the builder wrote it.
QString largeTerm(int n);

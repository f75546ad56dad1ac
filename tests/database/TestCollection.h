#pragma once

#include "RowSupport.h"

#include "jet/Database.h"

#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

// The rows of the small collection that the tests build; names are those the rows carry.
struct FixtureIds {
    qint64 main = 0;     // "Haus": 2 subject areas, 3 attributes, 2 meanings of 2 examples, ...
    qint64 sub1 = 0;     // "Haus am See", sub-entry of main, priority 1, one meaning, no example
    qint64 sub2 = 0;     // "Hausboot", sub-entry of main, priority 2
    qint64 bare = 0;     // "Baum": nothing attached but a cross-reference to main
    qint64 meaning1 = 0; // of main, with an attribute and a subject area of its own
    qint64 meaning2 = 0; // of main
    qint64 subMeaning = 0;
    qint64 attribute = 0; // "Farbe", on main, on meaning1 and on the meaning of sub1
    qint64 subject = 0;   // "Bau", on main and on meaning1
    qint64 rule = 0;
    qint64 variant = 0;
};

inline constexpr const char* kFixtureAttribute = "Farbe";
inline constexpr const char* kFixtureSubject = "Bau";
inline constexpr const char* kFixtureDay = "2026-12-01"; // creation day of main

using lexo::testsupport::addRow;
using lexo::testsupport::Row;
// Fills a new collection file with the fixture rows.
FixtureIds fillCollection(lexo::jet::Database& db);
// Rows of a table whose field holds value.
qint64 countRows(lexo::jet::Database& db, const QString& table, const QString& field, qint64 value);

// Collection files made once for the whole test run: an empty one and one with the fixture.
class TestCollections {
public:
    static lexo::jet::Database& empty();
    static lexo::jet::Database& filled();
    static const FixtureIds& ids();
    // A path for a new file in the run's temporary folder.
    static QString newPath(const QString& fileName);
};

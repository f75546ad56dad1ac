#pragma once

#include "CollectionImport.h"
#include "exchange/foreign/ForeignSource.h"

#include <QDate>
#include <QString>

namespace lexo::jet {
class Database;
}

namespace lexo::exchange {

// The Version an earlier-version file carries in its Info row.
inline constexpr const char* kEarlierVersion = "32-Bit";

// The Version of the source's Info row; the empty text when it has none.
QString earlierVersionOf(const ForeignSource& source);

// Copies the thirteen tables of an earlier-version collection into the new, empty collection
// `target`, every identifier kept: entries, meanings, examples, cross-references, links, the two
// lists and their four assignment tables, the settings row and the languages. Columns are taken
// by name where both files have them. Then every entry carries the new path, today as its change
// stamp and its term as its sort key. Media names follow the plan's renames. One transaction: a
// failure leaves the new file empty and throws.
void importEarlierVersion(jet::Database& target, const ForeignSource& source, const QString& targetPath,
                          const QDate& today, const MediaPlan& media);

} // namespace lexo::exchange

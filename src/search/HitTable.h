#pragma once

#include "EntryHit.h"

#include <QStringList>

#include <optional>

class QTableWidget;
class QWidget;

namespace lexo::search {

// The columns a hit table shows.
enum class HitColumns { Term, FoundAndTerm };

// A read-only table of hits, one row each, the whole row selected.
QTableWidget* makeHitTable(QWidget* parent, const QString& objectName);
// Fills the table; the collection column is added when hits come from more than one file.
void fillHitTable(QTableWidget& table, const std::vector<EntryHit>& hits, HitColumns columns,
                  const QStringList& headings, const QString& collectionHeading, bool severalCollections);
// The hit of the current row; nullopt when none is chosen.
std::optional<EntryHit> currentHit(const QTableWidget& table);

} // namespace lexo::search

#pragma once

#include "filter/FilterState.h"

#include <QStringList>

#include <functional>

namespace lexo::filter {

// What the filter dialog needs of the open collection: its attribute and subject lists and
// the table of entry ids that passed the last applied filter.
class FilterStore {
public:
    virtual ~FilterStore() = default;
    virtual QStringList attributeNames() = 0; // in the order of the saved attribute list
    virtual QStringList subjectNames() = 0;
    // Replaces the stored ids with those of the entries that pass the state's criteria.
    virtual void applySelection(const FilterState& state) = 0;
    // Empties the stored ids.
    virtual void clearSelection() = 0;
    // Told during applySelection: done of total steps, from 0 of total on.
    using Progress = std::function<void(qint64 done, qint64 total)>;
    virtual void setProgress(const Progress& /*progress*/) {}
};

} // namespace lexo::filter

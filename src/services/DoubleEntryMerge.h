#pragma once

#include "DoubleEntries.h"

#include <QString>

#include <cstdint>

namespace lexo::jet {
class Database;
}

namespace lexo::services {

// What the merge needs beside the criterion: the collection kind (meanings are merged in a
// dictionary only) and the separator text put before a double's remark (gLabelTxt 590).
struct DoubleMergeSettings {
    std::int16_t kind = 1; // DictionaryKind
    QString remarkSeparator;
    QString ignoredAtSort; // gIgnoreAtSort: the leading characters the sort keys leave out
};

// Merges every double of the collection into the first entry of its group: the later rows
// whose term meets the criterion against the group's first term. The survivor takes the
// double's remark (appended), its picture when it has none, the meanings whose text it lacks,
// and the double's other meanings' examples, attributes and subject areas (on its first
// meaning), entry attributes and subject areas it lacks, links, attachments and
// cross-references; the double's sub-entries (re-keyed under their new main entry) and the references that
// point at it are moved to the survivor, then the double is deleted. The survivor is stamped as changed. The
// whole merge is one transaction: a failure leaves the file as it was. Returns the doubles merged.
int mergeDoubleEntries(jet::Database& db, const DoubleCriterion& criterion,
                       const DoubleMergeSettings& settings, const DoubleStep& step = {});

} // namespace lexo::services

#pragma once

#include "RuleData.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace lexo::jet {
class Database;
}

namespace lexo::rules {

// What the editor hands over when it applies a rule to the entry it shows.
struct RuleApplicationRequest {
    std::int32_t ruleId = 0;
    std::int32_t entryId = 0;
    QString baseTerm;     // the entry's term as the editor read it: the base of every form
    QString termBoxText;  // the term box as it reads now: the start of the sub-entries' keys
    QString ignoreAtSort; // the characters split off at the start of a sort key
    QString databasePath; // stored upper-cased in the new rows
    QDateTime now;
};

struct RuleApplicationOutcome {
    enum class Result { Applied, RefusedForSubEntry };
    Result result = Result::Applied;
    // Set when sub-entries were made: the editor's record then has sub-entries.
    bool madeSubEntries = false;
    std::vector<std::int32_t> newEntryIds;
    // Set when the remark was rewritten: the editor's record takes it.
    std::optional<QString> remark;
};

// A variant's form with what the remark lists behind it.
struct RemarkItem {
    QString form;
    std::vector<VariantAttribute> attributes;
    std::vector<VariantSubject> subjects;
};

// The remark after the forms are appended: the old remark and a line break when it had text,
// then each form with its attributes and subject areas in brackets, "; " between the variants,
// and a line break after a variant whose text crossed the growing limit.
QString appendToRemark(const QString& oldRemark, const std::vector<RemarkItem>& items);

// Applies a rule to an entry: every variant's form (in ascending priority) becomes a sub-entry
// with the variant's priority, attributes, subject areas and flat row, or is appended to the
// remark, as the rule's flags say. A rule that makes sub-entries is refused for a sub-entry.
// All forms are derived before anything is written, and everything is written in one
// transaction, so a failing variant (DerivationError, JetError) leaves the file as it was.
RuleApplicationOutcome applyRule(jet::Database& db, const RuleApplicationRequest& request);

} // namespace lexo::rules

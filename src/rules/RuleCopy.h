#pragma once

#include <QString>

#include <cstdint>

namespace lexo::jet {
class Database;
}

namespace lexo::rules {

struct RuleCopyOutcome {
    enum class Result { Copied, NameTaken };
    Result result = Result::Copied;
    std::int32_t newRuleId = 0;
};

// Stores a complete duplicate of a rule under a new name: the rule row, every variant with
// all its fields, attributes with their values and subject areas. The file gives the new ids,
// so they never collide; the variants keep the order of their source ids. A name that any rule
// carries (compared without regard to case) is refused and nothing is written. One transaction.
RuleCopyOutcome copyRule(jet::Database& db, std::int32_t sourceRuleId, const QString& newName);

} // namespace lexo::rules

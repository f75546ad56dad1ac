#pragma once

#include "RuleData.h"
#include "RuleStore.h"

#include <cstdint>
#include <vector>

namespace lexo::jet {
class Database;
}

namespace lexo::rules {

enum class AssistantMode { NewRule, EditRule };

// The rule assistant without its window: validating the rule page, storing the rule when the
// variant pages open (new or edited), and stepping through its variants by id.
class RuleAssistant {
public:
    enum class NameCheck { Ok, NameTaken, NameEmpty };

    // ruleId is the rule to edit; unused for a new rule.
    RuleAssistant(jet::Database& db, AssistantMode mode, std::int32_t ruleId = 0);

    AssistantMode mode() const { return mode_; }
    std::int32_t ruleId() const { return ruleId_; }
    // The rule as stored, for the rule page of an edited rule.
    RuleHeader storedRule() const;
    // The name's checks: taken by another rule (new rules only), then exactly empty.
    NameCheck checkName(const QString& name) const;

    // Next on the number-of-variants page. A new rule is written with all its (empty) variant
    // rows; an edited one, and one written before a Back, is rewritten. Then shows variant 1.
    void enterVariantPages(const RuleHeader& page);
    // Back from a variant page: from now on the rule exists and is edited.
    void backToRulePage();

    int variantCount() const { return count_; }
    // 1 for the first variant page.
    int variantNumber() const { return shown_ + 1; }
    bool isLastVariant() const { return shown_ + 1 >= count_; }
    // JetError NoCurrentRecord when the rule has fewer variant rows than pages.
    std::int32_t shownVariantId() const;
    RuleVariant shownVariant() const;
    void saveShown(const VariantWrite& values);
    void moveToNextVariant() { ++shown_; }

    RuleStore& store() { return store_; }

private:
    RuleStore store_;
    AssistantMode mode_;
    std::int32_t ruleId_ = 0;
    std::vector<std::int32_t> variantIds_;
    int count_ = 0;
    int shown_ = 0;
};

} // namespace lexo::rules

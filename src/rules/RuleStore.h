#pragma once

#include "RuleData.h"

#include <cstdint>
#include <vector>

namespace lexo::jet {
class Database;
}

namespace lexo::rules {

// What an add of an attribute or subject area to a variant did.
enum class LinkAdd { Added, AlreadyThere };

// The values the variant page writes into a RegelVarianten row. An empty optional in the two
// "keep" fields leaves the stored value; searchWithin empty stores Null.
struct VariantWrite {
    QString search;
    std::optional<qint64> searchWithin;
    QString searchReplace;
    QString front;
    QString positionText;
    std::optional<qint64> positionCountOrKeep;
    bool atStart = false;
    bool inMiddle = false;
    bool atEnd = false;
    QString back;
    std::optional<qint64> priorityOrKeep;
};

// The rule tables: reads and writes of rules, their variants and the variants' attributes and
// subject areas. Every write of several rows runs in one transaction; values are bound.
class RuleStore {
public:
    explicit RuleStore(jet::Database& db) : db_(db) {}

    // All rules by name (ViewRegeln1).
    std::vector<RuleListItem> rules() const;
    // Throws JetError NoCurrentRecord when the rule does not exist.
    RuleHeader rule(std::int32_t ruleId) const;
    // Whether a rule that has variants carries the name, blanks at both ends ignored and case
    // significant: the assistant's test for a new rule.
    bool nameTakenByRuleWithVariants(const QString& name) const;
    // Whether any rule carries the name, compared without regard to case: the copy's test.
    bool nameTaken(const QString& name) const;

    // Writes the Regeln row and its variantCount empty variant rows; returns the new rule id.
    std::int32_t createRule(const RuleHeader& header);
    void updateRule(const RuleHeader& header);
    // Removes the rule; the relations remove its variants and their assignments.
    void deleteRule(std::int32_t ruleId);

    // The rule's variant ids in ascending order.
    std::vector<std::int32_t> variantIds(std::int32_t ruleId) const;
    // The rule's variants in the order they are applied (ascending priority).
    std::vector<RuleVariant> variantsByPriority(std::int32_t ruleId) const;
    // The one variant row that both ids select; JetError NoCurrentRecord when there is none.
    RuleVariant variant(std::int32_t ruleId, std::int32_t variantId) const;
    void saveVariant(std::int32_t ruleId, std::int32_t variantId, const VariantWrite& values);

    // The variant's attributes by name, and its subject areas in the order they were given.
    std::vector<VariantAttribute> attributes(std::int32_t variantId) const;
    std::vector<VariantSubject> subjects(std::int32_t variantId) const;
    LinkAdd addAttribute(std::int32_t variantId, std::int32_t attributeId);
    void removeAttribute(std::int32_t variantId, std::int32_t attributeId);
    // An empty value is stored as Null, so the remark shows the attribute's name alone.
    void setAttributeValue(std::int32_t variantId, std::int32_t attributeId, const QString& value);
    LinkAdd addSubject(std::int32_t variantId, std::int32_t subjectId);
    void removeSubject(std::int32_t variantId, std::int32_t subjectId);

private:
    jet::Database& db_;
};

} // namespace lexo::rules

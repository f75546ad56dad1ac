#include "RuleAssistant.h"

#include "jet/JetError.h"

namespace lexo::rules {

RuleAssistant::RuleAssistant(jet::Database& db, AssistantMode mode, std::int32_t ruleId)
    : store_(db), mode_(mode), ruleId_(mode == AssistantMode::EditRule ? ruleId : 0) {}

RuleHeader RuleAssistant::storedRule() const {
    return store_.rule(ruleId_);
}

RuleAssistant::NameCheck RuleAssistant::checkName(const QString& name) const {
    if (mode_ == AssistantMode::NewRule && store_.nameTakenByRuleWithVariants(name))
        return NameCheck::NameTaken;
    if (name.isEmpty())
        return NameCheck::NameEmpty;
    return NameCheck::Ok;
}

void RuleAssistant::enterVariantPages(const RuleHeader& page) {
    RuleHeader header = page;
    if (mode_ == AssistantMode::NewRule) {
        ruleId_ = store_.createRule(header);
    } else {
        header.id = ruleId_;
        store_.updateRule(header);
    }
    variantIds_ = store_.variantIds(ruleId_);
    count_ = header.variantCount;
    shown_ = 0;
}

void RuleAssistant::backToRulePage() {
    mode_ = AssistantMode::EditRule;
}

std::int32_t RuleAssistant::shownVariantId() const {
    if (shown_ < 0 || shown_ >= int(variantIds_.size()))
        throw jet::JetError(jet::ErrorCode::NoCurrentRecord,
                            QStringLiteral("The rule has no variant %1.").arg(shown_ + 1));
    return variantIds_[std::size_t(shown_)];
}

RuleVariant RuleAssistant::shownVariant() const {
    return store_.variant(ruleId_, shownVariantId());
}

void RuleAssistant::saveShown(const VariantWrite& values) {
    store_.saveVariant(ruleId_, shownVariantId(), values);
}

} // namespace lexo::rules

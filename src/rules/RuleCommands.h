#pragma once

#include <cstdint>

class QWidget;

namespace lexo::shell::window {
class MainWindow;
}

namespace lexo::rules {

// Registers "frmRules" (the rule assistant, for gRulesMode 0) and "frmEditDeleteRules" (the
// rule list, for gRulesMode 1 to 3) with the main window's command registry.
void registerRuleCommands(shell::window::MainWindow& window);

// The rule assistant, modal: a new rule, or the given rule for editing.
void runRuleAssistantForNewRule(QWidget* parent);
void runRuleAssistantForRule(QWidget* parent, std::int32_t ruleId);
// The rule list, modal, in the mode of gRulesMode; an edit (also of a fresh copy) goes on to
// the assistant once the list has closed.
void runRuleList(QWidget* parent);

} // namespace lexo::rules

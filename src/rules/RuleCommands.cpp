#include "RuleCommands.h"

#include "EditDeleteRulesDialog.h"
#include "RuleTexts.h"
#include "RulesDialog.h"

#include "shell/Messages.h"
#include "shell/Shared.h"
#include "shell/window/MainWindow.h"

namespace lexo::rules {

namespace {

void runAssistant(QWidget* parent, AssistantMode mode, std::int32_t ruleId) {
    shell::Shared& g = shell::shared();
    if (!g.gDB)
        return;
    RulesDialog dialog(g, mode, ruleId, parent);
    dialog.load();
    dialog.exec();
}

} // namespace

void runRuleAssistantForNewRule(QWidget* parent) {
    runAssistant(parent, AssistantMode::NewRule, 0);
}

void runRuleAssistantForRule(QWidget* parent, std::int32_t ruleId) {
    shell::shared().gRulesMode = shell::RulesDialogMode::Edit;
    runAssistant(parent, AssistantMode::EditRule, ruleId);
}

void runRuleList(QWidget* parent) {
    shell::Shared& g = shell::shared();
    if (!g.gDB)
        return;
    std::optional<std::int32_t> edit;
    {
        EditDeleteRulesDialog dialog(g, parent);
        if (!dialog.load())
            return;
        if (!dialog.hasRules()) {
            shell::showMessage(g.gDialogTxt[RuleDialog::NoRules], shell::MsgButtons::Ok,
                               shell::MsgIcon::Exclamation, g.gLabelTxt[RuleLabel::Title], parent);
            return;
        }
        dialog.exec();
        edit = dialog.editRequest();
    }
    if (edit)
        runRuleAssistantForRule(parent, *edit);
}

void registerRuleCommands(shell::window::MainWindow& window) {
    QWidget* parent = &window;
    // The menu opens the assistant only for a new rule; editing goes through the rule list,
    // which hands the rule over itself.
    window.registry().add(QStringLiteral("frmRules"), [parent] { runRuleAssistantForNewRule(parent); });
    window.registry().add(QStringLiteral("frmEditDeleteRules"), [parent] { runRuleList(parent); });
}

} // namespace lexo::rules

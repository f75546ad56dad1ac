// The rules tab of the entry editor: applying the chosen rule to the entry shown.
#include "EntryDialog.h"

#include "EditorTexts.h"

#include "rules/RuleApplication.h"

#include "shell/Messages.h"
#include "shell/Shared.h"
#include "shell/window/BusyCursor.h"

#include "jet/Database.h"

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace lexo::editor {

namespace {
constexpr int kRuleRefusedForSubEntry = 139;
}

void EntryDialog::onApplyRule() {
    const QListWidgetItem* chosen = rules_->currentItem();
    if (!chosen)
        return;
    try {
        rules::RuleApplicationRequest request;
        request.ruleId = chosen->data(Qt::UserRole).toInt();
        request.entryId = g_.gWortID;
        request.baseTerm = termLabels_[0]->text();
        request.termBoxText = term_->text();
        request.ignoreAtSort = g_.gIgnoreAtSort;
        request.databasePath = g_.gDBPath;
        request.now = QDateTime::currentDateTime();
        rules::RuleApplicationOutcome outcome;
        {
            shell::BusyCursor busy;
            outcome = rules::applyRule(*g_.gDB, request);
        }
        if (outcome.result == rules::RuleApplicationOutcome::Result::RefusedForSubEntry) {
            message(kRuleRefusedForSubEntry, int(shell::MsgButtons::Ok), int(shell::MsgIcon::Exclamation));
            return;
        }
        if (outcome.madeSubEntries)
            editor_.record().Unterbegriff = true;
        if (outcome.remark) {
            editor_.record().Bemerkung = *outcome.remark;
            // The box shows the new remark, so that typing in it cannot drop the derived forms.
            filling_ = true;
            remark_->setPlainText(*outcome.remark);
            filling_ = false;
        }
        ruleApply_->setEnabled(false);
        setStatus(QString());
    } catch (const std::exception& e) {
        logError(e);
    }
}

} // namespace lexo::editor

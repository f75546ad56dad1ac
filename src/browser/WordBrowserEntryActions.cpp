// The word browser's add, edit and delete, and the hidden signal buttons that reach them.
#include "WordBrowserWindow.h"

#include "BrowserMessages.h"
#include "BrowserTexts.h"
#include "WordListModel.h"

#include "jet/Database.h"
#include "shell/LogError.h"
#include "shell/Messages.h"
#include "shell/Shared.h"
#include "shell/SharedCodes.h"
#include "shell/window/BusyCursor.h"
#include "shell/window/HiddenButtonSignal.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>

namespace lexo::browser {

namespace {

const QString kSource = QStringLiteral("frmWoerter");
using shell::window::MouseCode;

std::int32_t codeOf(const QPushButton* button) {
    return shell::window::signalCode(button);
}

} // namespace

bool WordBrowserWindow::refusedReadOnly(const jet::Database& db) {
    if (!db.isReadOnly())
        return false;
    g_.gBegriff.clear();
    g_.gAntwort = shell::showMessage(g_.gDialogTxt[BrowserDialog::ReadOnlyCollection], shell::MsgButtons::Ok,
                                     shell::MsgIcon::Exclamation, label(BrowserLabel::ProgramName), this);
    return true;
}

void WordBrowserWindow::addEntry() {
    try {
        if (refusedReadOnly(*g_.gDB))
            return;
        resetActiveFilter();
        const WordLine* line = session_.lines().currentLine();
        if (!line || line->id == line->mainId || g_.gEntryEditMode == shell::EntryEditMode::NewMainEntry)
            g_.gEbene = 1;
        if (g_.gBegriff.isEmpty())
            g_.gBegriff = label(BrowserLabel::NewTermPlaceholder);
        host_.runEntryEditor();
        if (g_.gBegriff.isEmpty())
            return;
        const shell::BusyCursor busy;
        if (g_.gEbene == 1) {
            session_.reloadList();
            countLabel_->setText(countText(session_.count(), label(BrowserLabel::EntryCount)));
            session_.insertSavedMainEntry(g_.gBegriff, g_.gWortID);
            model_->refresh();
            makeCurrent(0);
            skipBox_->clear();
            lastListKey_ = 65;
        } else if (g_.gEbene >= 2) {
            session_.insertSavedSubEntry(g_.gBegriff, g_.gSavedWortID, g_.gSavedParentID);
            allLetters(WordListOrder::ByTerm);
        }
    } catch (const std::exception& e) {
        shell::LogError(e, kSource);
    }
    noteCollectionState();
}

void WordBrowserWindow::editEntry() {
    try {
        const WordLine* line = session_.lines().currentLine();
        if (!line || refusedReadOnly(session_.databaseOf(*line)))
            return;
        const std::int32_t edited = line->id;
        g_.gWortID = edited;
        g_.gEntryEditMode = isSubEntryLine(line->text) ? shell::EntryEditMode::EditSubEntry
                                                       : shell::EntryEditMode::EditMainEntry;
        g_.gBegriff.clear();
        g_.gCancelled = false;
        host_.runEntryEditor();
        if (g_.gCancelled || g_.gBegriff.isEmpty())
            return;
        const shell::BusyCursor busy;
        if (g_.gSavedWortID != edited) {
            // The editor went on to new entries after this one: the line is not theirs to take.
            formInit();
            return;
        }
        session_.reloadList();
        session_.rewriteEditedLine(g_.gBegriff);
        model_->refresh();
        host_.setEntryCommands(isSubEntryLine(session_.lines().currentLine()->text)
                                   ? EntryCommands::SubEntry
                                   : EntryCommands::MainEntry,
                               hasPictureName());
    } catch (const std::exception& e) {
        shell::LogError(e, kSource);
    }
    noteCollectionState();
}

void WordBrowserWindow::deleteEntry() {
    try {
        const WordLine* line = session_.lines().currentLine();
        if (!line)
            return;
        const WordLine chosen = *line;
        jet::Database& db = session_.databaseOf(chosen);
        if (refusedReadOnly(db))
            return;
        const shell::DeleteRefusal check = shell::checkDeletion(db, deletionTargetOf(chosen), QString());
        const QString title = label(BrowserLabel::ProgramName);
        if (check == shell::DeleteRefusal::LastEntry) {
            shell::showMessage(lastEntryText(g_.gDialogTxt, g_.gDBPath), shell::MsgButtons::Ok,
                               shell::MsgIcon::Exclamation, title, this);
            return;
        }
        if (check == shell::DeleteRefusal::HasSubEntries) {
            shell::showMessage(g_.gDialogTxt[BrowserDialog::ExpandedRefused], shell::MsgButtons::Ok,
                               shell::MsgIcon::Exclamation, title, this);
            return;
        }
        if (check == shell::DeleteRefusal::NotFound) {
            shell::showMessage(g_.gDialogTxt[BrowserDialog::NoEntry], shell::MsgButtons::Ok,
                               shell::MsgIcon::Exclamation, title, this);
            return;
        }
        host_.closeOtherWindows(*this);
        g_.gBegriff = chosen.text;
        if (shell::showMessage(deleteQuestionText(g_.gDialogTxt, chosen.text), shell::MsgButtons::YesNo,
                               shell::MsgIcon::Question, QStringLiteral("Lexomant"), this) == 7)
            return;
        const shell::BusyCursor busy;
        if (session_.deleteCurrent() != shell::DeleteRefusal::None)
            return;
        session_.removeCurrentLine();
        clearDetail();
        host_.setEntryCommands(EntryCommands::Off, false);
        g_.gBegriff.clear();
        model_->refresh();
        // The count comes from the list read again, not from the lines left on this page.
        session_.reloadList();
        countLabel_->setText(countText(session_.count(), label(BrowserLabel::EntryCount)));
        if (session_.count() == 0) {
            if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
                sub->close();
            else
                close();
            return;
        }
        if (!session_.lines().empty())
            makeCurrent(0);
    } catch (const std::exception& e) {
        shell::LogError(e, kSource);
    }
    noteCollectionState();
}

void WordBrowserWindow::dispatchAction() {
    // The hourglass is shown for the work itself, never over the editor or a question.
    status(label(BrowserLabel::Working));
    const WordLine* line = session_.lines().currentLine();
    g_.gWortID = line ? line->id : 0;
    g_.gCancelled = false;
    switch (g_.gActionCode) {
    case shell::BrowserActionCode::NewNextLevelEntry:
        g_.gEntryEditMode = shell::EntryEditMode::NewNextLevelEntry;
        addEntry();
        break;
    case shell::BrowserActionCode::Delete:
        deleteEntry();
        break;
    case shell::BrowserActionCode::Edit:
        editEntry();
        break;
    case shell::BrowserActionCode::NewMainEntry:
        g_.gEntryEditMode = shell::EntryEditMode::NewMainEntry;
        addEntry();
        break;
    default:
        break;
    }
    skipBox_->clear();
    lastListKey_ = 65;
    status(QString());
}

void WordBrowserWindow::entryActionSignal() {
    switch (static_cast<MouseCode>(codeOf(command2_))) {
    case MouseCode::LeftDown:
        g_.gActionCode = shell::BrowserActionCode::Edit;
        break;
    case MouseCode::RightDown:
        g_.gActionCode = shell::BrowserActionCode::NewNextLevelEntry;
        break;
    case MouseCode::LeftUp:
        g_.gActionCode = shell::BrowserActionCode::Delete;
        break;
    case MouseCode::RightUp:
        g_.gActionCode = shell::BrowserActionCode::NewMainEntry;
        break;
    }
    dispatchAction();
}

void WordBrowserWindow::actionDispatchSignal() {
    switch (static_cast<MouseCode>(codeOf(command8_))) {
    case MouseCode::LeftDown:
        if (g_.gActionCode == shell::BrowserActionCode::NewNextLevelEntry)
            g_.gEbene = 2;
        dispatchAction();
        break;
    case MouseCode::LeftUp:
        singleEntryReport();
        break;
    case MouseCode::RightUp:
        if (!refusedReadOnly(*g_.gDB))
            host_.showRelink();
        break;
    default:
        break;
    }
}

// The standard reports of the entry shown; without a current line nothing opens. An entry
// whose file name was never stored is still an entry.
void WordBrowserWindow::singleEntryReport() {
    g_.gOutputMode = 1;
    const WordLine* line = session_.lines().currentLine();
    if (!line) {
        g_.gAntwort = shell::showMessage(g_.gDialogTxt[BrowserDialog::NoEntry], shell::MsgButtons::Ok,
                                         shell::MsgIcon::Exclamation, label(BrowserLabel::ProgramName), this);
        return;
    }
    g_.gJumpDBName = line->file;
    g_.gEinzelBegriff = true;
    host_.showSingleEntryReport();
}

void WordBrowserWindow::wordListSignal() {
    switch (static_cast<MouseCode>(codeOf(command3_))) {
    case MouseCode::LeftDown:
        formInit();
        break;
    case MouseCode::RightDown:
        addEntry();
        break;
    default:
        host_.showFilterIndicator();
        break;
    }
}

void WordBrowserWindow::jumpToEntrySignal() {
    const auto code = static_cast<MouseCode>(codeOf(command6_));
    if (code == MouseCode::RightDown) {
        skipToEntry();
    } else if (code == MouseCode::LeftDown && tabs_->currentIndex() == 1) {
        tabs_->setCurrentIndex(0);
        tabs_->setCurrentIndex(1);
    }
}

} // namespace lexo::browser

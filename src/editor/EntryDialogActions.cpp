#include "EntryDialog.h"

#include "EditorTexts.h"
#include "ExampleStore.h"
#include "ExampleTableModel.h"
#include "MeaningStore.h"
#include "MeaningTableModel.h"
#include "RemarkFile.h"

#include "shell/Messages.h"
#include "shell/Shared.h"
#include "shell/UnicodeFonts.h"

#include "jet/Database.h"
#include "jet/Recordset.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

namespace lexo::editor {

namespace M = shell::EntryEditMode;

namespace {

bool isDictionary(const shell::Shared& g) {
    return g.gProjektTyp != shell::DictionaryKind::LinkCollection;
}

} // namespace

bool EntryDialog::activateForShowing() {
    saved_ = false;
    try {
        editor_.activate();
    } catch (const std::exception& e) {
        logError(e);
        return false;
    }
    applyModeLayout();
    tabs_->setCurrentIndex(0);
    showRecord();
    reloadMeanings();
    setStatus(QString());
    term_->setFocus();
    term_->selectAll();
    return true;
}

void EntryDialog::applyModeLayout() {
    const std::int16_t m = g_.gEntryEditMode;
    cancel_->setText(m < M::EditMainEntry ? label(EditorLabel::Cancel) + QStringLiteral(" (") +
                                                label(EditorLabel::CancelNewSuffix) + QStringLiteral(")")
                                          : label(EditorLabel::Cancel));
    lookup_->setVisible(g_.gShowMeaningsForEditing);
    lookupLabel_->setVisible(g_.gShowMeaningsForEditing);
    const bool dictionary = isDictionary(g_);
    for (QWidget* w : {static_cast<QWidget*>(findChild<QLabel*>(QStringLiteral("Label6"))),
                       static_cast<QWidget*>(findChild<QLabel*>(QStringLiteral("Label2"))),
                       static_cast<QWidget*>(pronunciation_), static_cast<QWidget*>(paletteLabel_),
                       static_cast<QWidget*>(palette_), findChild<QWidget*>(QStringLiteral("Slider1")),
                       findChild<QWidget*>(QStringLiteral("Frame5"))})
        if (w)
            w->setVisible(dictionary);
    for (int tab : {1, 4, 10})
        tabs_->setTabEnabled(tab, dictionary);
    tabs_->setTabEnabled(7, !dictionary);
    tabs_->setTabEnabled(2, false);
    const bool priorityShown = m != M::NewMainEntry && m != M::EditMainEntry;
    priorityLabel_->setVisible(priorityShown);
    priority_->setVisible(priorityShown);

    const int captions[] = {EditorLabel::SaveNextLevelClose, EditorLabel::SaveSameLevel,
                            EditorLabel::SaveClose, EditorLabel::SaveNextLevelNext};
    // Each button is shown or hidden once: showing all four first would widen the window to
    // hold them, and hiding some afterwards does not narrow it again.
    bool shown[4] = {true, true, true, true};
    int texts[4] = {captions[0], captions[1], captions[2], captions[3]};
    if (m == M::NewMainEntry || m == M::EditMainEntry) {
        shown[0] = shown[3] = false;
        texts[1] = EditorLabel::SaveAndNewMain;
    } else if (m == M::EditSubEntry) {
        shown[0] = shown[2] = shown[3] = false;
        texts[1] = EditorLabel::SaveSubEntry;
    } else if (m == M::NewNextLevelEntry) {
        shown[1] = shown[2] = false;
    }
    for (int i = 0; i < 4; ++i)
        if (!shown[i])
            saveButtons_[i]->hide();
    for (int i = 0; i < 4; ++i) {
        saveButtons_[i]->setText(label(texts[i]));
        if (shown[i])
            saveButtons_[i]->show();
    }
    const bool navigation = m == M::EditMainEntry;
    previous_->setEnabled(navigation);
    next_->setEnabled(navigation);
    const QString phonetic = g_.gFontLautschrift.toString();
    if (!phonetic.isEmpty()) {
        QFont f = pronunciation_->font();
        f.setFamily(phonetic);
        pronunciation_->setFont(f);
        QFont pf = palette_->font();
        pf.setFamily(phonetic);
        pf.setPointSize(13);
        palette_->setFont(pf);
    }
    paletteLabel_->setText(label(EditorLabel::PaletteCaption) + QLatin1Char(' ') + phonetic);
    shell::ApplyUnicodeFonts(*this);
}

void EntryDialog::buildPalette() {
    if (!isDictionary(g_) || !g_.gDB)
        return;
    QString chars;
    try {
        jet::Recordset rs = g_.gDB->openRecordset(QStringLiteral("Sprache"), jet::RecordsetType::Snapshot);
        if (!rs.eof()) {
            const bool ipaphon = g_.gFontLautschrift.toString().toUpper() == QLatin1String("IPAPHON");
            const QString ipa = rs.value(QStringLiteral("LautschriftZeichenIpaPhon")).toString();
            const QString unicode = rs.value(QStringLiteral("LautschriftZeichenArialUnicode")).toString();
            if (!ipa.trimmed().isEmpty() && ipaphon)
                chars = ipa;
            else if (!unicode.trimmed().isEmpty() && !ipaphon)
                chars = unicode;
        }
    } catch (const std::exception& e) {
        logError(e);
    }
    chars.remove(QLatin1Char(' '));
    if (chars.isEmpty()) {
        palette_->setText(label(EditorLabel::PaletteEmpty));
        palette_->setEnabled(false);
        return;
    }
    QString text;
    for (QChar c : chars)
        text += c + QStringLiteral("  ");
    palette_->setText(text);
    palette_->setEnabled(true);
}

void EntryDialog::showRecord() {
    filling_ = true;
    const STWOERTERBUCH& r = editor_.record();
    term_->setText(r.Begriff);
    if (isDictionary(g_))
        pronunciation_->setText(r.Aussprache);
    remark_->setPlainText(r.Bemerkung);
    priority_->setText(QString::number(r.Prioritaet));
    inWork_->setCheckState(r.InBearbeitung ? Qt::Checked : Qt::Unchecked);
    for (QLabel* l : termLabels_)
        l->setText(r.Begriff);
    filling_ = false;
    onTermChanged(r.Begriff);
    reloadMediaTab(0);
}

void EntryDialog::reloadMeanings() {
    filling_ = true;
    meaningModel_->setHeader(label(EditorLabel::MeaningColumn));
    meaningModel_->load(g_.gWortID);
    exampleMeanings_->clear();
    assignMeanings_->clear();
    for (const MeaningRow& m : meaningModel_->meanings()) {
        for (QListWidget* list : {exampleMeanings_, assignMeanings_}) {
            auto* li = new QListWidgetItem(m.text, list);
            li->setData(Qt::UserRole, m.id);
        }
    }
    filling_ = false;
    for (QWidget* w : {static_cast<QWidget*>(examples_), static_cast<QWidget*>(exampleText_),
                       static_cast<QWidget*>(exampleTranslation_), static_cast<QWidget*>(addExample_),
                       static_cast<QWidget*>(deleteExample_)})
        w->setVisible(false);
}

void EntryDialog::onTabChanged(int tab) {
    const int left = previousTab_;
    previousTab_ = tab;
    showRecord();
    if (tab != 2)
        tabs_->setTabEnabled(2, false);
    try {
        if (isDictionary(g_) && tab <= 8)
            reloadMeanings();
        if (tab == 2 || ((tab == 4 || tab == 5) && left == 2)) {
            fillEntryAssignments();
            fillPickLists();
        }
        switch (tab) {
        case 1:
            exampleText_->clear();
            exampleTranslation_->clear();
            exampleMeaningLabel_->clear();
            break;
        case 2:
            fillListsTab();
            break;
        case 3:
            remark_->setFocus();
            break;
        case 4:
            selectedMeaningId_ = 0;
            assignMeaningLabel_->clear();
            fillPickLists();
            fillMeaningAssignments();
            break;
        case 5:
            fillPickLists();
            fillEntryAssignments();
            break;
        case 10: {
            rules_->clear();
            jet::Recordset rs =
                g_.gDB->openRecordset(QStringLiteral("ViewRegeln1"), jet::RecordsetType::Snapshot);
            for (; !rs.eof(); rs.moveNext()) {
                auto* item = new QListWidgetItem(rs.value(QStringLiteral("RegelName")).toString(), rules_);
                item->setData(Qt::UserRole, rs.value(QStringLiteral("RegelID")));
            }
            break;
        }
        default:
            reloadMediaTab(tab);
            break;
        }
    } catch (const std::exception& e) {
        logError(e);
    }
}

void EntryDialog::onTermChanged(const QString& text) {
    if (!filling_)
        editor_.record().Begriff = text;
    for (QPushButton* b : saveButtons_)
        b->setEnabled(!text.isEmpty());
}

void EntryDialog::onTermEnter() {
    try {
        if (const auto existing = editor_.findDuplicate(term_->text())) {
            const std::int32_t answer = message(EditorDialog::TermExists, int(shell::MsgButtons::YesNoCancel),
                                                int(shell::MsgIcon::Question));
            if (answer == shell::MsgAnswer::Yes)
                return;
            if (answer == shell::MsgAnswer::No) {
                editor_.switchToExisting(*existing);
                applyModeLayout();
                showRecord();
                reloadMeanings();
                return;
            }
            term_->setFocus();
        }
    } catch (const std::exception& e) {
        logError(e);
        return;
    }
    if (isDictionary(g_))
        pronunciation_->setFocus();
    else
        tabs_->setCurrentIndex(3);
}

void EntryDialog::onSave(SaveButton button) {
    // Refused before anything is written: the engine would only report an empty field.
    if (term_->text().trimmed().isEmpty()) {
        message(EditorDialog::EmptyTerm, int(shell::MsgButtons::Ok), int(shell::MsgIcon::Exclamation));
        term_->setFocus();
        return;
    }
    if (priority_->isVisible()) {
        const auto p = EntryEditor::parsePriority(priority_->text());
        if (!p) {
            priority_->setFocus();
            priority_->selectAll();
            QApplication::beep();
            return;
        }
        editor_.record().Prioritaet = *p;
    }
    AfterSave next = AfterSave::Close;
    try {
        next = editor_.save(button);
    } catch (const std::exception& e) {
        logError(e);
        return;
    }
    for (const jet::JetError& failed : editor_.takeStepFailures())
        logError(failed);
    saved_ = true;
    if (next == AfterSave::Close) {
        accept();
        return;
    }
    applyModeLayout();
    showRecord();
    reloadMeanings();
    tabs_->setCurrentIndex(0);
    term_->setFocus();
    term_->selectAll();
}

EntryDialog::Discard EntryDialog::confirmDiscard() {
    if (!editor_.hasUnsavedNewRow())
        return Discard::NothingToDiscard;
    if (message(EditorDialog::DiscardNewEntry, int(shell::MsgButtons::YesNo),
                int(shell::MsgIcon::Question)) != shell::MsgAnswer::No)
        return Discard::KeepEditing;
    if (editor_.newRowIsOnlyListRow()) {
        shell::showMessage(g_.gDialogTxt[EditorDialog::OnlyRowIntro] + QLatin1Char(' ') + g_.gDBPath +
                               g_.gDialogTxt[EditorDialog::OnlyRowOutro],
                           shell::MsgButtons::Ok, shell::MsgIcon::Exclamation, label(EditorLabel::Title),
                           this);
        return Discard::OnlyRowKept;
    }
    editor_.discardNewRow();
    return Discard::Discarded;
}

void EntryDialog::onCancel() {
    try {
        const Discard d = confirmDiscard();
        if (d == Discard::KeepEditing || d == Discard::OnlyRowKept)
            return;
    } catch (const std::exception& e) {
        logError(e);
        return;
    }
    editor_.handBackCancelled();
    reject();
}

void EntryDialog::closeEvent(QCloseEvent* event) {
    try {
        if (confirmDiscard() == Discard::KeepEditing) {
            event->ignore();
            return;
        }
    } catch (const std::exception& e) {
        logError(e);
    }
    editor_.handBackCancelled();
    QDialog::closeEvent(event);
}

void EntryDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        onCancel();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool EntryDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && onGridKey(watched, *static_cast<QKeyEvent*>(event)))
        return true;
    if (watched == term_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            onTermEnter();
            return true;
        }
    }
    if (watched == addMeaning_ && event->type() == QEvent::KeyPress) {
        // The editor's buttons are no default buttons, so Enter on "+" is taken here.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            addMeaning_->click();
            return true;
        }
    }
    if (watched == term_ && event->type() == QEvent::FocusIn)
        term_->setSelection(0, term_->text().trimmed().size());
    if (watched == palette_ && event->type() == QEvent::MouseButtonRelease && palette_->hasSelectedText()) {
        pronunciation_->setText(pronunciation_->text() + palette_->selectedText().trimmed());
    }
    if (watched == meanings_ && event->type() == QEvent::KeyPress) {
        // Ctrl alone: the looked-up meaning goes into the selected meaning's cell.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::ControlModifier && key->key() == Qt::Key_Control &&
            meanings_->currentIndex().isValid() && !lookupText_.isEmpty())
            meaningModel_->setData(meanings_->currentIndex().siblingAtColumn(0), lookupText_, Qt::EditRole);
    }
    if (event->type() == QEvent::Enter)
        showHint(watched);
    return QDialog::eventFilter(watched, event);
}

bool EntryDialog::onGridKey(QObject* watched, const QKeyEvent& key) {
    const bool listGrid = watched == attributeList_ || watched == subjectList_;
    if (watched != meanings_ && !listGrid)
        return false;
    auto* grid = static_cast<QAbstractItemView*>(watched);
    const QModelIndex current = grid->currentIndex();
    if (!current.isValid() || key.modifiers() != Qt::NoModifier)
        return false;
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        // Enter moves on to the next row rather than opening the cell.
        const QModelIndex below = current.siblingAtRow(current.row() + 1);
        if (below.isValid())
            grid->setCurrentIndex(below);
        return true;
    }
    if (listGrid && key.key() == Qt::Key_Delete) {
        onDeleteListRow(watched == attributeList_ ? 0 : 1, current.row());
        return true;
    }
    return false;
}

void EntryDialog::showHint(QObject* watched) {
    const QString name = watched->objectName();
    if (name.startsWith(QLatin1String("Frame"))) {
        setStatus(QString());
        return;
    }
    const bool haveMeanings = meaningModel_->rowCount() > 0;
    int hint = -1;
    // The grid-editing hint, for the meaning grid and the example grid alike.
    if (name == QLatin1String("DataGrid1") ||
        (name == QLatin1String("DataGrid5") && exampleModel_->rowCount() > 0))
        hint = EditorLabel::MeaningsHint;
    else if ((name == QLatin1String("DataGrid3") || name == QLatin1String("DataGrid4")) && haveMeanings)
        hint = EditorLabel::MeaningChooserHint;
    else if (name == QLatin1String("TextBox3"))
        hint = EditorLabel::PaletteHint;
    else if (name == QLatin1String("Label14"))
        hint = EditorLabel::PaletteLabelHint;
    else if (name == QLatin1String("DBList9") || name == QLatin1String("DBList11") ||
             ((name == QLatin1String("DBList5") || name == QLatin1String("DBList7")) &&
              selectedMeaningId_ != 0))
        hint = EditorLabel::PickListHint;
    else if (name == QLatin1String("Slider1"))
        static_cast<QWidget*>(watched)->setToolTip(label(EditorLabel::PaletteSizeTip));
    if (hint >= 0)
        setStatus(label(hint));
}

void EntryDialog::onMove(int step) {
    const auto& list = editor_.entryList();
    auto it = std::find(list.begin(), list.end(), g_.gWortID);
    if (it == list.end())
        return;
    const auto index = (it - list.begin()) + step;
    if (index < 0 || index >= static_cast<qint64>(list.size()))
        return;
    try {
        editor_.moveTo(list[static_cast<std::size_t>(index)]);
    } catch (const std::exception& e) {
        logError(e);
        return;
    }
    for (const jet::JetError& failed : editor_.takeStepFailures())
        logError(failed);
    showRecord();
    reloadMeanings();
    onTabChanged(tabs_->currentIndex());
}

void EntryDialog::onAddMeaning() {
    try {
        const auto id = MeaningStore(*g_.gDB, derived_).add(g_.gWortID, newMeaning_->text(), g_.gDBPath);
        if (id == 0)
            return;
        selectedMeaningId_ = id;
    } catch (const std::exception& e) {
        logError(e);
        return;
    }
    newMeaning_->clear();
    reloadMeanings();
    newMeaning_->setFocus();
}

void EntryDialog::onLookupTyped(const QString& text) {
    if (!g_.gShowMeaningsForEditing || !isDictionary(g_))
        return;
    try {
        const auto rows = MeaningStore(*g_.gDB, derived_).lookup(text);
        if (rows.empty())
            return;
        lookup_->setRowCount(0);
        for (const MeaningRow& m : rows) {
            const int row = lookup_->rowCount();
            lookup_->insertRow(row);
            lookup_->setItem(row, 0, new QTableWidgetItem(m.text));
        }
    } catch (const std::exception& e) {
        logError(e);
    }
}

void EntryDialog::onChooseExampleMeaning() {
    deleteExample_->setEnabled(false);
    QListWidgetItem* item = exampleMeanings_->currentItem();
    if (!item || item->text().isEmpty())
        return;
    selectedMeaningId_ = item->data(Qt::UserRole).toInt();
    exampleMeaningLabel_->setText(item->text());
    try {
        exampleModel_->setHeaders(label(EditorLabel::ExampleColumn), label(EditorLabel::TranslationColumn));
        exampleModel_->load(selectedMeaningId_, editor_.kind());
    } catch (const std::exception& e) {
        logError(e);
        return;
    }
    for (QWidget* w : {static_cast<QWidget*>(examples_), static_cast<QWidget*>(exampleText_),
                       static_cast<QWidget*>(exampleTranslation_), static_cast<QWidget*>(addExample_),
                       static_cast<QWidget*>(deleteExample_)})
        w->setVisible(true);
    exampleText_->setFocus();
}

void EntryDialog::onAddExample() {
    try {
        ExampleStore(*g_.gDB, derived_, editor_.kind())
            .add(selectedMeaningId_, exampleText_->text(), exampleTranslation_->text());
    } catch (const std::exception& e) {
        logError(e);
        return;
    }
    message(EditorDialog::ExampleAdded, int(shell::MsgButtons::Ok), int(shell::MsgIcon::Exclamation));
    onChooseExampleMeaning();
    exampleText_->clear();
    exampleTranslation_->clear();
    exampleText_->setFocus();
}

void EntryDialog::onDeleteExample() {
    try {
        ExampleStore(*g_.gDB, derived_, editor_.kind()).remove(selectedExampleId_);
    } catch (const std::exception& e) {
        logError(e);
        return;
    }
    message(EditorDialog::ExampleDeleted, int(shell::MsgButtons::Ok), int(shell::MsgIcon::Exclamation));
    onChooseExampleMeaning();
}

void EntryDialog::onExampleEdited(ExampleEdit outcome) {
    const bool refused = outcome == ExampleEdit::EmptySentenceRefused;
    message(refused ? EditorDialog::ExampleEmpty : EditorDialog::ExampleChanged, int(shell::MsgButtons::Ok),
            int(shell::MsgIcon::Exclamation));
    // Queued: the grid's editor is still committing.
    QMetaObject::invokeMethod(
        this, [this] { onChooseExampleMeaning(); }, Qt::QueuedConnection);
}

void EntryDialog::onLoadRemark() {
    QFileDialog dialog(this);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(QStringLiteral("Text (*.TXT *.txt)"));
    dialog.setDefaultSuffix(QStringLiteral("TXT"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    QFile file(dialog.selectedFiles().constFirst());
    if (!file.open(QIODevice::ReadOnly)) {
        logError(std::runtime_error(file.errorString().toStdString()));
        return;
    }
    remark_->setPlainText(remarkFromItems(remarkFileItems(file.readAll())));
}

} // namespace lexo::editor

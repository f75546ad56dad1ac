// The word browser's list, selection and entry actions.
#include "WordBrowserWindow.h"

#include "BrowserMessages.h"
#include "BrowserTexts.h"
#include "CurrentEntryPage.h"
#include "CurrentEntryView.h"
#include "DetailGrids.h"
#include "LetterEquivalents.h"
#include "ShownText.h"
#include "WordListModel.h"

#include "files/FolderFile.h"
#include "filter/SqlText.h"
#include "jet/Database.h"
#include "jet/QueryDef.h"
#include "picture/PictureFile.h"
#include "shell/InterfaceLanguage.h"
#include "shell/LogError.h"
#include "shell/Messages.h"
#include "shell/Shared.h"
#include "shell/SharedCodes.h"
#include "shell/ShellError.h"
#include "shell/window/BusyCursor.h"
#include "shell/window/HiddenButtonSignal.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QUrl>

namespace lexo::browser {

namespace {

const QString kSource = QStringLiteral("frmWoerter");

QString fontOf(const QVariant& v) {
    return v.isNull() ? QString() : v.toString();
}

} // namespace

ListRequest WordBrowserWindow::request() const {
    ListRequest r;
    r.filter = host_.filterState();
    r.skipText = skipBox_->text();
    return r;
}

GridOptions WordBrowserWindow::gridOptions() const {
    return {g_.gUseAbbrev, g_.gRightToLeftTo, fontOf(g_.gFontVon), fontOf(g_.gFontNach)};
}

void WordBrowserWindow::status(const QString& text) {
    host_.setStatusText(text);
}

void WordBrowserWindow::formInit() {
    if (!g_.gDB)
        return;
    shell::BusyCursor busy;
    try {
        if (g_.gFilterKategorie.isEmpty())
            g_.gFilterKategorie = label(BrowserLabel::AllAttributes);
        if (g_.gFilterSachgebiet.isEmpty())
            g_.gFilterSachgebiet = label(BrowserLabel::AllSubjects);
        const QString tail =
            QStringLiteral(" - ") + g_.gFilterKategorie + QStringLiteral(" - ") + g_.gFilterSachgebiet;
        setWindowTitle(g_.gAllLetters ? label(BrowserLabel::ProgramName) + QLatin1Char(' ') +
                                            label(BrowserLabel::CaptionAllLetters) + tail
                                      : label(BrowserLabel::ProgramName) + QLatin1Char(' ') +
                                            label(BrowserLabel::CaptionLetter) + QLatin1Char(' ') +
                                            g_.gFilterBuchstabe1 + tail);
        host_.setEntryCommands(EntryCommands::Off, false);
        clearDetail();
        const PageButtons buttons = session_.formInit(request());
        countLabel_->setText(countText(session_.count(), label(BrowserLabel::EntryCount)));
        showPage(buttons);
        if (!session_.lines().empty())
            makeCurrent(0);
    } catch (const std::exception& e) {
        shell::LogError(e, kSource);
    }
    noteCollectionState();
}

void WordBrowserWindow::showPage(const PageButtons& buttons) {
    model_->refresh();
    previous_->setEnabled(buttons.previousEnabled);
    next_->setEnabled(buttons.nextEnabled);
    rangePanel_->setText(session_.rangeText(label(BrowserLabel::RangeCaption)));
    noteCollectionState();
}

void WordBrowserWindow::makeCurrent(int row) {
    list_->selectionModel()->blockSignals(true);
    list_->setCurrentIndex(model_->index(row));
    list_->selectionModel()->blockSignals(false);
    selectLine(row);
}

void WordBrowserWindow::selectLine(int index) {
    shell::BusyCursor busy;
    status(g_.gDialogTxt[BrowserDialog::Selecting]);
    try {
        const Selection selection = session_.select(index);
        model_->refresh();
        list_->selectionModel()->blockSignals(true);
        list_->setCurrentIndex(model_->index(session_.lines().current()));
        list_->selectionModel()->blockSignals(false);
        showEntry(selection);
    } catch (const std::exception& e) {
        // Nothing of an entry half read is shown or written.
        clearDetail();
        shell::LogError(e, kSource);
    }
    noteCollectionState();
    status(QString());
}

void WordBrowserWindow::clearDetail() {
    termLabel_->clear();
    pronunciation_->clear();
    entryInfo_->clear();
    remark_->clear();
    picture_->clear();
    image_ = QImage();
    pictureArea_->hide();
    zoom_->hide();
    fullPicture_->hide();
    sound_->hide();
    for (QToolButton* shortcut : shortcuts_)
        shortcut->hide();
    for (QTableWidget* grid : {examplesGrid_, meaningAttributesGrid_, meaningSubjectsGrid_, attributesGrid_,
                               subjectsGrid_, urlGrid_, crossReferenceGrid_, attachmentGrid_})
        grid->clear();
    page_->clear();
}

void WordBrowserWindow::showEntry(const Selection& selection) {
    const CurrentEntry& e = session_.entry();
    if (g_.gStil1 || g_.gStil2)
        showEntryText(e.woerterbuch);
    const GridOptions options = gridOptions();
    const LabelLookup text = [this](int position) { return label(position); };
    layOutEntryTab();
    fillAttributesGrid(attributesGrid_, e, options, text);
    fillSubjectsGrid(subjectsGrid_, e, options, text);
    fillMeaningExamplesGrid(examplesGrid_, e, options, text);
    fillMeaningAttributesGrid(meaningAttributesGrid_, e, options, text);
    fillMeaningSubjectsGrid(meaningSubjectsGrid_, e, options, text);
    fillUrlGrid(urlGrid_, e, text);
    fillCrossReferenceGrid(crossReferenceGrid_, e, options, text);
    fillAttachmentGrid(attachmentGrid_, e, text);
    showPicture();
    showShortcuts();
    sound_->setVisible(g_.gSoundDevice && !mediaFilePath(g_.gMediaFolder, e.woerterbuch.Klang).isEmpty());
    writePage();
    host_.setEntryCommands(selection.subEntry ? EntryCommands::SubEntry : EntryCommands::MainEntry,
                           hasPictureName());
    reportButton_->setEnabled(true);
    copyButton_->setEnabled(true);
}

void WordBrowserWindow::showEntryText(const editor::STWOERTERBUCH& w) {
    if (w.ID_Woerterbuch != 0) {
        QFont term(fontOf(g_.gFontVon), w.Begriff.size() > 35 ? 9 : 11, QFont::Bold);
        termLabel_->setFont(term);
        termLabel_->setText(shownLine(w.Begriff, kShownCellLimit));
        QFont sound(fontOf(g_.gFontLautschrift), 11, QFont::Bold);
        pronunciation_->setFont(sound);
        pronunciation_->setText(g_.gProjektTyp == 1 ? shownLine(w.Aussprache, kShownCellLimit) : QString());
    }
    g_.gEbene = w.Ebene;
    g_.gBegriff = w.Begriff;
    const QString date = shell::shownDate(w.DateTimeStamp.date());
    QString info = label(BrowserLabel::CreatedOn) + QLatin1Char(' ') + date;
    if (g_.gOpenDBCount > 1)
        info += QStringLiteral("\r\n ") + label(BrowserLabel::CollectionOf) + QLatin1Char(' ') + g_.gDBPath;
    if (w.InBearbeitung)
        info += QStringLiteral("\r\n") + label(BrowserLabel::InWork);
    entryInfo_->setText(info);
    remark_->setText(filter::trimBlanks(w.Bemerkung).isEmpty()
                         ? QString()
                         : shownWithNote(w.Bemerkung, kShownTextLimit, label(BrowserLabel::LongTextNote)));
}

void WordBrowserWindow::writePage() {
    const CurrentEntry& e = session_.entry();
    PageSettings s;
    s.projektTyp = g_.gProjektTyp == 2 ? 2 : 1;
    s.fontVon = fontOf(g_.gFontVon);
    s.fontNach = fontOf(g_.gFontNach);
    s.fontLautschrift = fontOf(g_.gFontLautschrift);
    s.fontBemerkung = fontOf(g_.gFontBemerkung);
    s.useAbbrev = g_.gUseAbbrev;
    s.enumMeaning = g_.gEnumMeaning;
    s.showUrlSeparate = g_.gShowURLSeparate;
    s.showRating = g_.gShowRating;
    s.styleSheetPath = g_.gStyleSheetPath;
    s.appPath = g_.gAppPath;
    for (int i = 0; i < 6; ++i)
        s.headings[static_cast<size_t>(i)] = g_.gPrintTxt[i];
    s.mediaFolder = g_.gMediaFolder;
    s.browserWidthPx = pageViewWidth();
    s.longTextNote = label(BrowserLabel::LongTextNote);
    jet::Database& db = session_.currentDatabase();
    const QString text = currentEntryPageText(e, readPageMeanings(db, e.woerterbuch.ID_Woerterbuch),
                                              readPageSections(db, e.woerterbuch.ID_Woerterbuch), s);
    const QString path = writeCurrentEntryPage(g_.gMediaFolder, text);
    page_->setAllowedFolders({g_.gMediaFolder, g_.gAppPath});
    if (!path.isEmpty()) {
        page_->clear();
        page_->setSource(QUrl::fromLocalFile(path));
        page_->reload();
    }
}

// The picture box, zoom and full-size button show whenever the entry names a picture; a file
// that is gone or does not decode leaves the box empty and is noted in the error log.
void WordBrowserWindow::showPicture() {
    const QString name = session_.entry().woerterbuch.Bild;
    const QString file = mediaFilePath(g_.gMediaFolder, name);
    std::optional<files::FolderFile> opened =
        file.isEmpty() ? std::nullopt : files::FolderFile::openInside(file, {g_.gMediaFolder});
    image_ = opened ? picture::readPicture(*opened) : QImage();
    const bool named = hasPictureName();
    picture_->clear();
    picture_->setProperty("pictureFile", file.isEmpty() ? name : file);
    pictureArea_->setVisible(named);
    zoom_->setVisible(named);
    fullPicture_->setVisible(named);
    if (named && image_.isNull())
        shell::writeErrorLogLine(shell::RuntimeError::FileNotFound,
                                 QStringLiteral("Picture not readable: ") + (file.isEmpty() ? name : file),
                                 kSource);
    applyZoom();
}

bool WordBrowserWindow::hasPictureName() const {
    return !filter::trimBlanks(session_.entry().woerterbuch.Bild).isEmpty();
}

void WordBrowserWindow::applyZoom() {
    if (image_.isNull())
        return;
    const QSize size = (QSizeF(image_.size()) * pictureZoom_).toSize().expandedTo(QSize(1, 1));
    picture_->setPixmap(
        QPixmap::fromImage(image_.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    picture_->resize(size);
}

void WordBrowserWindow::letterClicked(int index) {
    if (!g_.gDB)
        return;
    g_.gAllLetters = false;
    g_.gFilterBuchstabe1 = letterButtons_[static_cast<size_t>(index)]->text();
    try {
        const std::array<QString, 5> current{g_.gFilterBuchstabe2, g_.gFilterBuchstabe3, g_.gFilterBuchstabe4,
                                             g_.gFilterBuchstabe5, g_.gFilterBuchstabe6};
        const std::array<QString, 5> e = letterEquivalents(*g_.gDB, g_.gFilterBuchstabe1, current);
        g_.gFilterBuchstabe2 = e[0];
        g_.gFilterBuchstabe3 = e[1];
        g_.gFilterBuchstabe4 = e[2];
        g_.gFilterBuchstabe5 = e[3];
        g_.gFilterBuchstabe6 = e[4];
    } catch (const std::exception& e) {
        shell::LogError(e, kSource);
    }
    status(g_.gDialogTxt[BrowserDialog::Loading]);
    formInit();
    status(QString());
}

void WordBrowserWindow::allLetters(WordListOrder order) {
    g_.gAllLetters = true;
    g_.gSortByDate = order == WordListOrder::ByDate;
    g_.gFilterBuchstabe1.clear();
    status(g_.gDialogTxt[BrowserDialog::Loading]);
    formInit();
    status(QString());
}

void WordBrowserWindow::skipTextChanged(const QString& text) {
    if (text.isEmpty())
        return;
    resetActiveFilter();
    allLetters(WordListOrder::ByTerm);
    skipBox_->setFocus();
}

void WordBrowserWindow::resetActiveFilter() {
    if (!host_.isFilterActive())
        return;
    g_.gAntwort = shell::showMessage(g_.gDialogTxt[BrowserDialog::FilterReset], shell::MsgButtons::Ok,
                                     shell::MsgIcon::Exclamation, label(BrowserLabel::ProgramName), this);
    host_.resetFilter();
    host_.showFilterIndicator();
}

void WordBrowserWindow::crossReferenceClicked(int row) {
    const auto& references = session_.entry().querverweise;
    if (row < 0 || row >= static_cast<int>(references.size()))
        return;
    crossReferenceGrid_->setCurrentCell(row, kCrossReferenceColumn);
    const QTableWidgetItem* item = crossReferenceGrid_->item(row, kCrossReferenceColumn);
    if (!item || item->text().isEmpty())
        return;
    try {
        g_.gWortID = references[static_cast<size_t>(row)].ID_WoerterbuchQV;
        // The filter goes whether or not the target would pass it, and the letter and the
        // skip text go with it.
        resetActiveFilter();
        clearLetterAndSkipText();
        // A target that is gone ends the jump quietly.
        const std::optional<bool> subEntry = session_.jumpTargetIsSubEntry(g_.gWortID, request());
        if (!subEntry)
            return;
        g_.gEntryEditMode =
            *subEntry ? shell::EntryEditMode::EditSubEntry : shell::EntryEditMode::EditMainEntry;
        shell::window::sendHiddenButtonSignal(this, shell::window::HiddenButton::JumpToEntry,
                                              shell::window::MouseCode::RightDown);
    } catch (const std::exception& e) {
        shell::LogError(e, kSource);
    }
}

void WordBrowserWindow::clearLetterAndSkipText() {
    g_.gAllLetters = true;
    skipBox_->clear();
    for (QString* letter : {&g_.gFilterBuchstabe1, &g_.gFilterBuchstabe2, &g_.gFilterBuchstabe3,
                            &g_.gFilterBuchstabe4, &g_.gFilterBuchstabe5, &g_.gFilterBuchstabe6})
        letter->clear();
}

void WordBrowserWindow::revealJumpTarget(std::int32_t id) {
    if (session_.jumpFinds(id, request()) || !session_.entryExists(id))
        return;
    // The letter and the skip box narrow the list as the user sees; the filter is said to go.
    clearLetterAndSkipText();
    if (!session_.jumpFinds(id, request()))
        resetActiveFilter();
}

void WordBrowserWindow::checkIfEntryExists() {
    shell::BusyCursor busy;
    try {
        if (session_.lookUpTerm(skipBox_->text())) {
            showPage({session_.lines().size() > 0, true});
            makeCurrent(0);
            list_->setFocus();
            return;
        }
    } catch (const std::exception& e) {
        shell::LogError(e, kSource);
        return;
    }
    askToCreate();
}

void WordBrowserWindow::skipToEntry() {
    shell::BusyCursor busy;
    try {
        revealJumpTarget(g_.gWortID);
        if (const std::optional<PageButtons> buttons = session_.jumpTo(g_.gWortID, request())) {
            countLabel_->setText(countText(session_.count(), label(BrowserLabel::EntryCount)));
            showPage(*buttons);
            tabs_->setCurrentIndex(6);
            makeCurrent(0);
            list_->setFocus();
            return;
        }
    } catch (const std::exception& e) {
        shell::LogError(e, kSource);
        return;
    }
    askToCreate();
}

void WordBrowserWindow::askToCreate() {
    const std::int32_t answer =
        shell::showMessage(creationQuestionText(g_.gDialogTxt, skipBox_->text()), shell::MsgButtons::YesNo,
                           shell::MsgIcon::Question, QStringLiteral("Lexomant"), this);
    if (answer == 7)
        return;
    g_.gEntryEditMode = shell::EntryEditMode::NewMainEntry;
    g_.gEbene = 1;
    g_.gBegriff = skipBox_->text();
    addEntry();
}

} // namespace lexo::browser

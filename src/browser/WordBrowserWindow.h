#pragma once

#include "WordBrowserHost.h"
#include "WordBrowserSession.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QScrollArea;
class QSlider;
class QSplitter;
class QTabWidget;
class QTableWidget;
class QTimer;
class QToolButton;

namespace lexo::shell {
struct Shared;
namespace window {
class MainWindow;
}
} // namespace lexo::shell

namespace lexo::browser {

class CurrentEntryView;
class WordBrowserHints;
struct GridOptions;
class WordListModel;

// frmWoerter: the word list of the open collection beside the detail tabs of the entry it
// shows. The window only binds controls to the session, which holds the list and the entry.
class WordBrowserWindow : public QWidget {
public:
    WordBrowserWindow(shell::Shared& shared, WordBrowserHost& host, QWidget* parent = nullptr);
    ~WordBrowserWindow() override;

    // Load: letter captions, the first page and its first entry shown.
    void load();
    void formInit();
    // Each time the window becomes the active child: the page tab, the skip box emptied, the
    // filter indicator and the main window's word-list toolbar.
    void activate();

    // The actions the signals and menus reach.
    void addEntry();
    void editEntry();
    void deleteEntry();
    void skipToEntry();
    void checkIfEntryExists();

    WordBrowserSession& session() { return session_; }
    QTabWidget* detailTabs() const { return tabs_; }

protected:
    // Enter edits and Delete deletes the current line of the word list.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    QWidget* buildListSide();
    QWidget* buildLetterBar();
    QWidget* buildDetailSide();
    QWidget* buildDetailHeader(QWidget* parent);
    QWidget* buildEntryTab();
    QWidget* buildRemarkTab();
    QWidget* buildPictureTab();
    void connectDetail();
    // The tab change lays out the cross-references for their new width.
    void detailTabChanged(int index);
    // The shortcut images of the tabs that have something to show.
    void showShortcuts();
    // The entry tab laid out to the tab area while another tab shows, so its grids have their width.
    void layOutEntryTab();
    // The width the layout gives the page view, also while its tab was never shown.
    int pageViewWidth() const;
    void buildHiddenButtons();
    void connectControls();
    void watchHints();

    void showPage(const PageButtons& buttons);
    void makeCurrent(int row);
    void selectLine(int index);
    void showEntry(const Selection& selection);
    void showEntryText(const editor::STWOERTERBUCH& w);
    void clearDetail();
    void writePage();
    void showPicture();
    bool hasPictureName() const;
    void applyZoom();
    void showFullPicture();

    void letterClicked(int index);
    void allLetters(WordListOrder order);
    void skipTextChanged(const QString& text);
    // Warns that the active filter goes, then resets it; nothing without an active filter.
    void resetActiveFilter();
    void crossReferenceClicked(int row);
    void clearLetterAndSkipText();
    // Before a jump to an existing entry: what hides it from the list goes.
    void revealJumpTarget(std::int32_t id);
    void dispatchAction();
    void entryActionSignal();
    void wordListSignal();
    void jumpToEntrySignal();
    void actionDispatchSignal();
    void askToCreate();
    // A collection open read-only takes no change: said before an editor takes any typing.
    bool refusedReadOnly(const jet::Database& db);
    // What other windows changed shows: the list is built again when the collection's rows
    // changed since the browser last built or patched it.
    std::int64_t collectionChanges() const;
    void noteCollectionState();
    void refreshIfChanged();
    void singleEntryReport();
    void status(const QString& text);

    ListRequest request() const;
    // The grids' abbreviations, direction and fonts from the collection's settings.
    GridOptions gridOptions() const;
    QString label(int position) const;

    shell::Shared& g_;
    WordBrowserHost& host_;
    WordBrowserSession session_;
    std::unique_ptr<WordListModel> model_;

    QLabel* filterLabel_ = nullptr; // Label1
    QLabel* countLabel_ = nullptr;  // Label3
    QLabel* rangePanel_ = nullptr;  // SSPanel1
    QLineEdit* skipBox_ = nullptr;  // Text3
    QListView* list_ = nullptr;     // List2
    std::array<QPushButton*, 26> letterButtons_{};
    QPushButton* byTerm_ = nullptr;   // Command4
    QPushButton* byDate_ = nullptr;   // Command7
    QPushButton* previous_ = nullptr; // SSCommand1(0)
    QPushButton* next_ = nullptr;     // SSCommand1(1)
    QPushButton* filterButton_ = nullptr;
    QSplitter* splitter_ = nullptr; // VT
    QTabWidget* tabs_ = nullptr;    // SSTab1
    QLabel* termLabel_ = nullptr;
    QLabel* pronunciation_ = nullptr;
    QLabel* remark_ = nullptr;    // Text2
    QLabel* entryInfo_ = nullptr; // Label4, Label6, Label7
    QScrollArea* pictureArea_ = nullptr;
    QLabel* picture_ = nullptr;               // Picture2
    QSlider* zoom_ = nullptr;                 // Slider1
    QPushButton* fullPicture_ = nullptr;      // SSCommand7
    QPushButton* sound_ = nullptr;            // SSCommand9(3)
    QPushButton* reportButton_ = nullptr;     // SSCommand3
    QPushButton* copyButton_ = nullptr;       // SSCommand4
    QPushButton* quickEntry_ = nullptr;       // SSCommand5
    std::array<QToolButton*, 5> shortcuts_{}; // Image1 to Image5: tabs 1 to 5
    QTableWidget* examplesGrid_ = nullptr;
    QTableWidget* meaningAttributesGrid_ = nullptr;
    QTableWidget* meaningSubjectsGrid_ = nullptr;
    QTableWidget* attributesGrid_ = nullptr;
    QTableWidget* subjectsGrid_ = nullptr;
    QTableWidget* urlGrid_ = nullptr;
    QTableWidget* crossReferenceGrid_ = nullptr;
    QTableWidget* attachmentGrid_ = nullptr;
    CurrentEntryView* page_ = nullptr; // WebBrowser1
    QPushButton* command2_ = nullptr;
    QPushButton* command3_ = nullptr;
    QPushButton* command6_ = nullptr;
    QPushButton* command8_ = nullptr;
    QTimer* timer_ = nullptr;
    WordBrowserHints* hints_ = nullptr;
    QTimer* pageWidthTimer_ = nullptr; // the page written again once a resize has settled
    QImage image_;
    double pictureZoom_ = 1.0;
    int lastListKey_ = 65;
    std::int64_t changeMark_ = -1;
};

// ShowWordInstance's window: one more word browser on the open collection as a child window of
// the main window, loaded and showing its first page. It deletes itself when closed, which
// counts it down.
WordBrowserWindow* openWordBrowser(shell::window::MainWindow& main, shell::Shared& shared,
                                   WordBrowserHost& host);

} // namespace lexo::browser

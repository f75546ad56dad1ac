#pragma once

#include "ChildWindows.h"
#include "CollectionCloser.h"
#include "CommandContext.h"
#include "CommandRegistry.h"
#include "ExitCommand.h"
#include "FrameState.h"
#include "ModalRunProgress.h"
#include "ShellUi.h"
#include "StatusLine.h"

#include "shell/RecentFiles.h"

#include <QMainWindow>
#include <QSet>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolButton;

namespace lexo::shell::window {

// frmMDI: the frame of the program. Its menus and toolbar come from the command table; the
// windows and procedures of other subsystems plug in through registry().
class MainWindow : public QMainWindow, private ShellUi, private CommandContext {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    CommandRegistry& registry() { return registry_; }
    FrameState& frameState() { return frame_; }
    StatusLine& statusLine() { return status_; }
    ChildWindows& childWindows() { return children_; }
    CollectionCloser& closer() { return closer_; }
    QMdiArea* mdiArea() const { return mdi_; }
    // The child window the signals go to: the active one, or the one active last while another
    // top-level window (a modeless list) has the focus.
    QWidget* activeChild() const;
    QMenu* popupMenu() const;
    QAction* action(const QString& item) const;
    QToolButton* toolbarButton(int index) const;

    // Runs an item's command as a click on it would.
    void runItem(const QString& item) override;
    // Mirrors the frame state on the widgets; call after registering handlers.
    void refreshFrame();
    // The menu captions (SetMenuCaptions) and the toolbar's tooltips and hints from the
    // interface texts; again after the texts have been loaded.
    void applyInterfaceTexts();

    // A word-list or data-view window in the frame; its closing counts it down.
    QMdiSubWindow* addChildWindow(QWidget* window);
    // ShowDBHeader: header, flags, locale and menus of the open collection.
    void showDBHeader();
    // The open collection's paths in the top bar (Combo1).
    void addOpenPath(const QString& path);
    // The recent-file items of the File menu and what opens one of them.
    void setRecentFiles(const RecentFiles& recent);
    // UpdateMenu: a collection opened through the file dialog or created enters the list.
    void addRecentFile(const QString& path);
    const RecentFiles& recentFiles() const { return recent_; }
    void setRecentFileHandler(std::function<void(const QString&)> open);
    // The backup dialog, once it exists; the exit offer calls it.
    void setBackupHandler(std::function<BackupResult()> backup);
    void setIniFilePath(const QString& path) { iniPath_ = path; }
    // IsFilterActive of the filter dialog, once it exists; without it no filter is active.
    void setFilterActiveTest(std::function<bool()> test) { isFilterActive_ = std::move(test); }

    // The exit command (File/Exit and the close box); runs once.
    void exitProgram();

signals:
    // Every window but the frame has been closed (closing a collection).
    void childWindowsUnloaded();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // ShellUi
    std::int32_t message(const QString& text, MsgButtons buttons, MsgIcon icon,
                         const QString& title) override;
    void logError(int number, const QString& text, const QString& source) override;
    void logError(const jet::JetError& error, const QString& source) override;
    void showStatus(const QString& caption) override;
    void setBusy(bool busy) override;
    void frameChanged() override { refreshFrame(); }
    void arrangeChildren(Arrangement arrangement) override;
    void unloadChildWindows() override;
    void clearOpenPaths() override;
    void setWindowCaption(const QString& caption) override { setWindowTitle(caption); }
    void beginLongWork(const QString& activity) override;
    void longWorkTick() override;
    void endLongWork() override;
    // CommandContext
    bool invoke(const QString& target) override;
    void signal(HiddenButton button, MouseCode code) override;
    bool filterQuestion() override;
    void resetHint() override { status_.resetHint(); }
    void repaintActiveChild() override;
    bool registerChildWindow() override { return children_.registerChildWindow(); }
    void showDataMenus() override { children_.showDataMenus(); }
    void showWordInstance() override;

    void buildFrame();
    void buildMenus();
    void buildToolbar(QFrame* bar);
    void buildStatusBar();
    void registerBuiltIns();
    void rebuildRecentMenu();
    void rebuildWindowList();
    void writeIniFile();
    void placeLogo();
    // ChildWindowClosed, once per child window: at its close by the unload, or at its end.
    void countDownChild(QObject* window);

    FrameState frame_;
    StatusLine status_;
    ChildWindows children_;
    CollectionCloser closer_;
    ExitCommand exit_;
    CommandRegistry registry_;

    std::map<QString, QAction*> actions_;
    std::map<QString, QMenu*> menus_;
    std::vector<QToolButton*> buttons_;
    std::vector<QAction*> recentActions_;
    std::vector<QAction*> windowListActions_;
    RecentFiles recent_;
    std::function<void(const QString&)> openRecent_;
    std::function<BackupResult()> backup_;
    std::function<bool()> isFilterActive_;
    QString iniPath_;
    bool iniWriteFailureShown_ = false;
    bool exited_ = false;
    bool tearingDown_ = false;
    QSet<QObject*> countedDown_; // closed child windows not yet destroyed, counted down already

    QMdiArea* mdi_ = nullptr;
    QFrame* topBar_ = nullptr;         // Picture1
    QComboBox* paths_ = nullptr;       // Combo1
    QFrame* toolFrame_ = nullptr;      // Frame1
    QToolButton* newWindow_ = nullptr; // SSCommand1
    QLabel* description_ = nullptr;    // Label4
    QLabel* logo_ = nullptr;           // ImgLogo1
    QFrame* statusBar_ = nullptr;      // picStatusBar
    QLabel* statusMsg_ = nullptr;      // txtStatusMsg
    QLabel* sourceLanguage_ = nullptr; // Label2
    QLabel* targetLanguage_ = nullptr; // Label3
    QLabel* sourceFlag_ = nullptr;     // Image1
    QLabel* targetFlag_ = nullptr;     // Image3
    std::unique_ptr<ModalRunProgress> longWork_;
};

} // namespace lexo::shell::window

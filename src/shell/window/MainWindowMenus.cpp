#include "MainWindow.h"

#include "CommandTable.h"
#include "MenuTable.h"

#include "shell/MenuCaptions.h"
#include "shell/Shared.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolButton>

namespace lexo::shell::window {

namespace {

// Pictures of the toolbar buttons, by index.
constexpr QStyle::StandardPixmap kButtonIcons[ToolbarButtonCount] = {
    QStyle::SP_FileDialogListView,
    QStyle::SP_FileDialogDetailedView,
    QStyle::SP_FileIcon,
    QStyle::SP_DialogApplyButton,
    QStyle::SP_FileDialogContentsView,
    QStyle::SP_ArrowForward,
    QStyle::SP_FileDialogInfoView,
    QStyle::SP_ComputerIcon,
    QStyle::SP_FileDialogNewFolder,
    QStyle::SP_DialogSaveButton,
    QStyle::SP_TrashIcon,
    QStyle::SP_BrowserReload,
    QStyle::SP_DriveNetIcon,
    QStyle::SP_DriveCDIcon,
    QStyle::SP_DriveFDIcon,
    QStyle::SP_MediaPlay,
};

bool hasChildren(const char* name) {
    for (const MenuItemDef& d : mainMenuItems())
        if (d.parent && qstrcmp(d.parent, name) == 0)
            return true;
    return false;
}

} // namespace

void MainWindow::buildMenus() {
    for (const MenuItemDef& def : mainMenuItems()) {
        const QString name = QString::fromLatin1(def.name);
        const QString caption = QString::fromUtf8(def.designCaption);
        QMenu* parentMenu = def.parent ? menus_[QString::fromLatin1(def.parent)] : nullptr;
        QAction* action = nullptr;
        if (hasChildren(def.name) || (!def.parent && qstrcmp(def.name, "mnuProductivity") != 0)) {
            auto* menu = new QMenu(caption, this);
            menu->setObjectName(name);
            menus_[name] = menu;
            action = menu->menuAction();
            if (qstrcmp(def.name, PopupMenuName) != 0) {
                if (parentMenu)
                    parentMenu->addMenu(menu);
                else
                    menuBar()->addMenu(menu);
            }
        } else if (def.state & Separator) {
            action = parentMenu->addSeparator();
        } else {
            action = new QAction(caption, this);
            if (parentMenu)
                parentMenu->addAction(action);
            else
                menuBar()->addAction(action);
            connect(action, &QAction::triggered, this, [this, name] { runItem(name); });
        }
        action->setObjectName(name);
        if (*def.shortcut)
            action->setShortcut(QKeySequence(QString::fromLatin1(def.shortcut)));
        actions_[name] = action;
    }
    // Menu titles with a command of their own: the overview lists ask the filter question,
    // the views reset the hint.
    connect(menus_[QStringLiteral("mnuChoice")], &QMenu::aboutToShow, this,
            [this] { runItem(QStringLiteral("mnuChoice")); });
    connect(menus_[QStringLiteral("mnuViews")], &QMenu::aboutToShow, this,
            [this] { runItem(QStringLiteral("mnuViews")); });
    connect(menus_[QStringLiteral("mnuWindow")], &QMenu::aboutToShow, this, &MainWindow::rebuildWindowList);
}

void MainWindow::buildToolbar(QFrame* bar) {
    toolFrame_ = new QFrame(bar);
    toolFrame_->setObjectName(QStringLiteral("Frame1"));
    auto* row = new QHBoxLayout(toolFrame_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    newWindow_ = new QToolButton(toolFrame_);
    newWindow_->setObjectName(QString::fromLatin1(NewWindowButtonItem));
    newWindow_->setIcon(style()->standardIcon(QStyle::SP_TitleBarNormalButton));
    newWindow_->setProperty("lexoHintKey", NewWindowHintKey);
    newWindow_->installEventFilter(this);
    connect(newWindow_, &QToolButton::clicked, this,
            [this] { runItem(QString::fromLatin1(NewWindowButtonItem)); });
    row->addWidget(newWindow_);
    for (const ToolbarButtonDef& def : toolbarButtons()) {
        auto* b = new QToolButton(toolFrame_);
        const QString item = toolbarItem(def.index);
        b->setObjectName(item);
        b->setIcon(style()->standardIcon(kButtonIcons[def.index]));
        b->setAutoRaise(true);
        b->setProperty("lexoHintKey", def.hintKey);
        b->installEventFilter(this);
        connect(b, &QToolButton::clicked, this, [this, item] { runItem(item); });
        row->addWidget(b);
        buttons_.push_back(b);
    }
}

void MainWindow::applyInterfaceTexts() {
    const Shared& g = shared();
    SetMenuCaptions(g.gMenuTxt, [this](const QString& item, const QString& caption) {
        if (QAction* a = action(item))
            a->setText(caption);
    });
    auto hint = [](QToolButton* b, const QString& text) {
        b->setToolTip(text);
        b->setProperty("lexoHintText", text);
    };
    hint(newWindow_, g.gLabelTxt.at(NewWindowHintLabel));
    for (const ToolbarButtonDef& def : toolbarButtons())
        hint(buttons_[static_cast<size_t>(def.index)], g.gLabelTxt.at(def.hintLabel));
}

QAction* MainWindow::action(const QString& item) const {
    const auto it = actions_.find(item);
    return it == actions_.end() ? nullptr : it->second;
}

QMenu* MainWindow::popupMenu() const {
    return menus_.at(QString::fromLatin1(PopupMenuName));
}

QToolButton* MainWindow::toolbarButton(int index) const {
    return index >= 0 && index < static_cast<int>(buttons_.size()) ? buttons_[static_cast<size_t>(index)]
                                                                   : nullptr;
}

void MainWindow::refreshFrame() {
    for (const auto& [name, action] : actions_) {
        const bool hasCommand = findCommand(name) != nullptr;
        const bool isMenu = menus_.count(name) != 0;
        action->setVisible(frame_.isVisible(name));
        const bool runnable = isMenu || action->isSeparator() || (hasCommand && registry_.isAvailable(name));
        action->setEnabled(frame_.isEnabled(name) && runnable);
    }
    for (int i = 0; i < static_cast<int>(buttons_.size()); ++i) {
        buttons_[static_cast<size_t>(i)]->setVisible(frame_.isButtonShown(i));
        buttons_[static_cast<size_t>(i)]->setEnabled(frame_.isButtonEnabled(i) &&
                                                     registry_.isAvailable(toolbarItem(i)));
    }
    newWindow_->setVisible(frame_.isShown(FrameControl::NewWindowButton));
    newWindow_->setEnabled(registry_.isAvailable(QString::fromLatin1(NewWindowButtonItem)));
    toolFrame_->setVisible(frame_.isShown(FrameControl::ToolbarFrame));
    topBar_->setVisible(frame_.isShown(FrameControl::TopBar));
    description_->setVisible(frame_.isShown(FrameControl::Description));
    sourceLanguage_->setVisible(frame_.isShown(FrameControl::SourceLanguage));
    targetLanguage_->setVisible(frame_.isShown(FrameControl::TargetLanguage));
    sourceFlag_->setVisible(frame_.isShown(FrameControl::SourceFlag));
    targetFlag_->setVisible(frame_.isShown(FrameControl::TargetFlag));
    for (QAction* a : recentActions_)
        a->setEnabled(static_cast<bool>(openRecent_));
    placeLogo();
}

void MainWindow::setRecentFiles(const RecentFiles& recent) {
    recent_ = recent;
    rebuildRecentMenu();
}

void MainWindow::addRecentFile(const QString& path) {
    recent_.add(path);
    rebuildRecentMenu();
}

void MainWindow::setRecentFileHandler(std::function<void(const QString&)> open) {
    openRecent_ = std::move(open);
    refreshFrame();
}

void MainWindow::rebuildRecentMenu() {
    QMenu* file = menus_[QStringLiteral("mnuFile")];
    for (QAction* a : recentActions_)
        delete a;
    recentActions_.clear();
    QAction* before = action(QStringLiteral("mnuSep2"));
    for (const RecentFile& item : recent_.items()) {
        auto* a = new QAction(RecentFiles::caption(item), this);
        a->setObjectName(QStringLiteral("mnuFilearray(%1)").arg(item.number));
        const QString path = item.path;
        connect(a, &QAction::triggered, this, [this, path] {
            if (openRecent_)
                openRecent_(path);
        });
        file->insertAction(before, a);
        recentActions_.push_back(a);
    }
    frame_.setVisible(QString::fromLatin1(RecentFilesAnchor), !recent_.isEmpty());
    refreshFrame();
}

void MainWindow::rebuildWindowList() {
    QMenu* menu = menus_[QStringLiteral("mnuWindow")];
    for (QAction* a : windowListActions_)
        delete a;
    windowListActions_.clear();
    const QList<QMdiSubWindow*> windows = mdi_->subWindowList(QMdiArea::CreationOrder);
    if (windows.isEmpty())
        return;
    windowListActions_.push_back(menu->addSeparator());
    int n = 1;
    for (QMdiSubWindow* sub : windows) {
        QAction* a = menu->addAction(QStringLiteral("&%1 %2").arg(n++).arg(sub->windowTitle()));
        a->setCheckable(true);
        a->setChecked(sub == mdi_->activeSubWindow());
        connect(a, &QAction::triggered, this, [this, sub] { mdi_->setActiveSubWindow(sub); });
        windowListActions_.push_back(a);
    }
}

} // namespace lexo::shell::window

#include "MainWindow.h"

#include "LogoPicture.h"
#include "LogoPlacement.h"

#include "shell/LogError.h"
#include "shell/Messages.h"
#include "shell/Shared.h"
#include "shell/TextPositions.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace lexo::shell::window {

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), status_(shared(), *this), children_(shared(), frame_, *this, status_),
      closer_(shared(), frame_, *this, status_),
      exit_(shared(), *this, closer_,
            ExitHooks{[this] { return backup_ ? backup_() : BackupResult::NotMade; },
                      [this] { writeIniFile(); }}) {
    setObjectName(QStringLiteral("frmMDI"));
    setWindowTitle(shared().gLabelTxt.contains(LabelTxt::ProgramName)
                       ? shared().gLabelTxt[LabelTxt::ProgramName]
                       : QStringLiteral("Lexomant"));
    setWindowIcon(QIcon(logoPicture(QSize(32, 32))));
    buildFrame();
    buildMenus();
    applyInterfaceTexts();
    registerBuiltIns();
    frame_.applyWindowLoad();
    shared().gChildWindows = 0;
    status_.setStatusText(QString(), StatusSuffix::Append);
    refreshFrame();
    resize(1024, 720);
}

MainWindow::~MainWindow() {
    // Child windows that outlive the frame's members must not count themselves down into them.
    tearingDown_ = true;
    // The base class's destructor deletes them when this is no MainWindow any more: their last
    // signals and events must not reach its members then.
    for (QWidget* w : findChildren<QWidget*>())
        if (w->property("lexoChildWindow").toBool()) {
            disconnect(w, nullptr, this, nullptr);
            w->removeEventFilter(this);
        }
}

void MainWindow::buildFrame() {
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    topBar_ = new QFrame(central);
    topBar_->setObjectName(QStringLiteral("Picture1"));
    topBar_->setFrameShape(QFrame::StyledPanel);
    topBar_->setFixedHeight(56);
    topBar_->installEventFilter(this);
    auto* top = new QHBoxLayout(topBar_);
    top->setContentsMargins(6, 4, 6, 4);
    paths_ = new QComboBox(topBar_);
    paths_->setObjectName(QStringLiteral("Combo1"));
    paths_->setEditable(false);
    paths_->setMinimumWidth(260);
    // The list only shows the open paths: keys neither edit nor change it.
    paths_->installEventFilter(this);
    top->addWidget(paths_);
    buildToolbar(topBar_);
    top->addWidget(toolFrame_);
    description_ = new QLabel(topBar_);
    description_->setObjectName(QStringLiteral("Label4"));
    description_->installEventFilter(this);
    // The description gives way (cut at the right) rather than widen the whole window.
    description_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    top->addWidget(description_, 1);
    logo_ = new QLabel(topBar_);
    logo_->setObjectName(QStringLiteral("ImgLogo1"));
    logo_->setPixmap(logoPicture(QSize(150, 44)));
    logo_->resize(150, 44);
    // Placed by hand at the right end, outside the layout.
    logo_->raise();
    // Room for the logo, given up on a narrow window (the logo then hides).
    top->addSpacerItem(new QSpacerItem(160, 0, QSizePolicy::Preferred, QSizePolicy::Minimum));
    layout->addWidget(topBar_);

    mdi_ = new QMdiArea(central);
    mdi_->setObjectName(QStringLiteral("MDIClient"));
    mdi_->setBackground(QColor(171, 171, 171));
    // A child window larger than the area stays reachable.
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->installEventFilter(this);
    layout->addWidget(mdi_, 1);
    setCentralWidget(central);
    buildStatusBar();
}

void MainWindow::buildStatusBar() {
    statusBar_ = new QFrame(this);
    statusBar_->setObjectName(QStringLiteral("picStatusBar"));
    statusBar_->setFrameShape(QFrame::StyledPanel);
    statusBar_->installEventFilter(this);
    auto* row = new QHBoxLayout(statusBar_);
    row->setContentsMargins(6, 2, 6, 2);
    statusMsg_ = new QLabel(statusBar_);
    statusMsg_->setObjectName(QStringLiteral("txtStatusMsg"));
    row->addWidget(statusMsg_, 1);
    sourceFlag_ = new QLabel(statusBar_);
    sourceFlag_->setObjectName(QStringLiteral("Image1"));
    sourceLanguage_ = new QLabel(statusBar_);
    sourceLanguage_->setObjectName(QStringLiteral("Label2"));
    targetFlag_ = new QLabel(statusBar_);
    targetFlag_->setObjectName(QStringLiteral("Image3"));
    targetLanguage_ = new QLabel(statusBar_);
    targetLanguage_->setObjectName(QStringLiteral("Label3"));
    for (QWidget* w : {static_cast<QWidget*>(sourceFlag_), static_cast<QWidget*>(sourceLanguage_),
                       static_cast<QWidget*>(targetFlag_), static_cast<QWidget*>(targetLanguage_)})
        row->addWidget(w);
    statusBar()->addWidget(statusBar_, 1);
    statusBar()->setSizeGripEnabled(true);
}

void MainWindow::placeLogo() {
    if (!topBar_ || !logo_)
        return;
    const int left = logoLeft(topBar_->width(), logo_->width());
    logo_->move(left, (topBar_->height() - logo_->height()) / 2);
    // The logo gives way to the toolbar as to the path list.
    const int pathsRight =
        toolFrame_->isVisible() ? toolFrame_->geometry().right() : paths_->geometry().right();
    logo_->setVisible(logoShown(pathsRight, left));
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    placeLogo();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == paths_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::Wheel))
        return true;
    if ((watched == mdi_ || watched == statusBar_ || watched == topBar_ || watched == description_) &&
        event->type() == QEvent::Enter)
        status_.resetHint();
    if (event->type() == QEvent::Enter) {
        const QVariant key = watched->property("lexoHintKey");
        if (key.isValid())
            status_.showStatusHint(static_cast<std::int16_t>(key.toInt()),
                                   watched->property("lexoHintText").toString());
    }
    if (event->type() == QEvent::Resize && watched == topBar_)
        placeLogo();
    if (event->type() == QEvent::Close && watched->property("lexoChildWindow").toBool())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(static_cast<QWidget*>(watched)->parentWidget()))
            // Only a window that closes alone takes its frame: a frame already closed has closed
            // its window itself, and closing it again would close the window again, without end
            // while a dialog keeps the frame from being deleted.
            QTimer::singleShot(0, sub, [sub] {
                if (!sub->isHidden())
                    sub->close();
            });
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    exitProgram();
    event->accept();
}

void MainWindow::exitProgram() {
    if (exited_)
        return;
    exited_ = true;
    exit_.run(QDate::currentDate());
}

std::int32_t MainWindow::message(const QString& text, MsgButtons buttons, MsgIcon icon,
                                 const QString& title) {
    return showMessage(text, buttons, icon, title, this);
}

void MainWindow::logError(int number, const QString& text, const QString& source) {
    LogError(number, text, source);
}

void MainWindow::logError(const jet::JetError& error, const QString& source) {
    LogError(error, source);
}

void MainWindow::showStatus(const QString& caption) {
    statusMsg_->setText(caption);
    statusMsg_->repaint();
}

void MainWindow::setBusy(bool busy) {
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
}

void MainWindow::beginLongWork(const QString& activity) {
    longWork_ = std::make_unique<ModalRunProgress>(this, activity, ProgressKind::AnimationOnly);
}

void MainWindow::longWorkTick() {
    if (longWork_)
        longWork_->tick();
}

void MainWindow::endLongWork() {
    longWork_.reset();
}

void MainWindow::arrangeChildren(Arrangement arrangement) {
    const QList<QMdiSubWindow*> windows = mdi_->subWindowList();
    if (windows.isEmpty())
        return;
    const QRect area = mdi_->viewport()->rect();
    const int n = static_cast<int>(windows.size());
    if (arrangement == Arrangement::Cascade) {
        // Each window steps down by a title bar and is as much smaller, so the last one still
        // ends inside the frame.
        const int step =
            windows.front()->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, windows.front()) + 4;
        const QSize size(std::max(area.width() - step * (n - 1), area.width() / 2),
                         std::max(area.height() - step * (n - 1), area.height() / 2));
        const int stepX = n > 1 ? std::min(step, (area.width() - size.width()) / (n - 1)) : 0;
        const int stepY = n > 1 ? std::min(step, (area.height() - size.height()) / (n - 1)) : 0;
        for (int i = 0; i < n; ++i) {
            QMdiSubWindow* w = windows[i];
            w->showNormal();
            w->setGeometry(QRect(QPoint(stepX * i, stepY * i), size));
            w->raise();
        }
        return;
    }
    // Untereinander: one above the other; Nebeneinander: side by side.
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow* w = windows[i];
        w->showNormal();
        if (arrangement == Arrangement::TileHorizontal)
            w->setGeometry(0, area.height() * i / n, area.width(), area.height() / n);
        else
            w->setGeometry(area.width() * i / n, 0, area.width() / n, area.height());
    }
}

void MainWindow::unloadChildWindows() {
    // Every window but the frame, the last opened first; one that refuses is passed over.
    // A closed window is deleted later; it is counted down at once, so that a collection opened
    // next counts and arranges its own windows only.
    QList<QMdiSubWindow*> windows = mdi_->subWindowList(QMdiArea::CreationOrder);
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        QWidget* window = (*it)->widget();
        if ((*it)->close() && window)
            countDownChild(window);
    }
    const QList<QWidget*> tops = QApplication::topLevelWidgets();
    for (QWidget* w : tops)
        if (w != this && w->parentWidget() == this && !qobject_cast<QMenu*>(w))
            w->close();
    emit childWindowsUnloaded();
}

void MainWindow::clearOpenPaths() {
    paths_->clear();
}

void MainWindow::addOpenPath(const QString& path) {
    paths_->addItem(path);
    paths_->setCurrentIndex(paths_->count() - 1);
}

QMdiSubWindow* MainWindow::addChildWindow(QWidget* window) {
    window->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow* sub = mdi_->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // A window that closes itself takes its frame with it, so no empty frame stays behind.
    window->installEventFilter(this);
    window->setProperty("lexoChildWindow", true);
    // Held as a QObject: when the frame itself is being deleted, it is no QMdiSubWindow any more
    // by the time its child goes, and a QMdiSubWindow pointer to it would be a bad downcast.
    connect(window, &QObject::destroyed, this, [this, window, frame = QPointer<QObject>(sub)] {
        if (frame)
            frame->deleteLater();
        if (!tearingDown_)
            countDownChild(window);
    });
    // A window without a size of its own opens at most of the frame's size.
    if (!window->layout())
        sub->resize((mdi_->viewport()->size() * 0.9).expandedTo(QSize(640, 400)));
    sub->show();
    return sub;
}

void MainWindow::countDownChild(QObject* window) {
    if (countedDown_.remove(window))
        return;
    // Marked while it still lives; its destruction then leaves the count alone.
    countedDown_.insert(window);
    children_.childWindowClosed();
}

QWidget* MainWindow::activeChild() const {
    QMdiSubWindow* sub = mdi_->activeSubWindow();
    if (!sub) {
        const QList<QMdiSubWindow*> all = mdi_->subWindowList(QMdiArea::ActivationHistoryOrder);
        sub = all.isEmpty() ? nullptr : all.last();
    }
    return sub ? sub->widget() : nullptr;
}

void MainWindow::repaintActiveChild() {
    if (QWidget* w = activeChild())
        w->repaint();
}

} // namespace lexo::shell::window

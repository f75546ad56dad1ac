#pragma once

#include <QMainWindow>

class QMdiArea;

namespace lexo::shell {

class StartupSequence;

// frmMDI: the frame every other window lives in or above. For now the empty frame with its MDI
// area; the menus, the toolbar and the status line come with the main-window commands.
class MainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit MainFrame(StartupSequence& startup, QWidget* parent = nullptr);

    // Shown by the splash window: reads the folders back, loads the texts and shows the frame.
    void showAndStart();

    QMdiArea* mdiArea() const { return mdiArea_; }

signals:
    // At the first activation, the collection used last that is to be opened again.
    void reopenLastCollection(const QString& path);

protected:
    bool event(QEvent* e) override;

private:
    StartupSequence& startup_;
    QMdiArea* mdiArea_;
    bool activatedOnce_ = false;
};

} // namespace lexo::shell

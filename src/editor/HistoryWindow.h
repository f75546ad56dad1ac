#pragma once

#include <QWidget>

#include <functional>

class QComboBox;
class QPushButton;
class QTableWidget;

namespace lexo::shell {
struct Shared;
}

namespace lexo::editor {

// What the history window needs of the main window.
struct HistoryHooks {
    std::function<QString()> openCollectionText; // the main window's combo box of open collections
    std::function<void()> jumpToEntry;           // the word browser's JumpToEntrySignal for gWortID
};

// frmHistory: the entries created or changed within a period (gHistoryMode 1 or 2), with a jump.
class HistoryWindow : public QWidget {
    Q_OBJECT
public:
    HistoryWindow(shell::Shared& g, HistoryHooks hooks, QWidget* parent = nullptr);

    // Reloads the list for the period shown (also after gHistoryMode changed).
    void reload();

private:
    void setTitle();
    void onJump();
    void onEmpty();

    shell::Shared& g_;
    HistoryHooks hooks_;
    QComboBox* period_ = nullptr;
    QTableWidget* list_ = nullptr;
    QPushButton* jump_ = nullptr;
};

} // namespace lexo::editor

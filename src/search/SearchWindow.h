#pragma once

#include "EntryHit.h"
#include "SearchField.h"

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTimer;

namespace lexo::shell {
struct Shared;
}

namespace lexo::search {

class SearchHost;

// frmSearch: the search dialog (gSearchFull True) or the go-to list (False), one instance for the
// run. Results follow the typed text after a short pause; Enter or a double-click jumps to the
// chosen entry, Escape closes.
class SearchWindow : public QWidget {
    Q_OBJECT
public:
    SearchWindow(shell::Shared& g, SearchHost& host, QWidget* parent = nullptr);

    // Shows the window in the mode gSearchFull gives and searches again.
    void showForMode();
    // Runs the search for the text now typed (what the pause would run).
    void searchNow();
    // Jumps to the entry of the chosen row; false when none is chosen or no browser took it.
    bool jumpToChosen();

    SearchField field() const;

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyMode();
    void setOptionCaptions();
    void countHits();
    QTableWidget* visibleGrid() const;

    shell::Shared& g_;
    SearchHost& host_;
    bool full_ = true;
    QLabel* prompt_ = nullptr;
    QLineEdit* text_ = nullptr;
    QGroupBox* options_ = nullptr;
    std::array<QRadioButton*, kSearchFieldCount> option_{};
    QTableWidget* hits_ = nullptr; // DataGrid1: the found texts
    QTableWidget* goTo_ = nullptr; // DataGrid2: the go-to list
    QLabel* count_ = nullptr;
    QPushButton* jump_ = nullptr;
    QTimer* pause_ = nullptr;
    QTimer* counter_ = nullptr;
    int shown_ = 0;
    bool capped_ = false;
};

} // namespace lexo::search

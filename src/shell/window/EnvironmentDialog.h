#pragma once

#include <QDialog>

class QTableWidget;
class QTableWidgetItem;

namespace lexo::jet {
class Database;
}

namespace lexo::shell::window {

class StatusLine;

// frmEnvironment: the viewer program of each file type (table Umgebung) in a grid. A change
// is written as the cell is left; the last, empty row adds a type; Del removes the row.
class EnvironmentDialog : public QDialog {
    Q_OBJECT
public:
    // status: the frame's status line, for the hints over the grid; may be null.
    EnvironmentDialog(jet::Database& db, StatusLine* status, QWidget* parent = nullptr);

    QTableWidget* grid() const { return grid_; }
    void reload();
    void resetToDefaults();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    void writeRow(int row);
    void deleteRow(int row);
    void appendEmptyRow();
    void designColumns();
    void showHint(bool overGrid);

    jet::Database& db_;
    StatusLine* status_;
    QTableWidget* grid_;
    bool loading_ = false;
};

} // namespace lexo::shell::window

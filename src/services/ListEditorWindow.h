#pragma once

#include "ListEditorStore.h"

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace lexo::services {

// frmNewKateg: the attribute or subject-area list in a grid whose cells write through at once;
// the grid's last line takes a new row. Rows are added from the two boxes and from a text file
// of "name;abbreviation" lines. Closing with the close button refills the filter's lists.
class ListEditorWindow : public QDialog {
    Q_OBJECT

public:
    using Refill = std::function<void()>;

    ListEditorWindow(jet::Database& db, MasterList list, QWidget* parent = nullptr,
                     Refill refillFilterLists = {});

    QTableWidget* grid() const { return grid_; }
    QLineEdit* nameBox() const { return name_; }
    QLineEdit* abbreviationBox() const { return abbreviation_; }
    QLineEdit* fileBox() const { return file_; }
    QPushButton* addButton() const { return add_; }

    void addFromBoxes();    // SSCommand1
    void chooseFile();      // Command3
    void addFile();         // AddFile: the file named in Text2
    void closeWithRefill(); // Command1

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void load();
    void appendRow(const MasterListRow& row);
    void appendNewLine();
    void cellChanged(QTableWidgetItem* item);
    void nameChanged(int row, QTableWidgetItem* item);
    void abbreviationChanged(int row, QTableWidgetItem* item);
    void deleteRow(int row);
    bool askDeletion();
    void setCell(int row, int column, const QString& text);
    QString fileFailureText() const;

    MasterListStore store_;
    Refill refill_;
    QLabel* nameLabel_;
    QLineEdit* name_;
    QLineEdit* abbreviation_;
    QLineEdit* file_;
    QTableWidget* grid_;
    QPushButton* add_;
    QPushButton* import_;
    QPushButton* close_;
    QPushButton* help_;
    bool filling_ = false;
};

} // namespace lexo::services

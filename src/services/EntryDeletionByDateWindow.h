#pragma once

#include "shell/EntryDeletion.h"

#include <QDialog>

class QDateTimeEdit;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace lexo::services {

class ServicesHubSession;

// frmDeleteEntries: deletes the entries created, or last changed, within a period, after a
// preview of their terms. Only stamps that read as dates are compared; the report after the
// deletion gives the number of entries actually deleted.
class EntryDeletionByDateWindow : public QDialog {
    Q_OBJECT
public:
    explicit EntryDeletionByDateWindow(ServicesHubSession& session, QWidget* parent = nullptr);

    QDateTimeEdit* picker(int index) const { return index == 0 ? from_ : to_; }
    QRadioButton* lastChangeOption() const { return lastChange_; }
    QPushButton* previewButton() const { return preview_; }
    QPushButton* deleteButton() const { return delete_; }
    QTableWidget* grid() const { return grid_; }

    // Command4 and Command1.
    void showPreview();
    void deleteInPeriod();

private:
    void rangeChanged();
    shell::StampField stampField() const;

    ServicesHubSession& session_;
    QRadioButton* created_;
    QRadioButton* lastChange_;
    QDateTimeEdit* from_;
    QDateTimeEdit* to_;
    QLabel* fromText_;
    QLabel* toText_;
    QPushButton* preview_;
    QPushButton* delete_;
    QTableWidget* grid_;
};

} // namespace lexo::services

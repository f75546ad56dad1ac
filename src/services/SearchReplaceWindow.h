#pragma once

#include "SearchReplace.h"

#include <QDialog>

#include <vector>

class QButtonGroup;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace lexo::services {

class ServicesHubSession;

// frmReplace: a text replaced in one field across the collection; afterwards the derived
// search texts (and for the term the sort keys) are offered for a rebuild.
class SearchReplaceWindow : public QDialog {
    Q_OBJECT
public:
    explicit SearchReplaceWindow(ServicesHubSession& session, QWidget* parent = nullptr);

    QLineEdit* searchBox() const { return search_; }
    QLineEdit* replacementBox() const { return replacement_; }
    QRadioButton* option(ReplaceField field) const { return options_.at(static_cast<size_t>(field)); }
    QPushButton* startButton() const { return start_; }

    // SearchAndReplace, as the start button runs it.
    void searchAndReplace();

private:
    ReplaceField chosenField() const;
    void chooseField(ReplaceField field);
    void updateStart();
    // False when the replacement failed or was declined; the texts then stay.
    bool replace(ReplaceField field);

    ServicesHubSession& session_;
    QLineEdit* search_;
    QLineEdit* replacement_;
    std::vector<QRadioButton*> options_;
    QButtonGroup* group_;
    QPushButton* start_;
};

} // namespace lexo::services

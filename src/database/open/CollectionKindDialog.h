#pragma once

#include "OpenCollectionHost.h"

#include <QDialog>

#include <optional>

class QPushButton;

namespace lexo::shell {
struct Shared;
}

namespace lexo::database {

// frmChooseDBType: the kind of a new collection, one coloured panel per choice.
class CollectionKindDialog : public QDialog {
    Q_OBJECT
public:
    explicit CollectionKindDialog(const shell::Shared& shared, QWidget* parent = nullptr);

    // The choice, or nullopt after Cancel (or the close box).
    std::optional<KindChoice> choice() const { return choice_; }
    // The panel of a choice: 0 link collection, 1 dictionary, 2 blog.
    QPushButton* panel(int index) const;

private:
    void choose(int index);

    std::optional<KindChoice> choice_;
    QPushButton* panels_[3] = {};
};

} // namespace lexo::database

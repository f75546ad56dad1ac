#pragma once

#include "CrossReferenceStore.h"

#include <QWidget>

class QCheckBox;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace lexo::shell {
struct Shared;
}

namespace lexo::editor {

// The cross-reference tab: every entry on the left, the entry's references on the right.
class CrossReferenceTab : public QWidget {
    Q_OBJECT
public:
    CrossReferenceTab(shell::Shared& g, DerivedData& derived, QWidget* parent = nullptr);

    // Loads the candidates and the references of the entry shown with the term.
    void reload(std::int32_t entryId, const QString& term);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillReferences();
    void onAdd();
    void onRemove();

    shell::Shared& g_;
    DerivedData& derived_;
    std::int32_t entryId_ = 0;
    QString term_;
    QTableWidget* candidates_ = nullptr;
    QListWidget* references_ = nullptr;
    QCheckBox* reverse_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* remove_ = nullptr;
};

} // namespace lexo::editor

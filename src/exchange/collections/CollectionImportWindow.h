#pragma once

#include "CollectionImport.h"
#include "exchange/common/RunGuardedDialog.h"

#include <array>
#include <functional>

class QCheckBox;
class QListWidget;

namespace lexo::jet {
class Database;
}
namespace lexo::shell {
struct Shared;
}
namespace lexo::shell::window {
class StatusLine;
}

namespace lexo::exchange {

// frmWImport: the entries of another collection and the boxes that say what to bring over;
// Command3 runs the import into the open collection and closes the window.
class CollectionImportWindow : public RunGuardedDialog {
    Q_OBJECT
public:
    CollectionImportWindow(shell::Shared& g, jet::Database& source, QString sourcePath,
                           std::function<void()> refreshFilterLists, shell::window::StatusLine* status,
                           QWidget* parent = nullptr);

    CollectionImportChoice choice() const;
    QCheckBox* check(int number) const { return checks_.at(number - 1); }
    QListWidget* entries() const { return dataGrid1_; }

    // Command3: asks, copies and closes; a failure leaves the collection as it was.
    void runImport();

private:
    bool confirm(const CollectionImportChoice& choice);
    QString targetFolder() const;

    shell::Shared& g_;
    QString sourcePath_;
    std::function<void()> refreshFilterLists_;
    std::array<QCheckBox*, 9> checks_{};
    QListWidget* dataGrid1_;
};

} // namespace lexo::exchange

#pragma once

#include "GridLayout.h"
#include "ViewCatalogue.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class QPushButton;
class QTableView;

namespace lexo::shell {
struct Shared;
}
namespace lexo::shell::window {
class StatusLine;
}

namespace lexo::views {

class ViewRowModel;
struct ViewRow;
class ViewWriteBack;

// frmView: one data view of the current collection in six grids that share one row set and
// scroll together. The window keeps the view number it was opened with, so later layouts and
// write-backs stay with its own view whatever gViewNo holds meanwhile.
class DataViewWindow : public QWidget {
    Q_OBJECT
public:
    DataViewWindow(shell::Shared& shared, std::int16_t viewNo, shell::window::StatusLine* status = nullptr,
                   QWidget* parent = nullptr);
    ~DataViewWindow() override;

    std::int16_t viewNumber() const { return viewNo_; }
    ViewRowModel* model() const { return model_; }
    QTableView* grid(int index) const { return grids_[static_cast<std::size_t>(index)]; }
    // DataGridsDesign for the window's current size.
    void layoutGrids();
    // Re-reads the rows and lays the grids out again.
    void refreshRows();
    // The grids are placed by hand, so the window says the size it opens with.
    QSize sizeHint() const override { return {900, 560}; }
    QSize minimumSizeHint() const override { return {480, 300}; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void buildGrids();
    void load();
    bool writeRow(const ViewRow& row, int column);
    void applyPlacement(int index, const GridPlacement& placement);
    void alignRowAreas();
    void cancelAndClose();
    double toTwips(int pixels) const;
    int toPixels(double twips) const;

    shell::Shared& g_;
    std::int16_t viewNo_;
    shell::window::StatusLine* status_;
    const ViewDefinition* view_ = nullptr;
    ViewRowModel* model_ = nullptr;
    std::unique_ptr<ViewWriteBack> writeBack_;
    std::array<QTableView*, kGridCount> grids_{};
    QPushButton* cancel_ = nullptr; // Command1
    QPushButton* help_ = nullptr;   // Command2
};

} // namespace lexo::views

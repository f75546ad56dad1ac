#pragma once

#include "ImportPreview.h"

#include "shell/TextList.h"

#include <QAbstractTableModel>

#include <memory>

namespace lexo::exchange {

// DataGrid2: the first rows of the foreign table as the run would store them, under the
// wizard's current column choices; the vertical header gives each row's place in the source.
class TargetPreviewModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int PreviewRows = 100;

    // labels: gLabelTxt, for the column headings.
    TargetPreviewModel(std::shared_ptr<const ForeignTable> source, shell::TextList labels,
                       QObject* parent = nullptr);

    // Shows the rows again for changed column choices or option.
    void show(const ImportRunSettings& settings);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::shared_ptr<const ForeignTable> source_;
    shell::TextList labels_;
    CollectionKind kind_ = CollectionKind::Dictionary;
    ImportPreview preview_;
};

} // namespace lexo::exchange

#include "TabSupport.h"
#include "shell/TextPositions.h"

#include "shell/LogError.h"
#include "shell/Shared.h"

#include "jet/JetError.h"

#include <QTableWidget>

namespace lexo::editor {

void logWindowError(const std::exception& error, const QString& windowName) {
    if (const auto* jet = dynamic_cast<const jet::JetError*>(&error))
        shell::LogError(*jet, windowName);
    else
        shell::LogError(error, windowName);
}

std::int32_t dialogMessage(const shell::Shared& g, int dialogText, shell::MsgIcon icon, QWidget* parent) {
    return shell::showMessage(g.gDialogTxt[dialogText], shell::MsgButtons::Ok, icon,
                              g.gLabelTxt[shell::LabelTxt::ProgramName], parent);
}

void highlightLinkUnderPointer(QTableWidget* grid, int linkColumn) {
    grid->setMouseTracking(true);
    QObject::connect(grid, &QTableWidget::cellEntered, grid, [grid, linkColumn](int row, int column) {
        for (int r = 0; r < grid->rowCount(); ++r) {
            QTableWidgetItem* item = grid->item(r, linkColumn);
            if (!item)
                continue;
            QFont font = item->font();
            font.setBold(r == row && column == linkColumn);
            item->setFont(font);
        }
        grid->viewport()->setCursor(column == linkColumn ? Qt::WhatsThisCursor : Qt::ArrowCursor);
    });
}

} // namespace lexo::editor

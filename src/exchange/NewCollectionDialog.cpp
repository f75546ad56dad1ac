#include "NewCollectionDialog.h"

#include "shell/Shared.h"

#include <QFileDialog>
#include <QFileInfo>

namespace lexo::exchange {

QString askNewCollectionPath(const shell::Shared& g, QWidget* parent) {
    QString target = QFileDialog::getSaveFileName(parent, g.gLabelTxt[3], g.gAppDataPath,
                                                  QStringLiteral("Lexomant (*.lxd *.LXD)"));
    if (!target.isEmpty() && !QFileInfo(target).fileName().contains(QLatin1Char('.')))
        target += QStringLiteral(".LXD");
    return target;
}

} // namespace lexo::exchange

#include "NewCollectionDialog.h"
#include "exchange/common/ImportTexts.h"

#include "exchange/common/CollectionFiles.h"

#include "shell/Shared.h"

#include <QFileDialog>
#include <QFileInfo>

namespace lexo::exchange {

QString askNewCollectionPath(const shell::Shared& g, QWidget* parent, const QString& source) {
    QString target = QFileDialog::getSaveFileName(parent, g.gLabelTxt[LabelTxt::SaveCollection],
                                                  g.gAppDataPath, QStringLiteral("Lexomant (*.lxd *.LXD)"));
    if (!target.isEmpty() && !QFileInfo(target).fileName().contains(QLatin1Char('.')))
        target += QStringLiteral(".LXD");
    return isSameFile(source, target) ? QString() : target;
}

} // namespace lexo::exchange

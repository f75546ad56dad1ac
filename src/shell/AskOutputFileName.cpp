#include "AskOutputFileName.h"

#include "Shared.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

namespace lexo::shell {

QString outputFileFilter(const QString& extension) {
    return extension + QStringLiteral("s (*.") + extension + QLatin1Char(')');
}

QString withOutputExtension(const QString& fileName, std::int16_t outputMode) {
    if (fileName.isEmpty() || QFileInfo(fileName).fileName().contains(QLatin1Char('.')))
        return fileName;
    switch (outputMode) {
    case OutputMode::Xml:
        return fileName + QStringLiteral(".xml");
    case OutputMode::Html:
        return fileName + QStringLiteral(".htm");
    case OutputMode::DelimitedText:
        return fileName + QStringLiteral(".std");
    default:
        return fileName;
    }
}

void AskOutputFileName(QString& fileName, const QString& title, const QString& extension) {
    Shared& g = shared();
    g.gFileDialogError = 0;
    QFileDialog dialog(QApplication::activeWindow(), title, g.gAppDataPath, outputFileFilter(extension));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(extension);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    if (!fileName.isEmpty())
        dialog.selectFile(fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        g.gFileDialogError = FileDialogCancelled;
        return;
    }
    fileName = withOutputExtension(dialog.selectedFiles().constFirst(), g.gOutputMode);
}

} // namespace lexo::shell

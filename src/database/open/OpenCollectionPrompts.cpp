#include "OpenCollectionPrompts.h"

#include "CollectionKindDialog.h"
#include "NewCollectionSettingsDialog.h"
#include "OpenTexts.h"

#include "shell/LogError.h"
#include "shell/Shared.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>

namespace lexo::database {

namespace L = texts::Label;

OpenCollectionPrompts::OpenCollectionPrompts(shell::Shared& shared, QWidget* parent, StatusSink status)
    : g_(shared), parent_(parent), status_(std::move(status)) {}

OpenCollectionPrompts::~OpenCollectionPrompts() {
    setBusy(false);
}

std::int32_t OpenCollectionPrompts::message(const QString& text, shell::MsgButtons buttons,
                                            shell::MsgIcon icon, const QString& title) {
    return shell::showMessage(text, buttons, icon, title, parent_);
}

void OpenCollectionPrompts::logError(int number, const QString& text, const QString& source) {
    shell::LogError(number, text, source);
}

void OpenCollectionPrompts::logError(const jet::JetError& error, const QString& source) {
    shell::LogError(error, source);
}

QString OpenCollectionPrompts::fileFilter() const {
    const QString filter = g_.gLabelTxt[L::FileFilter];
    return filter.isEmpty() ? QStringLiteral("*.LXD *.lxd") : filter;
}

FileChoice OpenCollectionPrompts::chooseFileToOpen(const QString& folder) {
    // The platform dialog has no read-only box; Qt's own dialog gets one.
    QFileDialog dialog(parent_, g_.gLabelTxt[L::OpenTitle], folder, fileFilter());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setDefaultSuffix(QStringLiteral("LXD"));
    auto* readOnly = new QCheckBox(g_.gLabelTxt[L::OpenReadOnly], &dialog);
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(readOnly, grid->rowCount(), 0, 1, -1);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return {dialog.selectedFiles().constFirst(), readOnly->isChecked()};
}

QString OpenCollectionPrompts::chooseNewFile(const QString& folder) {
    QFileDialog dialog(parent_, g_.gLabelTxt[L::SaveAsTitle], folder, fileFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("LXD"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

std::optional<KindChoice> OpenCollectionPrompts::chooseKind() {
    CollectionKindDialog dialog(g_, parent_);
    dialog.exec();
    return dialog.choice();
}

void OpenCollectionPrompts::editNewCollectionSettings(const std::function<bool()>& discard) {
    NewCollectionSettingsDialog dialog(g_, *this, discard, parent_);
    dialog.exec();
}

void OpenCollectionPrompts::setStatusText(const QString& text, StatusSuffix suffix) {
    if (status_)
        status_(text, suffix);
}

void OpenCollectionPrompts::setBusy(bool busy) {
    if (busy == busy_)
        return;
    busy_ = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void OpenCollectionPrompts::yield() {
    QCoreApplication::processEvents();
}

} // namespace lexo::database

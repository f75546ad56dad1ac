#include "SoundInfoDialog.h"
#include "EditorTexts.h"

#include "SoundDeviceInfo.h"
#include "TabSupport.h"

#include "shell/CenterForm.h"
#include "shell/Shared.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace lexo::editor {

namespace {

// The audio layer reports no such value; the interface-text lists hold no text for it.
QString notAvailableText(const shell::Shared& g) {
    return g.gUILanguage == shell::UILanguage::German ? QStringLiteral("nicht verfügbar")
                                                      : QStringLiteral("not available");
}

} // namespace

SoundInfoDialog::SoundInfoDialog(shell::Shared& g, QWidget* parent) : QDialog(parent), g_(g) {
    setObjectName(QStringLiteral("frmSoundInfo"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("InfoList"));
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    layout->addWidget(list_);
    auto* close = new QPushButton(this);
    close->setObjectName(QStringLiteral("Command1"));
    layout->addWidget(close);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    resize(420, 460);
}

void SoundInfoDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    shell::CenterForm(*this);
    setWindowTitle(g_.gLabelTxt[shell::LabelTxt::ProgramName] + g_.gLabelTxt[EditorLabel::SoundDevice]);
    findChild<QPushButton*>(QStringLiteral("Command1"))->setText(g_.gLabelTxt[shell::LabelTxt::Close]);
    try {
        list_->addItems(soundDeviceLines(querySoundDevice(), g_.gLabelTxt, notAvailableText(g_)));
    } catch (const std::exception& e) {
        logWindowError(e, objectName());
    }
}

} // namespace lexo::editor

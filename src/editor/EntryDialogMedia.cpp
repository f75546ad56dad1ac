// The entry dialog's picture, link, cross-reference and attachment tabs and its sound frame.
#include "EntryDialog.h"

#include "AttachmentTab.h"
#include "CrossReferenceTab.h"
#include "PictureTab.h"
#include "QtSoundDevice.h"
#include "SoundPanel.h"
#include "SystemScanner.h"
#include "UrlTab.h"

#include "shell/Shared.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLayout>
#include <QTabWidget>

namespace lexo::editor {

void EntryDialog::buildMediaTabs() {
    pictureTab_ = new PictureTab(g_, makeSystemScanner(), tabs_->widget(6));
    static_cast<QBoxLayout*>(tabs_->widget(6)->layout())->addWidget(pictureTab_, 1);
    urlTab_ = new UrlTab(g_, derived_, tabs_->widget(7));
    static_cast<QBoxLayout*>(tabs_->widget(7)->layout())->addWidget(urlTab_, 1);
    crossReferenceTab_ = new CrossReferenceTab(g_, derived_, tabs_->widget(8));
    static_cast<QBoxLayout*>(tabs_->widget(8)->layout())->addWidget(crossReferenceTab_, 1);
    attachmentTab_ = new AttachmentTab(g_, tabs_->widget(9));
    static_cast<QBoxLayout*>(tabs_->widget(9)->layout())->addWidget(attachmentTab_, 1);
    // Without a sound output the frame is not shown, so none of its commands can be reached.
    soundPanel_ = new SoundPanel(g_, std::make_unique<QtSoundDevice>(), tabs_->widget(0));
    soundPanel_->setStatusSink([this](const QString& text) { setStatus(text); });
    soundPanel_->setKlangSink([this](const QString& klang) { editor_.record().Klang = klang; });
    soundPanel_->setVisible(g_.gSoundDevice);
    tabs_->widget(0)->layout()->addWidget(soundPanel_);
}

void EntryDialog::reloadMediaTab(int tab) {
    const STWOERTERBUCH& r = editor_.record();
    switch (tab) {
    case 0:
        soundPanel_->setVisible(g_.gSoundDevice);
        soundPanel_->reload(g_.gWortID, r.Klang);
        break;
    case 6:
        pictureTab_->reload(g_.gWortID);
        break;
    case 7:
        urlTab_->reload(g_.gWortID);
        break;
    case 8:
        crossReferenceTab_->reload(g_.gWortID, r.Begriff);
        break;
    case 9:
        attachmentTab_->reload(g_.gWortID);
        break;
    default:
        break;
    }
}

} // namespace lexo::editor

#include "PictureTab.h"

#include "EditorTexts.h"
#include "Scanner.h"
#include "TabSupport.h"

#include "shell/LogError.h"
#include "shell/Shared.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QVBoxLayout>

namespace lexo::editor {

namespace {

const QString kWindow = QStringLiteral("frmEintrag");

} // namespace

PictureTab::PictureTab(shell::Shared& g, std::unique_ptr<Scanner> scanner, QWidget* parent)
    : QWidget(parent), g_(g), scanner_(std::move(scanner)) {
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    auto* load = new QPushButton(g_.gLabelTxt[EditorLabel::LoadFromFile], this);
    load->setObjectName(QStringLiteral("Command4"));
    scan_ = new QPushButton(g_.gLabelTxt[EditorLabel::ScanPicture], this);
    scan_->setObjectName(QStringLiteral("SSCommand11_0"));
    scan_->setToolTip(g_.gLabelTxt[EditorLabel::ScanPicture]);
    // Without a scanner back end in this build the scan command stays off.
    scan_->setEnabled(scanner_ && scanner_->isAvailable());
    delete_ = new QPushButton(g_.gLabelTxt[EditorLabel::DeletePicture], this);
    delete_->setObjectName(QStringLiteral("SSCommand11_1"));
    delete_->setToolTip(g_.gLabelTxt[EditorLabel::DeletePicture]);
    auto* paste = new QPushButton(g_.gLabelTxt[EditorLabel::PastePicture], this);
    paste->setObjectName(QStringLiteral("SSCommand14"));
    zoom_ = new QSlider(Qt::Horizontal, this);
    zoom_->setObjectName(QStringLiteral("Slider2"));
    zoom_->setRange(1, 30);
    zoom_->setSingleStep(1);
    zoom_->setPageStep(3);
    zoom_->setValue(10);
    zoom_->setToolTip(QStringLiteral("Zoom In/Out"));
    for (QWidget* w :
         {static_cast<QWidget*>(load), static_cast<QWidget*>(scan_), static_cast<QWidget*>(delete_),
          static_cast<QWidget*>(paste), static_cast<QWidget*>(zoom_)})
        buttons->addWidget(w);
    layout->addLayout(buttons);
    auto* area = new QScrollArea(this);
    picture_ = new QLabel(area);
    picture_->setObjectName(QStringLiteral("Picture1"));
    picture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    area->setWidget(picture_);
    area->setWidgetResizable(true);
    layout->addWidget(area, 1);

    connect(load, &QPushButton::clicked, this, &PictureTab::onLoad);
    connect(scan_, &QPushButton::clicked, this, &PictureTab::onScan);
    connect(paste, &QPushButton::clicked, this, &PictureTab::onPaste);
    connect(delete_, &QPushButton::clicked, this, &PictureTab::onDelete);
    connect(zoom_, &QSlider::valueChanged, this, &PictureTab::onZoom);
}

PictureTab::~PictureTab() = default;

PictureStore PictureTab::store() const {
    return PictureStore(*g_.gDB, g_.gDBPath);
}

void PictureTab::reload(std::int32_t entryId) {
    entryId_ = entryId;
    image_ = QImage();
    try {
        const PictureShow shown = store().show(entryId);
        image_ = shown.image;
        delete_->setEnabled(shown.state == PictureShowState::Shown ||
                            shown.state == PictureShowState::Unreadable);
        // The old picture loader's error numbers: 53 file not found, 481 invalid picture.
        if (shown.state == PictureShowState::Missing)
            shell::LogError(53, QStringLiteral("File not found"), kWindow);
        else if (shown.state == PictureShowState::Unreadable)
            shell::LogError(481, QStringLiteral("Invalid picture: ") + store().bildOf(entryId), kWindow);
    } catch (const std::exception& e) {
        logWindowError(e, kWindow);
    }
    zoom_->blockSignals(true);
    zoom_->setValue(10);
    zoom_->blockSignals(false);
    showImage();
}

void PictureTab::showImage() {
    if (image_.isNull()) {
        picture_->clear();
        return;
    }
    picture_->setPixmap(QPixmap::fromImage(image_.scaled(zoomedPictureSize(image_.size(), zoom_->value()),
                                                         Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void PictureTab::onLoad() {
    QFileDialog dialog(this);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(
        QStringLiteral("Bilder (*.bmp *.jpg *.wmf *.gif *.pcx *.dcx *.pcd *.fpx *.psd *.png *.tga "
                       "*.eps *.wpg)"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    try {
        if (store().load(entryId_, dialog.selectedFiles().first()) == PictureChange::NotAPicture) {
            dialogMessage(g_, EditorDialog::NotAPicture, shell::MsgIcon::Exclamation, this);
            return;
        }
        reload(entryId_);
    } catch (const std::exception& e) {
        logWindowError(e, kWindow);
    }
}

void PictureTab::onScan() {
    if (!scanner_)
        return;
    try {
        if (store().scan(entryId_, *scanner_) == PictureChange::NotWritten)
            shell::showMessage(QStringLiteral("SaveFile Error"), shell::MsgButtons::Ok, shell::MsgIcon::None,
                               QStringLiteral("SaveFile Error"), this);
        reload(entryId_);
    } catch (const std::exception& e) {
        logWindowError(e, kWindow);
    }
}

void PictureTab::onPaste() {
    try {
        const QImage pasted = QApplication::clipboard()->image();
        if (store().paste(entryId_, pasted) == PictureChange::NoPicture) {
            dialogMessage(g_, 165, shell::MsgIcon::Exclamation, this);
            return;
        }
        reload(entryId_);
    } catch (const std::exception& e) {
        logWindowError(e, kWindow);
    }
}

void PictureTab::onDelete() {
    try {
        store().remove(entryId_);
        image_ = QImage();
        showImage();
    } catch (const std::exception& e) {
        logWindowError(e, kWindow);
    }
}

void PictureTab::onZoom(int) {
    showImage();
}

} // namespace lexo::editor

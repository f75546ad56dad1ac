#include "FullPictureWindow.h"
#include "shell/TextPositions.h"

#include "EditorTexts.h"
#include "FullPictureFit.h"
#include "MediaFolder.h"
#include "TabSupport.h"

#include "files/FolderFile.h"
#include "picture/PictureFile.h"
#include "shell/Shared.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>

namespace lexo::editor {

namespace {

const QString kWindow = QStringLiteral("frmVollBild");

} // namespace

FullPictureWindow::FullPictureWindow(shell::Shared& g, QWidget* parent) : QDialog(parent), g_(g) {
    setObjectName(kWindow);
    setModal(true);
    setStyleSheet(QStringLiteral("QDialog { background: black; }"));
    view_ = new QLabel(this);
    view_->setObjectName(QStringLiteral("Image1"));
    view_->setScaledContents(true);
    view_->hide();
    resize(1000, 750);
}

void FullPictureWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    showCurrent();
}

void FullPictureWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    place();
}

void FullPictureWindow::showCurrent() {
    view_->hide();
    image_ = QImage();
    try {
        jet::Recordset& rs = g_.gWordRS;
        if (!rs.isOpen() || rs.bof() || rs.eof())
            return;
        const QVariant bild = rs.value(QStringLiteral("Bild"));
        if (bild.isNull() || bild.toString().isEmpty()) {
            dialogMessage(g_, 177, shell::MsgIcon::Exclamation, this);
            return;
        }
        const auto path = mediaFilePath(mediaFolderOf(g_.gDBPath), bild.toString());
        std::optional<files::FolderFile> file =
            path ? files::FolderFile::open(mediaFolderOf(g_.gDBPath), bild.toString()) : std::nullopt;
        image_ = file ? picture::readPicture(*file) : QImage();
        if (image_.isNull()) {
            shell::showMessage(g_.gDialogTxt[EditorDialog::NotAPicture] + QLatin1Char('\n') + bild.toString(),
                               shell::MsgButtons::Ok, shell::MsgIcon::Exclamation,
                               g_.gLabelTxt[shell::LabelTxt::ProgramName], this);
            return;
        }
        place();
    } catch (const std::exception& e) {
        logWindowError(e, kWindow);
    }
}

void FullPictureWindow::place() {
    if (image_.isNull())
        return;
    const QRectF at = fitFullPicture(QSizeF(size()), QSizeF(image_.size()));
    view_->setPixmap(QPixmap::fromImage(image_));
    view_->setGeometry(at.toRect());
    view_->show();
}

void FullPictureWindow::keyPressEvent(QKeyEvent* event) {
    try {
        jet::Recordset& rs = g_.gWordRS;
        switch (fullPictureKey(event->key())) {
        case FullPictureKey::Close:
            accept();
            return;
        case FullPictureKey::Next:
            if (rs.isOpen() && !rs.eof()) {
                rs.moveNext();
                if (!rs.eof())
                    showCurrent();
            }
            return;
        case FullPictureKey::Previous:
            if (rs.isOpen() && !rs.bof()) {
                rs.movePrevious();
                if (!rs.bof())
                    showCurrent();
            }
            return;
        case FullPictureKey::First:
            if (rs.isOpen() && !rs.bof()) {
                rs.moveFirst();
                if (!rs.bof())
                    showCurrent();
            }
            return;
        case FullPictureKey::Last:
            if (rs.isOpen() && !rs.eof()) {
                rs.moveLast();
                if (!rs.eof())
                    showCurrent();
            }
            return;
        case FullPictureKey::TurnLeft:
        case FullPictureKey::TurnRight:
            if (!image_.isNull()) {
                image_ = turnQuarter(image_, fullPictureKey(event->key()) == FullPictureKey::TurnLeft
                                                 ? QuarterTurn::Left
                                                 : QuarterTurn::Right);
                place();
            }
            return;
        case FullPictureKey::None:
            QDialog::keyPressEvent(event);
            return;
        }
    } catch (const std::exception& e) {
        logWindowError(e, kWindow);
    }
}

} // namespace lexo::editor

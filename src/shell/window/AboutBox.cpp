#include "AboutBox.h"

#include "LogoPicture.h"

#include "shell/CenterForm.h"

#include <QKeyEvent>
#include <QLabel>

namespace lexo::shell::window {

AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent), image1_(new QLabel(this)), label6_(new QLabel(this)), label5_(new QLabel(this)) {
    setObjectName(QStringLiteral("frmAbout"));
    setModal(true);
    setWindowFlag(Qt::FramelessWindowHint);
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setPixmap(aboutPicture());
    image1_->setGeometry(QRect(QPoint(0, 0), AboutPictureSize));
    setFixedSize(AboutPictureSize);

    label6_->setObjectName(QStringLiteral("Label6"));
    label6_->setText(QString::fromLatin1(ProductName));
    QFont garamond(QStringLiteral("Garamond"));
    garamond.setPixelSize(48);
    label6_->setFont(garamond);
    label6_->setStyleSheet(QStringLiteral("color: teal; background: transparent;"));
    label6_->adjustSize();
    label6_->move(240, 140);

    label5_->setObjectName(QStringLiteral("Label5"));
    label5_->setText(QString::fromLatin1(VersionText));
    label5_->setStyleSheet(QStringLiteral("color: blue; background: transparent;"));
    label5_->adjustSize();
    // At the right edge of the picture, a little below its top (150 and 50 twips).
    label5_->move(image1_->width() - (label5_->width() + 10), image1_->y() + 3);
}

void AboutBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CenterForm(*this);
}

void AboutBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        reject();
    else
        event->ignore();
}

void AboutBox::mousePressEvent(QMouseEvent* event) {
    if (image1_->geometry().contains(event->position().toPoint()))
        reject();
}

} // namespace lexo::shell::window

#include "SplashWindow.h"

#include "CenterForm.h"
#include "LogError.h"
#include "Messages.h"
#include "StartupSequence.h"

#include <QLabel>

namespace lexo::shell {

namespace {

constexpr int PictureWidth = 573;
constexpr int PictureHeight = 313;
constexpr int TimerInterval = 1000;

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QString& style) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setStyleSheet(style);
    label->adjustSize();
    return label;
}

} // namespace

SplashWindow::SplashWindow(StartupSequence& startup, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), startup_(startup) {
    setObjectName(QStringLiteral("frmStart"));
    image1_ = new QLabel(this);
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setFixedSize(PictureWidth, PictureHeight);
    image1_->setStyleSheet(QStringLiteral("background-color: rgb(38, 52, 74);"));
    label6_ = makeLabel(this, "Label6", QStringLiteral("Lexomant"),
                        QStringLiteral("color: white; font-size: 36pt; font-weight: bold;"));
    label5_ = makeLabel(this, "Label5", QStringLiteral(" Vs. 2023.01"), QStringLiteral("color: white;"));
    label7_ = makeLabel(this, "Label7", QStringLiteral("Wörterbücher, Glossare und Linksammlungen"),
                        QStringLiteral("color: rgb(114, 196, 121); font-size: 12pt;"));
    label3_ = makeLabel(this, "Label3", QStringLiteral("© 2023 Lexomant"), QStringLiteral("color: white;"));
    setFixedSize(image1_->size());
    placeLabels();

    timer1_.setSingleShot(true);
    timer1_.setInterval(TimerInterval);
    connect(&timer1_, &QTimer::timeout, this, [this] {
        try {
            emit timerElapsed();
        } catch (const std::exception& e) {
            LogError(e, QStringLiteral("frmStart"));
        }
    });
}

void SplashWindow::placeLabels() {
    constexpr int margin = 10;
    label6_->move(margin * 3, PictureHeight / 3);
    label7_->move(margin * 3, label6_->y() + label6_->height() + margin);
    label5_->move(PictureWidth - (label5_->width() + margin), margin / 2);
    label3_->move(PictureWidth - (label3_->width() + margin),
                  PictureHeight - (label3_->height() + margin / 2));
}

void SplashWindow::start() {
    CenterForm(*this);
    show();
    for (const StartupProblem& p : startup_.splashLoad())
        showMessage(errorMessageText(p.number, p.text), MsgButtons::Ok, MsgIcon::Exclamation, {}, this);
    timer1_.start();
}

} // namespace lexo::shell

#include "ProgressWindow.h"

#include "LogoPicture.h"

#include "shell/CenterForm.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace lexo::shell::window {

namespace {

QProgressBar* makeBar(QWidget* parent, const char* name) {
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(false);
    SetBarColor(bar);
    return bar;
}

} // namespace

void SetBarColor(QProgressBar* bar, const QColor& color) {
    bar->setStyleSheet(QStringLiteral("QProgressBar { border: 1px solid #7a7a7a; background: white; }"
                                      "QProgressBar::chunk { background-color: %1; }")
                           .arg(color.name()));
}

ProgressWindow::ProgressWindow(ProgressKind kind, QWidget* parent)
    : QDialog(parent), label1_(new QLabel(this)), label2_(new QLabel(this)), bar2_(nullptr),
      timer_(new QTimer(this)) {
    setObjectName(kind == ProgressKind::DrivenBar ? QStringLiteral("frmProgress")
                                                  : QStringLiteral("frmProgress2"));
    setModal(false);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    label1_->setObjectName(QStringLiteral("Label1"));
    label2_->setObjectName(QStringLiteral("Label2"));
    auto* layout = new QVBoxLayout(this);
    if (kind == ProgressKind::AnimationOnly) {
        auto* image = new QLabel(this);
        image->setObjectName(QStringLiteral("Image2"));
        image->setPixmap(logoPicture(QSize(172, 71)));
        layout->addWidget(image, 0, Qt::AlignHCenter);
    }
    layout->addWidget(label1_);
    layout->addWidget(label2_);
    if (kind == ProgressKind::DrivenBar) {
        bar1_ = makeBar(this, "ProgressBar1");
        layout->addWidget(bar1_);
    }
    bar2_ = makeBar(this, "ProgressBar2");
    layout->addWidget(bar2_);
    setMinimumWidth(360);
    timer_->setInterval(ProgressAnimation::IntervalMs);
    connect(timer_, &QTimer::timeout, this, &ProgressWindow::advance);
    timer_->start();
}

void ProgressWindow::setActivity(const QString& text) {
    label1_->setText(text);
    label1_->repaint();
}

void ProgressWindow::setPercent(double percent) {
    if (bar1_)
        bar1_->setValue(static_cast<int>(percent));
    label2_->setText(progressPercentText(percent));
}

void ProgressWindow::yield() {
    QCoreApplication::processEvents();
}

bool ProgressPace::due(double percent) {
    const int whole = static_cast<int>(percent);
    if (whole == shown_ && since_.isValid() && since_.elapsed() < kYieldMs)
        return false;
    shown_ = whole;
    since_.start();
    return true;
}

void ProgressWindow::advance() {
    bar2_->setValue(animation_.tick());
}

void ProgressWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    animation_.restart();
    bar2_->setValue(0);
    CenterForm(*this);
    repaint();
}

} // namespace lexo::shell::window

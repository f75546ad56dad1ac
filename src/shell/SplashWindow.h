#pragma once

#include <QTimer>
#include <QWidget>

class QLabel;

namespace lexo::shell {

class StartupSequence;

// frmStart: the splash picture with the product name, version, tagline and copyright, shown
// while the start-up set-up runs; one second later it hands over to the main window.
class SplashWindow : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(StartupSequence& startup, QWidget* parent = nullptr);

    // Shows the window, runs the set-up, shows its faults and starts the one-second timer.
    void start();

signals:
    // The timer has run out: the main window is to be shown and the splash closed.
    void timerElapsed();

private:
    void placeLabels();

    StartupSequence& startup_;
    QLabel* image1_;
    QLabel* label3_;
    QLabel* label5_;
    QLabel* label6_;
    QLabel* label7_;
    QTimer timer1_;
};

} // namespace lexo::shell

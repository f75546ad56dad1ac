#pragma once

#include "ProgressAnimation.h"

#include <QDialog>
#include <QElapsedTimer>

class QLabel;
class QProgressBar;
class QTimer;

namespace lexo::shell::window {

// frmProgress has a bar the caller drives beside the self-moving one; frmProgress2 only the
// self-moving bar and a picture.
enum class ProgressKind { DrivenBar, AnimationOnly };

// Modeless progress for long work that stays on the interface thread. The indeterminate bar
// only animates when the caller processes events between steps.
class ProgressWindow : public QDialog {
    Q_OBJECT
public:
    explicit ProgressWindow(ProgressKind kind, QWidget* parent = nullptr);

    // Label1: the activity text, painted at once.
    void setActivity(const QString& text);
    // The driven bar and Label2 (frmProgress only).
    void setPercent(double percent);
    // Yields to the event loop so that the window paints and its bar moves.
    static void yield();

    QProgressBar* drivenBar() const { return bar1_; }
    QProgressBar* animatedBar() const { return bar2_; }
    QLabel* percentLabel() const { return label2_; }
    const ProgressAnimation& animation() const { return animation_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void advance();

    QLabel* label1_;
    QLabel* label2_;
    QProgressBar* bar1_ = nullptr;
    QProgressBar* bar2_;
    QTimer* timer_;
    ProgressAnimation animation_;
};

// Whether a run of many small steps shows its progress now: when the whole per cent changes, and
// at least every 40 ms so that the windows repaint and stay usable, instead of at every step.
class ProgressPace {
public:
    bool due(double percent);

private:
    static constexpr qint64 kYieldMs = 40;
    int shown_ = -1;
    QElapsedTimer since_;
};

// SetBarColor: the colour of a progress bar's chunk, through its style sheet.
void SetBarColor(QProgressBar* bar, const QColor& color = ProgressBarColor);

} // namespace lexo::shell::window

#pragma once

#include <QDialog>

class QLabel;

namespace lexo::shell::window {

// frmAbout: the about picture with the product name and the version; Esc or a click closes it.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);

    static constexpr const char* ProductName = "Lexomant";
    static constexpr const char* VersionText = "Vs. 2023.01";

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QLabel* image1_;
    QLabel* label6_;
    QLabel* label5_;
};

} // namespace lexo::shell::window

#pragma once

#include <QDialog>
#include <QImage>

class QLabel;

namespace lexo::shell {
struct Shared;
}

namespace lexo::editor {

// frmVollBild: the picture of the word browser's current row (gWordRS) large; the keys page
// through gWordRS and turn the picture by quarters. The recordset stays where the user paged to.
class FullPictureWindow : public QDialog {
    Q_OBJECT
public:
    explicit FullPictureWindow(shell::Shared& g, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showCurrent();
    void place();

    shell::Shared& g_;
    QImage image_;
    QLabel* view_ = nullptr;
};

} // namespace lexo::editor

#pragma once

#include <QDialog>

class QListWidget;

namespace lexo::shell {
struct Shared;
}

namespace lexo::editor {

// frmSoundInfo: what the first sound output can do, as a list that only displays.
class SoundInfoDialog : public QDialog {
    Q_OBJECT
public:
    explicit SoundInfoDialog(shell::Shared& g, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    shell::Shared& g_;
    QListWidget* list_ = nullptr;
};

} // namespace lexo::editor

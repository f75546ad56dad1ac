#pragma once

#include "PictureStore.h"

#include <QWidget>

#include <memory>

class QLabel;
class QPushButton;
class QSlider;

namespace lexo::shell {
struct Shared;
}

namespace lexo::editor {

class Scanner;

// The picture tab: load, scan, paste, delete, show and zoom the entry's picture.
class PictureTab : public QWidget {
    Q_OBJECT
public:
    PictureTab(shell::Shared& g, std::unique_ptr<Scanner> scanner, QWidget* parent = nullptr);
    ~PictureTab() override;

    // Shows the entry's picture at its natural size.
    void reload(std::int32_t entryId);

private:
    PictureStore store() const;
    void onLoad();
    void onScan();
    void onPaste();
    void onDelete();
    void onZoom(int value);
    void showImage();

    shell::Shared& g_;
    std::unique_ptr<Scanner> scanner_;
    std::int32_t entryId_ = 0;
    QImage image_;
    QLabel* picture_ = nullptr;
    QSlider* zoom_ = nullptr;
    QPushButton* scan_ = nullptr;
    QPushButton* delete_ = nullptr;
};

} // namespace lexo::editor

#pragma once

#include <QScrollArea>

namespace lexo::shell::window {

// clsScroll: the word browser's content (frmWoerterPic4) in a fixed 600 x 400 virtual area,
// with scroll bars only where the client area is smaller, line step 10 and page step 30.
class VirtualScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit VirtualScrollArea(QWidget* parent = nullptr);

    QWidget* content() const { return widget(); }
    // Both bars from the current client size (RefreshScrollBars).
    void refreshScrollBars();

    static constexpr int SmallChange = 10;
    static constexpr int LargeChange = 30;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace lexo::shell::window

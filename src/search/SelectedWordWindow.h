#pragma once

#include <QWidget>

#include <array>

class QTableWidget;
class QPushButton;

namespace lexo::shell {
struct Shared;
}

namespace lexo::search {

class SearchHost;

// frmSearchSelectedWord: the entries whose term, remark or search text holds the word the user
// chose in the word browser (gBegriff; gMarkText in the caption). A chosen hit is jumped to.
class SelectedWordWindow : public QWidget {
    Q_OBJECT
public:
    SelectedWordWindow(shell::Shared& g, SearchHost& host, QWidget* parent = nullptr);

    // Whether any list holds a hit; without one the window tells the user and closes when shown.
    bool hasHits() const { return hasHits_; }
    bool jumpToChosen();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void load();
    void tellNoHit();

    shell::Shared& g_;
    SearchHost& host_;
    QString word_;
    std::array<QTableWidget*, 3> lists_{};
    QPushButton* jump_ = nullptr;
    bool hasHits_ = false;
    bool told_ = false;
};

} // namespace lexo::search

#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QTableWidget;
class QWidget;

namespace lexo::browser {

// What the status line says while the pointer is over a control of the word browser.
enum class HoverHint {
    Clear,           // the default status text
    CrossReferences, // how to follow a cross-reference
    LookUp,          // how to look up a word of the control
};

// The word browser's status hints and its link hover. A hinted control sets its text when the
// pointer enters it and clears it again when the pointer leaves; a link cell under the pointer
// is bold and current, so that a click opens it.
class WordBrowserHints : public QObject {
public:
    using StatusText = std::function<void(const QString&)>;
    using HintText = std::function<QString(HoverHint)>;
    using Condition = std::function<bool()>;

    WordBrowserHints(StatusText setStatus, HintText text, std::function<void()> hintShown,
                     QObject* parent = nullptr);

    // active, when given, must hold for the hint to show; otherwise the pointer changes nothing.
    void watch(QWidget* control, HoverHint hint, Condition active = {});
    // Over the link column the cell turns bold and the pointer shows it can be opened.
    void watchLinkGrid(QTableWidget* grid, int linkColumn, Condition hasLinks);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Watched {
        QObject* control;
        HoverHint hint;
        Condition active;
    };
    struct LinkGrid {
        QTableWidget* grid;
        int column;
        Condition hasLinks;
    };

    void show(HoverHint hint);
    bool hoverLink(QObject* watched, QEvent* event);

    StatusText setStatus_;
    HintText text_;
    std::function<void()> hintShown_;
    std::vector<Watched> watched_;
    std::vector<LinkGrid> linkGrids_;
};

// The interface texts of the hints.
namespace HintLabel {
inline constexpr int CrossReferences = 702;
inline constexpr int LookUp = 496;
inline constexpr int SoundButton = 42;
} // namespace HintLabel

} // namespace lexo::browser

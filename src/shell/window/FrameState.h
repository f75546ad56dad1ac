#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <map>

namespace lexo::shell::window {

// Controls of the frame whose visibility the rules set.
enum class FrameControl {
    NewWindowButton, // SSCommand1
    ToolbarFrame,    // Frame1
    TopBar,          // Picture1
    Description,     // Label4
    SourceLanguage,  // Label2
    TargetLanguage,  // Label3
    SourceFlag,      // Image1
    TargetFlag,      // Image3
};

inline constexpr int ToolbarButtonCount = 16;

// What the active word browser has selected, for its entry commands.
enum class EntrySelection { None, MainEntry, SubEntry };

// The visible and enabled state of every menu item and the visibility of the toolbar and header
// controls, with the rules that change them together. No widgets: the window mirrors it.
class FrameState {
public:
    // The design states of the menu, the top bar shown, the toolbar and header hidden.
    FrameState();

    bool isVisible(const QString& item) const;
    bool isEnabled(const QString& item) const;
    // Throw std::invalid_argument for a name the menu table lacks.
    void setVisible(const QString& item, bool visible);
    void setEnabled(const QString& item, bool enabled);

    bool isShown(FrameControl control) const;
    void setShown(FrameControl control, bool shown);
    bool isButtonShown(int index) const;
    void setButtonShown(int index, bool shown);
    bool isButtonEnabled(int index) const;
    void setButtonEnabled(int index, bool enabled);

    // The load event: the command that opens a further collection stays hidden for the run.
    void applyWindowLoad();
    // With a new child window: the data menus (ShowDataMenus).
    void showDataMenus();
    // After the last child window has closed: eleven toolbar buttons and seven menus go.
    void hideDataMenus();
    // Each activation of a word list (ShowWordListToolbar).
    void showWordListToolbar();
    // No collection open (the first step of CloseDB).
    void resetForClosedCollection();
    // A menu command under the menus and file commands that only an open collection offers.
    static bool needsCollection(const QString& item);
    // The menus of an open collection and of its kind; multiOpen enabled with further files open.
    void applyCollectionMenus(std::int16_t kind, std::int16_t openDbCount);
    // A collection open read-only: the commands that bring rows into it are off.
    void applyReadOnlyCollection();
    // The entry menus and toolbar buttons after a word-browser selection; None after a deletion.
    void applyEntrySelection(EntrySelection selection, bool hasPicture);

private:
    struct ItemState {
        bool visible = true;
        bool enabled = true;
    };
    ItemState& item(const QString& name);
    const ItemState* find(const QString& name) const;
    void show(std::initializer_list<const char*> names, bool visible);
    void enable(std::initializer_list<const char*> names, bool enabled);

    std::map<QString, ItemState> items_;
    std::map<FrameControl, bool> controls_;
    std::array<bool, ToolbarButtonCount> buttons_{};
    std::array<bool, ToolbarButtonCount> buttonsEnabled_{};
};

} // namespace lexo::shell::window

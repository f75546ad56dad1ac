#pragma once

#include "TextList.h"

#include <QString>

#include <functional>
#include <span>

namespace lexo::shell {

// A main-window menu item (by its object name) and the MenuTxt entry that is its caption.
struct MenuCaption {
    const char* item;
    int entry;
};

std::span<const MenuCaption> menuCaptionTable();

using MenuCaptionSink = std::function<void(const QString& itemName, const QString& caption)>;

// Hands every menu item of the table its caption from menuTxt. An item whose entry is missing
// keeps the caption it was built with; the result is how many those were (0 when the list is
// complete).
int SetMenuCaptions(const TextList& menuTxt, const MenuCaptionSink& apply);

} // namespace lexo::shell

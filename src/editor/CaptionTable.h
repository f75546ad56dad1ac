#pragma once

#include "EntryRecord.h"

#include <QString>

#include <vector>

namespace lexo::shell {
class TextList;
}

namespace lexo::editor {

// One text of the editor's caption table: a control by name (a tab as "SSTab1" with its index),
// its caption or tooltip, and the text.
struct CaptionItem {
    enum class Property { Caption, TabCaption, ToolTip };
    QString control;
    Property property = Property::Caption;
    int tab = -1;
    QString text;
};

// The editor's captions, tab captions and tooltip in the order they are set. Tab 8 keeps its
// design caption "Querverweise".
std::vector<CaptionItem> editorCaptions(const shell::TextList& labels, const shell::TextList& menus,
                                        RecordKind kind);

} // namespace lexo::editor

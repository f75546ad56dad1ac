#pragma once

#include <QVariant>

#include <span>

namespace lexo::shell {
struct Shared;
}

namespace lexo::config {

// How a field's value becomes the value of its control and of its mirror when the dialog loads.
enum class Conversion {
    Text,    // the text, blanks kept
    Stored,  // the value itself, Null included
    Integer, // a 16-bit number
    Flag,    // True only when the field holds True
    Trimmed, // the text without leading and trailing blanks
};

// What kind of control shows the field (found by its object name in the dialog).
enum class ControlKind {
    None,
    TextBox,
    CheckBox,
    Option,         // an option button set to the value
    OptionWhenTrue, // an option button chosen only when the value is True
};

// Where the save takes the field's value from.
enum class SaveSource {
    Control, // the control as it stands (a check box or option button as a flag)
    ControlTrimmed,
    Special, // written by its own rule in the save
    Never,   // the dialog never changes it
};

// What the load does with the fallback of a field without value.
enum class Fallback {
    UseOnly,                   // shown and mirrored, the field stays empty
    Written,                   // also written into the row
    WrittenUnderProgramFolder, // a path under the program folder, written
};

// When the mirror is set from this row.
enum class MirrorTime { LoadAndSave, SaveOnly };

using MirrorSetter = void (*)(shell::Shared& g, const QVariant& value);

// One field of the settings row with its dialog control, its mirror in Shared and the
// conversion between them; the table of these drives both loading and saving.
struct SettingRow {
    int number;
    const char* field;
    const char* control; // object name in the dialog, "" for none
    ControlKind kind;
    Conversion conversion;
    MirrorSetter mirror; // nullptr: no mirror
    MirrorTime mirrorTime;
    const char* fallback; // the value used for a field without value; nullptr: the empty value
    Fallback fallbackUse;
    SaveSource save;
};

// The 41 settings of the row in the order the load reads them; the phonetic characters and the
// report date have rules of their own.
std::span<const SettingRow> settingsTable();
const SettingRow* findSetting(const char* field);

// The mirrors as they are when no collection has set them, so a failed or partial load never
// leaves the values of the collection opened before.
void resetSettingMirrors(shell::Shared& g);

// The first character of a separator text, a blank when it is empty.
QChar separatorCharacter(const QString& text);

} // namespace lexo::config

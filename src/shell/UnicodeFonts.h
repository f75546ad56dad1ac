#pragma once

#include <QString>

#include <vector>

class QWidget;

namespace lexo::shell {

// The collection's fonts: source language, target language, remarks.
struct CollectionFonts {
    QString von;
    QString nach;
    QString bemerkung;
};

// The state of the controls that decide some of the fonts.
struct FontChoiceState {
    bool trainerAsksTarget = false; // frmWordTrainer: Check1 ticked, questions from the target language
    int searchOption = 0;           // frmSearch: which of Option1..Option6 is on (0: none)
};

// One font name for one control. A control-array item is named "<array>_<index>".
struct FontAssignment {
    QString control;
    QString family;
};

// The font names the four text windows get (frmEintrag, frmWordTrainer, frmSearch,
// frmDoubles); any other window name gets none. Names compare with regard to case.
std::vector<FontAssignment> unicodeFontAssignments(const QString& windowName, const CollectionFonts& fonts,
                                                   const FontChoiceState& state);

// Sets the collection's fonts (gFontVon, gFontNach, gFontBemerkung) on the text controls of a
// window, found by their object names; the window's objectName is its name. Only the family
// changes; size and style stay.
void ApplyUnicodeFonts(QWidget& window);
// The same for the open window of that name; nothing when none is open.
void ApplyUnicodeFonts(const QString& windowName);

} // namespace lexo::shell

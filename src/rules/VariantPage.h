#pragma once

#include "RuleData.h"
#include "RuleStore.h"

#include <QString>

namespace lexo::rules {

// The texts of the variant page's boxes, as typed.
struct VariantPageTexts {
    QString search;        // Text8
    QString searchWithin;  // Text9
    QString searchReplace; // Text10
    QString front;         // Text3
    QString positionText;  // Text4
    QString positionCount; // Text6
    QString position;      // Combo1: one of the three position captions, or anything typed
    QString back;          // Text5
    QString priority;      // Text7
};

// The three captions of the position list, in their order: start, middle, end.
struct PositionCaptions {
    QString start;
    QString middle;
    QString end;
};

// Which pair of boxes is incomplete: a search text without its count, or a position text
// without its number. Blanks at both ends are ignored.
enum class PairCheck { Complete, SearchWithoutCount, PositionTextWithoutCount };
PairCheck checkPairs(const VariantPageTexts& texts);

// What the page writes: an empty box (blanks only) stores "", Null for the search count, and
// leaves the stored number for the position count and the priority; a filled box keeps its
// text as typed. Throws JetError TypeMismatch for a number that does not fit the field.
VariantWrite variantWriteFrom(const VariantPageTexts& texts, const PositionCaptions& captions);

// The boxes for a stored variant: Null gives an empty box; the position list shows the last
// flag set, the start when none is; an empty priority shows defaultPriority.
VariantPageTexts pageTextsFrom(const RuleVariant& variant, const PositionCaptions& captions,
                               int defaultPriority);

} // namespace lexo::rules

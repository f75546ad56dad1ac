#pragma once

#include <QString>

namespace lexo::services {

enum class CrossReferenceStartCheck {
    Ok,
    StemNotPositive, // gDialogTxt 102
    TermMissing,     // gDialogTxt 206
};

// The start's checks of the window's boxes: an empty stem length becomes "5", an empty stem
// start "1" (written back into the texts); a stem start of 0, or a stem length of 0 while the
// length counts (not single-term whole-term mode), is refused; so is single-term mode without
// a typed term.
CrossReferenceStartCheck checkCrossReferenceStart(QString& stemLength, QString& stemStart, bool singleTerm,
                                                  bool wholeTerms, const QString& typedTerm);

} // namespace lexo::services

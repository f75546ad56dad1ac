#pragma once

#include <QString>

namespace lexo::services {

// The choices of the cross-reference window that a run reads.
struct CrossReferenceOptions {
    bool searchTerm = true;          // Check6: Begriff
    bool searchRemark = true;        // Check1: Bemerkung
    bool searchMeanings = false;     // Check2: Wortbedeutung (dictionaries)
    bool searchExamples = true;      // Check5: Beispiel (dictionaries)
    bool searchTranslations = false; // Check7: Beispieluebersetzung (dictionaries)
    bool searchLinks = false;        // Check3: link name, address and note (link collections)
    bool wholeTerms = true;          // Check4: whole-term matching, else stem matching
    int stemLength = 5;              // Text1
    int stemStart = 1;               // Text2, counted from 1
    bool singleTerm = false;         // Check11: only the typed term
    QString typedTerm;               // Text3, trimmed
    bool capitalInitialOnly = false; // Check12
    bool skipOwnTerm = false;        // Check8
    bool stopAtHundred = true;       // Check10
    bool reverse = false;            // Check13
};

// The stem of a text: stemLength characters from stemStart (fewer when the text is shorter).
inline QString crossReferenceStem(const QString& text, int stemStart, int stemLength) {
    return text.mid(stemStart - 1, stemLength);
}

} // namespace lexo::services

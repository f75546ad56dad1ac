#pragma once

#include <QString>

namespace lexo::shell {

// How the desktop's font configuration answers for a family name.
enum class FontPresence {
    Installed,   // a face of that family is on the system
    Substituted, // a metric-compatible face stands in (Liberation Sans for Arial, …)
    Missing,     // only an unrelated fallback would be drawn
};

struct FontDecision {
    FontPresence presence = FontPresence::Missing;
    QString face; // the family that would be drawn
};

FontDecision decideFont(const QString& family);

// Installed or stood in for by a metric-compatible face: the name can be stored and kept.
bool fontAvailable(const QString& family);

// Letters of the interface languages and the IPA characters a pronunciation uses.
QString latinAndIpaSample();

// The installed family, in the desktop's order of preference for sans-serif text, that has a
// glyph for every character of the sample; empty when none has.
QString familyCovering(const QString& sample);

// The family to preselect for a stored default: the name itself when it is available, else the
// installed family that covers the Latin letters and IPA.
QString availableOrCovering(const QString& family);

} // namespace lexo::shell

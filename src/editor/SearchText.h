#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace lexo::editor {

// A value read from the file: nullopt stands for Null.
using MaybeText = std::optional<QString>;

struct ExampleText {
    MaybeText beispiel;
    MaybeText uebersetzung;
};

struct MeaningText {
    MaybeText wortbedeutung;
    std::vector<ExampleText> examples;
};

struct UrlText {
    MaybeText name;
    MaybeText url;
    MaybeText notiz;
};

// The search text of an entry: parts each beginning with "//", then "////" and the term. A
// part with a Null in it is left out, and so is a part already contained in the text built so
// far (case-sensitive substring test).
QString dictionarySearchText(const std::vector<MeaningText>& meanings, const QString& term);
QString linkSearchText(const std::vector<UrlText>& urls, const QString& term);

} // namespace lexo::editor

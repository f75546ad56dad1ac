#pragma once

#include "ElementOutput.h"
#include "PrintRow.h"

#include <vector>

namespace lexo::jet {
class Database;
}

namespace lexo::publish {

// One example of a meaning (WortBedBsp).
struct ExampleRow {
    OptText beispiel;
    OptText uebersetzung;
};

enum class ExampleLevel { MainEntry, SubEntry };

// The examples of a meaning through the saved query WortbedBspParam, in the order it returns.
std::vector<ExampleRow> readExamples(jet::Database& db, qint64 meaningId);

// Writes a meaning's examples in the form of the output mode (nothing in RSS). heading is
// LabelTxt 304, printed above an example. In printed output the following level starts each
// example in plain type; the first level keeps the type as it finds it.
void writeExamples(const std::vector<ExampleRow>& examples, ExampleLevel level, const QString& heading,
                   const ElementOutput& out);

} // namespace lexo::publish

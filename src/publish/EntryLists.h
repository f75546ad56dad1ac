#pragma once

#include "ElementOutput.h"
#include "PrintRow.h"

#include <QString>

#include <vector>

namespace lexo::publish {

// The lists of an entry: its attributes (with values) and its subject areas, and those of one
// of its meanings.
enum class EntryList { Attributes, Subjects, MeaningAttributes, MeaningSubjects };
enum class ListLevel { MainEntry, SubEntry };
// By name (attributes with their values) or by abbreviation (without values).
enum class ListNaming { Names, Abbreviations };

// The list gathered from the entry's rows: each item once, "a, b, " with the final separator.
// An item counts as listed when the same name (or abbreviation) stands in the list already,
// compared as a whole, not as a piece of a longer name.
QString gatherEntryList(EntryList list, const EntryRows& rows, ListNaming naming);
// The same over some of an entry's rows (those of one meaning), not copied.
using RowRefs = std::vector<const PrintRow*>;
QString gatherEntryList(EntryList list, const RowRefs& rows, ListNaming naming);

// Writes an entry's list in the form of the output mode; an empty list writes nothing. The
// heading (PrintTxt 0 or 1) stands in front in printed and HTML output.
void writeEntryList(EntryList list, ListLevel level, const EntryRows& rows, ListNaming naming,
                    const QString& heading, const ElementOutput& out);
void writeEntryList(EntryList list, ListLevel level, const RowRefs& rows, ListNaming naming,
                    const QString& heading, const ElementOutput& out);

} // namespace lexo::publish

#pragma once

#include "EntryExport.h"

#include <QString>

#include <vector>

namespace lexo::browser {

// The interface texts that head the parts of the copied entry.
struct EntryTextHeadings {
    QString entryAttributes;   // PrintTxt 0
    QString entrySubjects;     // PrintTxt 1
    QString meaningAttributes; // PrintTxt 2
    QString meaningSubjects;   // PrintTxt 3
    QString examples;          // LabelTxt 304
    QString crossReferences;   // LabelTxt 385; the writer adds the ":"
};

// Attributes and subject areas by name (with attribute values) or by abbreviation (without).
enum class AttributeNaming { Names, Abbreviations };

// The readable text of a dictionary entry from its export rows: head, the entry's attributes
// and subject areas, one block per meaning, the cross-references; CR LF line ends. Each item
// of a part is written once, compared as a whole with the part's earlier items. No rows give "".
QString writeDictionaryEntryText(const std::vector<DictionaryExportRow>& rows,
                                 const EntryTextHeadings& headings, AttributeNaming naming);

// The same for an entry of a link collection, its links on one line.
QString writeLinkEntryText(const std::vector<LinkExportRow>& rows, const EntryTextHeadings& headings,
                           AttributeNaming naming);

} // namespace lexo::browser

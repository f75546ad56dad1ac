#pragma once

#include "AttachmentWriter.h"
#include "ElementFonts.h"
#include "ElementOutput.h"
#include "EntryLists.h"
#include "PrintRow.h"
#include "WebPaths.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <vector>

namespace lexo::publish {

class CollectionSource;

// The print window's content options and the collection's settings the writers follow.
struct EntryOptions {
    bool examples = true;          // Check5
    bool entryAttributes = true;   // Check6
    bool entrySubjects = true;     // Check7
    bool meaningAttributes = true; // Check8
    bool meaningSubjects = true;   // Check9
    bool attachments = true;       // Check23
    ListNaming naming = ListNaming::Names;
    bool enumMeaning = false;
    std::int16_t projektTyp = 1;
    // HTML marks: the new-entry icon after the term of an entry made within the last
    // newNumberOfDays days, and the rating image repeated by a link's rating.
    QString newIconLink; // "" for none
    int newNumberOfDays = 0;
    QDate today;
    QString ratingLink; // "" for none
};

// The headings of printed and published text.
struct EntryTexts {
    QString entryAttributes;   // PrintTxt 0
    QString entrySubjects;     // PrintTxt 1
    QString meaningAttributes; // PrintTxt 2
    QString meaningSubjects;   // PrintTxt 3
    QString examples;          // LabelTxt 304
    QString crossReferences;   // LabelTxt 385
};

// Where cross-references of HTML pages point: the page of the target entry among the pages
// written, or no link when the target is not published.
struct CrossLinks {
    const PageNumbers* pages = nullptr;
    QString pageBaseName; // output file name without folder and ".HTM"
    QString outputFolder;
    WebPathContext web;
};

// Writes one main entry with its sub-entries in the form of the output mode: head (term,
// pronunciation, note), the entry's lists, meanings with their lists and examples, URLs,
// cross-references, attachments, then each sub-entry the same way at the following level.
class EntryWriter {
public:
    EntryWriter(EntryOptions options, EntryTexts texts, CollectionSource& collections,
                AttachmentContext attachments, CrossLinks links, ElementOutput out);

    void writeMainEntry(const EntryRows& rows, const std::vector<EntryRows>& subEntries);

private:
    enum class Level { Main, Sub };
    void writeEntry(const EntryRows& rows, Level level);
    void writeHead(const PrintRow& row, Level level);
    void writeMedia(const PrintRow& row, Level level);
    void writeMeanings(const EntryRows& rows, Level level);
    void writeMeaning(const RowRefs& meaningRows, int number, Level level);
    void writeUrls(const PrintRow& row, Level level);
    void writeCrossReferences(const PrintRow& row, Level level);
    QString ratingImages(int rating) const;
    void writeRssItem(const EntryRows& rows);
    void element(const QString& xmlTag, const QString& textTag, const OptText& value, Level level,
                 database::PrintFontElement printElement, std::int16_t kind);
    QString tagFor(const QString& tag, Level level) const;

    EntryOptions options_;
    EntryTexts texts_;
    CollectionSource& collections_;
    AttachmentContext attachments_;
    CrossLinks links_;
    ElementOutput out_;
};

} // namespace lexo::publish

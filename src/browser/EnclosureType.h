#pragma once

#include <QString>

#include <vector>

namespace lexo::browser {

// One row of the table of file endings by which a feed item's enclosed file gets its type.
// An ending matches when the name ends with it, compared in upper case; the entry feed knows
// only the endings, the publishing writers also the four-letter office endings.
struct EnclosureRow {
    std::vector<const char*> endings;
    std::vector<const char*> publishingEndings; // PPTX, XLSX, DOCX
    const char* type;
    int descriptionText; // LabelTxt: 612 picture, 613 sound, 614 document, 624 video, 625 text
};

inline constexpr int kPictureDescription = 612;
inline constexpr int kSoundDescription = 613;

enum class EnclosureEndings { EntryFeed, Publishing };

// The one table, in its order (MPG stands under audio and, later, under video).
const std::vector<EnclosureRow>& enclosureTable();

// Every row whose endings match the end of name, in table order.
std::vector<const EnclosureRow*> enclosureRowsOf(const QString& name, EnclosureEndings endings);

// The entry feed's attachment: the last matching row decides; nullptr when none matches.
const EnclosureRow* attachmentEnclosure(const QString& place);
// The entry feed's picture: the type of the last matching picture row, "" for any other
// ending (a PNG gets no type).
QString pictureEnclosureType(const QString& fileName);
// The sound is a wave file whatever its ending.
inline constexpr const char* kSoundEnclosureType = "audio/x-wav";

} // namespace lexo::browser

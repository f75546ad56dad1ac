#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace lexo::filter {

// The thirteen presence and absence criteria, numbered as the dialog's check boxes.
enum class FilterCheck : int {
    Remark = 1,
    Sound = 2,
    Picture = 3,
    InWork = 4,
    Attachment = 5,
    Url = 6,
    NoAttachment = 7,
    NoUrl = 8,
    NoSound = 9,
    NoPicture = 10,
    NoRemark = 11,
    CrossReference = 12,
    NoCrossReference = 13,
};
inline constexpr int kFilterCheckCount = 13;

// The other box of a presence/absence pair; nullopt for InWork, which has none.
std::optional<FilterCheck> exclusivePartner(FilterCheck check);

// What the attribute and subject lists are matched against.
enum class ListLevel {
    None,    // neither option chosen: no list clause
    Entry,   // the entries' own attributes and subject areas
    Meaning, // those of the entries' meanings
};

inline constexpr const char* kNoStartRecord = "---";
inline constexpr const char* kDefaultPageSize = "50";

// The filter dialog's criteria as its controls hold them, plus the attribute and subject names
// of the last Apply (the names behind the shared texts of the chosen attributes and subjects).
struct FilterState {
    QString pageSize = QString::fromLatin1(kDefaultPageSize);  // entries per page
    QString startRecord = QString::fromLatin1(kNoStartRecord); // "---" = none
    QStringList attributes;                                    // chosen attribute names; empty = all
    QStringList subjects;                                      // chosen subject-area names; empty = all
    ListLevel level = ListLevel::Entry;
    QString fromDate; // creation date from, as typed (day.month.year)
    QString toDate;   // creation date to
    std::array<bool, kFilterCheckCount> checks{};
    QString reportLetter;          // letter of the standard reports; empty = all letters
    bool includeSubEntries = true; // standard reports: sub-entries too

    bool checked(FilterCheck check) const { return checks[static_cast<int>(check) - 1]; }
    void setChecked(FilterCheck check, bool on) { checks[static_cast<int>(check) - 1] = on; }
};

// True when any criterion differs from its default (lists, dates, start record, checks).
// Page size, level, report letter, sub-entries, letters and skip text do not count.
bool IsFilterActive(const FilterState& state);

} // namespace lexo::filter

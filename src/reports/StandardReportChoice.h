#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

namespace lexo::reports {

// The layout choice of the standard-report window: N, B, or the third choice that is never
// offered and has no report file.
enum class ReportLayoutVariant { N, B, Third };

// Kinds: 0 plain, 1 subject area, 2 attribute, 3 cross-reference; this value means unset.
inline constexpr int kNoReportKind = -1;

struct StandardReportChoice {
    std::int16_t dictionaryKind = 1; // 1 dictionary, 2 link collection
    int reportKind = 0;
    bool subreports = false; // the T reports with attribute and subject-area subreports
    bool abbreviations = false;
    ReportLayoutVariant layout = ReportLayoutVariant::N;
};

// SetReports's file name ("lexomantreportT3abkB.rpt"), or nullopt when the choice matches none.
std::optional<QString> standardReportFileName(const StandardReportChoice& choice);

// The 64 names of the standard report files.
QStringList allStandardReportFileNames();

// The sections that hold the picture (slot 1), the note (2), the entry's attributes (3), its
// subject areas (4) and the cross-references (5).
using SectionSlots = std::array<QString, 5>;

// BereicheSetzen: the slotNames for the collection kind and layout; other kinds and the third
// layout leave the slotNames as they are.
void BereicheSetzen(SectionSlots& slotNames, std::int16_t dictionaryKind, ReportLayoutVariant layout);

// The saved query of the report data.
QString reportQueryName(std::int16_t dictionaryKind, int reportKind, bool singleEntry);

// The subreports' names in the report files.
inline constexpr const char* kUrlSubreport = "URLBericht";
QString attributeSubreportName(bool abbreviations);
QString subjectSubreportName(bool abbreviations);

} // namespace lexo::reports

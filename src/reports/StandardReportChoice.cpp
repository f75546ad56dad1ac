#include "StandardReportChoice.h"

namespace lexo::reports {

namespace {

// File numbers by report kind: dictionaries 1, 3, 4, 5; link collections 6, 8, 7, 9.
constexpr std::array<int, 4> kDictionaryNumbers{1, 3, 4, 5};
constexpr std::array<int, 4> kLinkNumbers{6, 8, 7, 9};

} // namespace

std::optional<QString> standardReportFileName(const StandardReportChoice& c) {
    if (c.dictionaryKind != 1 && c.dictionaryKind != 2)
        return std::nullopt;
    if (c.reportKind < 0 || c.reportKind > 3 || c.layout == ReportLayoutVariant::Third)
        return std::nullopt;
    const int number = (c.dictionaryKind == 1 ? kDictionaryNumbers : kLinkNumbers)[c.reportKind];
    const QString layout = c.layout == ReportLayoutVariant::N ? QStringLiteral("N") : QStringLiteral("B");
    // The one name that breaks the pattern, kept as the report files were named.
    if (c.dictionaryKind == 1 && c.reportKind == 2 && c.subreports && c.abbreviations &&
        c.layout == ReportLayoutVariant::N)
        return QStringLiteral("lexomantreport4TabkN.rpt");
    return QStringLiteral("lexomantreport%1%2%3%4.rpt")
        .arg(c.subreports ? QStringLiteral("T") : QString())
        .arg(number)
        .arg(c.abbreviations ? QStringLiteral("abk") : QString())
        .arg(layout);
}

QStringList allStandardReportFileNames() {
    QStringList names;
    for (std::int16_t kind : {1, 2})
        for (int report = 0; report < 4; ++report)
            for (bool t : {false, true})
                for (bool abk : {false, true})
                    for (ReportLayoutVariant layout : {ReportLayoutVariant::N, ReportLayoutVariant::B})
                        if (const auto name = standardReportFileName({kind, report, t, abk, layout}))
                            names << *name;
    return names;
}

void BereicheSetzen(SectionSlots& slotNames, std::int16_t kind, ReportLayoutVariant layout) {
    if (layout == ReportLayoutVariant::Third)
        return;
    const bool n = layout == ReportLayoutVariant::N;
    if (kind == 1)
        slotNames = n ? SectionSlots{"GH5b", "GH5a", "GH3", "GH4", "GH5c"}
                      : SectionSlots{"GH3", "GH5b", "GH4", "GH5a", "GH5c"};
    else if (kind == 2)
        slotNames =
            n ? SectionSlots{"D", "GH5", "GH3", "GH4", "GH6"} : SectionSlots{"GH3", "GH6", "GH4", "GH5", "D"};
}

QString reportQueryName(std::int16_t kind, int reportKind, bool singleEntry) {
    const bool link = kind == 2;
    if (singleEntry)
        return link ? QStringLiteral("QueryReportingURLEinzelBegriff")
                    : QStringLiteral("QueryReportingEinzelBegriff");
    static const std::array<const char*, 4> suffix{"", "SachgebieteZumBegriff", "EigenschaftenZumBegriff",
                                                   "Querverweise"};
    if (reportKind < 0 || reportKind > 3)
        return {};
    return (link ? QStringLiteral("QueryReportingURL") : QStringLiteral("QueryReporting")) +
           QString::fromLatin1(suffix[reportKind]);
}

QString attributeSubreportName(bool abbreviations) {
    return abbreviations ? QStringLiteral("AbkEigenschaftBericht.rpt")
                         : QStringLiteral("EigenschaftBericht.rpt");
}

QString subjectSubreportName(bool abbreviations) {
    return abbreviations ? QStringLiteral("AbkSachgebietBericht.rpt")
                         : QStringLiteral("SachgebietBericht.rpt");
}

} // namespace lexo::reports

#include "StandardReportDefinitions.h"

#include "StandardReportChoice.h"

#include "report/ReportDefinitionFile.h"
#include "report/ReportError.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace lexo::reports {

using report::ObjectKind;
using report::ReportDefinition;
using report::ReportObject;
using report::ReportSection;
using report::SectionKind;

namespace {

// Entries and meanings are grouped within their collection: a further collection's ids repeat
// the open one's.
constexpr const char* kEntryGroup = "DatabaseName, ID_Woerterbuch";
constexpr const char* kMeaningKey = "DatabaseName, Wortbedeutung.ID_Wortbedeutung";
constexpr std::int32_t kWidth = 9600; // in twips: fits the body of A4 and of Letter

struct ParsedName {
    int number = 0;
    bool subreports = false;
    bool abbreviations = false;
    bool layoutN = true;
};

ParsedName parse(const QString& fileName) {
    if (!allStandardReportFileNames().contains(fileName))
        throw report::ReportError(report::ReportErrorCode::FileUnreadable,
                                  QStringLiteral("No standard report: %1").arg(fileName));
    static const QRegularExpression re(QStringLiteral("^lexomantreport(T?)(\\d)(T?)(abk)?([NB])\\.rpt$"));
    const QRegularExpressionMatch m = re.match(fileName);
    return {m.captured(2).toInt(), !m.captured(1).isEmpty() || !m.captured(3).isEmpty(),
            !m.captured(4).isEmpty(), m.captured(5) == QLatin1String("N")};
}

ReportObject field(const QString& name, const QString& column, std::int32_t left = 0,
                   std::int32_t width = kWidth) {
    ReportObject o;
    o.name = name;
    o.field = column;
    o.left = left;
    o.width = width;
    o.canGrow = true;
    return o;
}

ReportObject label(const QString& name, const QString& text, std::int32_t left = 0,
                   std::int32_t width = 300) {
    ReportObject o;
    o.name = name;
    o.kind = ObjectKind::Label;
    o.text = text;
    o.left = left;
    o.width = width;
    return o;
}

ReportObject picture() {
    ReportObject o;
    o.name = QStringLiteral("picture");
    o.kind = ObjectKind::Picture;
    o.field = QStringLiteral("Bild");
    o.width = 2000;
    o.height = 2000;
    return o;
}

ReportObject subreportObject(const QString& name) {
    ReportObject o;
    o.name = name;
    o.kind = ObjectKind::Subreport;
    o.subreport = name;
    o.height = 0;
    return o;
}

// A band that holds entry text takes no room when the entry has none of it.
ReportSection band(const QString& name, SectionKind kind, const QString& group,
                   std::vector<ReportObject> objects, std::int32_t height = 300) {
    ReportSection s;
    s.suppressBlank = !objects.empty();
    s.name = name;
    s.kind = kind;
    s.groupField = group;
    s.height = height;
    s.objects = std::move(objects);
    return s;
}

// A rule across the body.
ReportObject rule(const QString& name, std::int32_t top) {
    ReportObject o;
    o.name = name;
    o.kind = ObjectKind::Line;
    o.top = top;
    o.width = kWidth;
    o.height = 0;
    return o;
}

// The head of a group of a grouped report: the group's value over a rule.
ReportSection groupHead(const QString& name, const QString& column) {
    ReportObject head = field(QStringLiteral("group"), column);
    head.font.bold = true;
    return band(name, SectionKind::GroupHeader, column, {head, rule(QStringLiteral("groupRule"), 340)}, 460);
}

ReportSection pageHeader() {
    ReportObject title = label(QStringLiteral("title"), QStringLiteral("Lexomant"), 0, kWidth);
    title.font.bold = true;
    return band(QStringLiteral("PH"), SectionKind::PageHeader, {}, {title, rule(QStringLiteral("rule"), 350)},
                450);
}

// The page number, centred under the body.
ReportSection pageFooter() {
    ReportObject number;
    number.name = QStringLiteral("pageNumber");
    number.kind = ObjectKind::PageNumber;
    number.left = kWidth / 2 - 500;
    number.top = 200;
    number.width = 1000;
    number.font.pointSize = 9;
    return band(QStringLiteral("PF"), SectionKind::PageFooter, {}, {number}, 500);
}

// What each of the five parts shows, in the main report or through a subreport.
struct Parts {
    bool link = false;
    bool subreports = false;
    bool abbreviations = false;
};

std::vector<ReportObject> partObjects(int slot, const Parts& p) {
    const QString abk = p.abbreviations ? QStringLiteral("Abk") : QString();
    switch (slot) {
    case 0:
        return {picture()};
    case 1:
        return {field(QStringLiteral("note"), QStringLiteral("Bemerkung"))};
    case 2:
        if (p.subreports)
            return {subreportObject(attributeSubreportName(p.abbreviations))};
        return {field(QStringLiteral("attributes"), abk + QStringLiteral("EigenschaftenZumBegriff"))};
    case 3:
        if (p.subreports)
            return {subreportObject(subjectSubreportName(p.abbreviations))};
        return {field(QStringLiteral("subjects"), abk + QStringLiteral("SachgebieteZumBegriff"))};
    default:
        return {field(QStringLiteral("crossReferences"), QStringLiteral("Querverweise"))};
    }
}

// The five part sections under the names the slotNames give them.
void addParts(ReportDefinition& d, const SectionSlots& slotNames, const Parts& p, const QString& group) {
    const QStringList order = p.link ? QStringList{"GH3", "GH4", "GH5", "GH6", "D"}
                                     : QStringList{"GH3", "GH4", "GH5a", "GH5b", "GH5c"};
    for (const QString& name : order) {
        const int slot = int(std::find(slotNames.begin(), slotNames.end(), name) - slotNames.begin());
        const bool details = name == QLatin1String("D");
        d.sections.push_back(band(name, details ? SectionKind::Details : SectionKind::GroupHeader,
                                  details ? QString() : group, partObjects(slot, p)));
    }
}

report::SubreportDefinition listSubreport(const QString& name, const QString& column) {
    ReportObject o = field(QStringLiteral("value"), column, 300, kWidth - 300);
    o.canGrow = false;
    return {name,
            QString::fromLatin1(kEntryGroup),
            QStringLiteral("DatabaseName, Woerterbuch.ID_Woerterbuch"),
            {band(QStringLiteral("D"), SectionKind::Details, {}, {o}, 280)}};
}

void addSubreports(ReportDefinition& d, const Parts& p) {
    const QString suffix = p.abbreviations ? QStringLiteral("Abkuerzung") : QString();
    if (p.subreports) {
        d.subreports.push_back(listSubreport(attributeSubreportName(p.abbreviations),
                                             p.abbreviations ? suffix : QStringLiteral("Kategorie")));
        d.subreports.push_back(listSubreport(subjectSubreportName(p.abbreviations),
                                             p.abbreviations ? suffix : QStringLiteral("Sachgebiet")));
    }
    if (p.link) {
        ReportObject name = field(QStringLiteral("urlName"), QStringLiteral("URLName"), 0, 3300);
        ReportObject url = field(QStringLiteral("url"), QStringLiteral("URL"), 3400, kWidth - 3400);
        d.subreports.push_back({QString::fromLatin1(kUrlSubreport),
                                QString::fromLatin1(kEntryGroup),
                                QString::fromLatin1(kEntryGroup),
                                // The footer leaves room before the next entry.
                                {band(QStringLiteral("D"), SectionKind::Details, {}, {url, name}, 300),
                                 band(QStringLiteral("RF"), SectionKind::ReportFooter, {}, {}, 200)}});
    }
}

// The column a grouped report is built by (report kinds 1 to 3), "" for the entries report.
QString groupColumn(int reportKind) {
    switch (reportKind) {
    case 1:
        return QStringLiteral("Sachgebiet");
    case 2:
        return QStringLiteral("Kategorie");
    case 3:
        return QStringLiteral("Querverweis");
    default:
        return {};
    }
}

int reportKindOf(int number) {
    switch (number) {
    case 1:
    case 6:
        return 0;
    case 3:
    case 8:
        return 1;
    case 4:
    case 7:
        return 2;
    default:
        return 3;
    }
}

void dictionarySections(ReportDefinition& d, int reportKind, const SectionSlots& slotNames, const Parts& p) {
    const QString entry = QString::fromLatin1(kEntryGroup);
    const QString meaning = QString::fromLatin1(kMeaningKey);
    const QString by = groupColumn(reportKind);
    const QString abk = p.abbreviations ? QStringLiteral("Abk") : QString();
    // The entries report opens its entry with GH1a/GH1b; the grouped ones use GH1 for their
    // group and GH2a/GH2b for the entry.
    const QString term = reportKind == 0 ? QStringLiteral("GH1a") : QStringLiteral("GH2a");
    const QString pron = reportKind == 0 ? QStringLiteral("GH1b") : QStringLiteral("GH2b");
    if (!by.isEmpty()) {
        d.sections.push_back(groupHead(QStringLiteral("GH1a"), by));
        d.sections.push_back(band(QStringLiteral("GH1c"), SectionKind::GroupHeader, by, {}, 100));
        d.sortFields = {by};
    }
    d.sections.push_back(band(term, SectionKind::GroupHeader, entry,
                              {field(QStringLiteral("term"), QStringLiteral("Begriff"), 0, 3400),
                               label(QStringLiteral("termMark"), QString(), 3400, 100)},
                              350));
    d.sections.back().underlayFollowing = true;
    d.sections.back().keepGroupTogether = true; // no meaning of an entry that fits a page goes alone
    d.sections.push_back(
        band(pron, SectionKind::GroupHeader, entry,
             {field(QStringLiteral("pronunciation"), QStringLiteral("Aussprache"), 3500, 2800),
              label(QStringLiteral("pronunciationMark"), QString(), 6300, 100)}));
    addParts(d, slotNames, p, entry);
    d.sections.push_back(
        band(QStringLiteral("GH6a"), SectionKind::GroupHeader, meaning,
             {field(QStringLiteral("meaning"), QStringLiteral("Wortbedeutung"), 300, kWidth - 300),
              label(QStringLiteral("meaningMark"), QString(), 0, 60),
              label(QStringLiteral("meaningNumber"), QStringLiteral("\u2022"), 60, 220)}));
    // A meaning's attributes and subject areas share one line under it, as do each example
    // and its translation.
    d.sections.push_back(band(QStringLiteral("GH6b"), SectionKind::GroupHeader, meaning,
                              {field(QStringLiteral("meaningAttributes"),
                                     abk + QStringLiteral("EigenschaftenZurWortbedeutung"), 570, 4200)}));
    d.sections.back().underlayFollowing = true;
    d.sections.push_back(band(QStringLiteral("GH6c"), SectionKind::GroupHeader, meaning,
                              {field(QStringLiteral("meaningSubjects"),
                                     abk + QStringLiteral("SachgebieteZurWortbedeutung"), 4820, 4400)}));
    d.sections.push_back(band(QStringLiteral("GH6d"), SectionKind::GroupHeader, meaning,
                              {field(QStringLiteral("examples"), QStringLiteral("Beispiele"), 570, 4200)}));
    d.sections.back().underlayFollowing = true;
    d.sections.push_back(
        band(QStringLiteral("GH6e"), SectionKind::GroupHeader, meaning,
             {field(QStringLiteral("translations"), QStringLiteral("Beispieluebersetzungen"), 4930, 4100)}));
    d.sections.push_back(band(QStringLiteral("GF6"), SectionKind::GroupFooter, entry, {}, 200));
}

void linkSections(ReportDefinition& d, int reportKind, const SectionSlots& slotNames, const Parts& p) {
    const QString entry = QString::fromLatin1(kEntryGroup);
    const QString by = groupColumn(reportKind);
    if (reportKind == 0) {
        d.sections.push_back(band(QStringLiteral("GH1"), SectionKind::GroupHeader, entry,
                                  {field(QStringLiteral("term"), QStringLiteral("Begriff"), 0, 3400),
                                   label(QStringLiteral("termMark"), QString(), 3400, 100)},
                                  350));
        d.sections.back().underlayFollowing = true;
        d.sections.back().keepGroupTogether = true;
        d.sections.push_back(
            band(QStringLiteral("GH2"), SectionKind::GroupHeader, entry,
                 {field(QStringLiteral("pronunciation"), QStringLiteral("Aussprache"), 3500, 2800)}));
    } else {
        d.sections.push_back(groupHead(QStringLiteral("GH1"), by));
        d.sections.push_back(band(QStringLiteral("GH2"), SectionKind::GroupHeader, entry,
                                  {field(QStringLiteral("term"), QStringLiteral("Begriff"), 0, 6000),
                                   label(QStringLiteral("termMark"), QString(), 6000, 100)},
                                  350));
        d.sections.back().keepGroupTogether = true;
        d.sortFields = {by};
    }
    addParts(d, slotNames, p, entry);
    d.sections.push_back(band(QStringLiteral("GF6"), SectionKind::GroupFooter, entry,
                              {subreportObject(QString::fromLatin1(kUrlSubreport))}, 200));
    d.sections.back().suppressBlank = false; // it carries the page break after each entry
}

} // namespace

ReportDefinition standardReportDefinition(const QString& fileName) {
    const ParsedName n = parse(fileName);
    const bool link = n.number >= 6;
    const Parts parts{link, n.subreports, n.abbreviations};
    SectionSlots slotNames;
    BereicheSetzen(slotNames, link ? 2 : 1, n.layoutN ? ReportLayoutVariant::N : ReportLayoutVariant::B);
    ReportDefinition d;
    d.name = fileName;
    d.sections.push_back(pageHeader());
    d.sections.push_back(pageFooter());
    if (link)
        linkSections(d, reportKindOf(n.number), slotNames, parts);
    else
        dictionarySections(d, reportKindOf(n.number), slotNames, parts);
    addSubreports(d, parts);
    return d;
}

QString reportFolder(const QString& programFolder) {
    return QDir(programFolder).filePath(QStringLiteral("reports"));
}

ReportDefinition openStandardReport(const QString& programFolder, const QString& fileName) {
    const QString path = QDir(reportFolder(programFolder)).filePath(fileName);
    if (QFileInfo::exists(path))
        return report::loadDefinitionFile(path);
    return standardReportDefinition(fileName);
}

} // namespace lexo::reports

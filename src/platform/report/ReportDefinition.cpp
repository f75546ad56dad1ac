#include "ReportDefinition.h"

#include "ReportError.h"

namespace lexo::report {

namespace {

template <typename Sections> auto* findSection(Sections& sections, const QString& name) {
    for (auto& s : sections)
        if (s.name == name)
            return &s;
    return static_cast<decltype(&sections.front())>(nullptr);
}

[[noreturn]] void noSection(const QString& name) {
    throw ReportError(ReportErrorCode::SectionNotFound, QStringLiteral("Section not found: %1").arg(name));
}

} // namespace

ReportSection& ReportDefinition::section(const QString& name) {
    if (auto* s = findSection(sections, name))
        return *s;
    noSection(name);
}

const ReportSection& ReportDefinition::section(const QString& name) const {
    if (auto* s = findSection(sections, name))
        return *s;
    noSection(name);
}

ReportSection& ReportDefinition::sectionAt(int position) {
    if (position < 1 || position > static_cast<int>(sections.size()))
        noSection(QString::number(position));
    return sections[position - 1];
}

SubreportDefinition& ReportDefinition::subreport(const QString& name) {
    for (auto& s : subreports)
        if (s.name == name)
            return s;
    throw ReportError(ReportErrorCode::SubreportNotFound,
                      QStringLiteral("Subreport not found: %1").arg(name));
}

const SubreportDefinition* ReportDefinition::findSubreport(const QString& name) const {
    for (const auto& s : subreports)
        if (s.name == name)
            return &s;
    return nullptr;
}

QString& ReportDefinition::formulaField(int position) {
    if (position < 1 || position > formulaFields.size())
        throw ReportError(ReportErrorCode::FormulaFieldNotFound,
                          QStringLiteral("Formula field not found: %1").arg(position));
    return formulaFields[position - 1];
}

ReportObject& objectAt(ReportSection& section, int position) {
    if (position < 1 || position > static_cast<int>(section.objects.size()))
        throw ReportError(
            ReportErrorCode::ObjectNotFound,
            QStringLiteral("Object %1 not found in section %2").arg(position).arg(section.name));
    return section.objects[position - 1];
}

ReportSection& subreportSection(SubreportDefinition& subreport, const QString& name) {
    if (auto* s = findSection(subreport.sections, name))
        return *s;
    noSection(subreport.name + QStringLiteral("/") + name);
}

} // namespace lexo::report

#include "ReportDefinitionFile.h"

#include "ReportError.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <array>
#include <utility>

namespace lexo::report {

namespace {

constexpr std::array<std::pair<SectionKind, const char*>, 7> kSectionKinds{{
    {SectionKind::ReportHeader, "reportHeader"},
    {SectionKind::PageHeader, "pageHeader"},
    {SectionKind::GroupHeader, "groupHeader"},
    {SectionKind::Details, "details"},
    {SectionKind::GroupFooter, "groupFooter"},
    {SectionKind::PageFooter, "pageFooter"},
    {SectionKind::ReportFooter, "reportFooter"},
}};

constexpr std::array<std::pair<ObjectKind, const char*>, 7> kObjectKinds{{
    {ObjectKind::Field, "field"},
    {ObjectKind::Label, "label"},
    {ObjectKind::Picture, "picture"},
    {ObjectKind::Line, "line"},
    {ObjectKind::Subreport, "subreport"},
    {ObjectKind::Count, "count"},
    {ObjectKind::PageNumber, "pageNumber"},
}};

template <typename Kind, size_t N>
QString kindName(const std::array<std::pair<Kind, const char*>, N>& table, Kind k) {
    for (const auto& [kind, name] : table)
        if (kind == k)
            return QString::fromLatin1(name);
    return {};
}

template <typename Kind, size_t N>
Kind kindOf(const std::array<std::pair<Kind, const char*>, N>& table, const QString& text, Kind fallback) {
    for (const auto& [kind, name] : table)
        if (text == QLatin1String(name))
            return kind;
    if (!text.isEmpty())
        throw ReportError(ReportErrorCode::FileUnreadable, QStringLiteral("Unknown kind: %1").arg(text));
    return fallback;
}

QJsonObject fontJson(const ReportFont& f) {
    return {{"family", f.family},
            {"size", f.pointSize},
            {"bold", f.bold},
            {"italic", f.italic},
            {"underline", f.underline}};
}

ReportFont fontFrom(const QJsonObject& o) {
    ReportFont f;
    f.family = o.value("family").toString(f.family);
    f.pointSize = o.value("size").toDouble(f.pointSize);
    f.bold = o.value("bold").toBool();
    f.italic = o.value("italic").toBool();
    f.underline = o.value("underline").toBool();
    return f;
}

QJsonObject objectJson(const ReportObject& o) {
    QJsonObject j{{"name", o.name},           {"kind", kindName(kObjectKinds, o.kind)},
                  {"left", o.left},           {"top", o.top},
                  {"width", o.width},         {"height", o.height},
                  {"font", fontJson(o.font)}, {"colour", o.colour.name()}};
    if (!o.field.isEmpty())
        j["field"] = o.field;
    if (!o.text.isEmpty())
        j["text"] = o.text;
    if (!o.subreport.isEmpty())
        j["subreport"] = o.subreport;
    if (o.canGrow)
        j["canGrow"] = true;
    if (o.suppressed)
        j["suppress"] = true;
    if (o.scaleX != 1.0)
        j["scale"] = o.scaleX;
    return j;
}

ReportObject objectFrom(const QJsonObject& j) {
    ReportObject o;
    o.name = j.value("name").toString();
    o.kind = kindOf(kObjectKinds, j.value("kind").toString(), ObjectKind::Field);
    o.field = j.value("field").toString();
    o.text = j.value("text").toString();
    o.subreport = j.value("subreport").toString();
    o.left = j.value("left").toInt(o.left);
    o.top = j.value("top").toInt(o.top);
    o.width = j.value("width").toInt(o.width);
    o.height = j.value("height").toInt(o.height);
    o.canGrow = j.value("canGrow").toBool();
    o.suppressed = j.value("suppress").toBool();
    o.scaleX = o.scaleY = j.value("scale").toDouble(1.0);
    o.font = fontFrom(j.value("font").toObject());
    const QColor c(j.value("colour").toString("#000000"));
    o.colour = c.isValid() ? c : QColor(Qt::black);
    return o;
}

QJsonArray sectionsJson(const std::vector<ReportSection>& sections) {
    QJsonArray a;
    for (const ReportSection& s : sections) {
        QJsonArray objects;
        for (const ReportObject& o : s.objects)
            objects.append(objectJson(o));
        QJsonObject j{{"name", s.name},
                      {"kind", kindName(kSectionKinds, s.kind)},
                      {"height", s.height},
                      {"objects", objects}};
        if (!s.groupField.isEmpty())
            j["group"] = s.groupField;
        if (s.suppressed)
            j["suppress"] = true;
        if (s.newPageAfter)
            j["newPageAfter"] = true;
        if (s.suppressBlank)
            j["suppressBlank"] = true;
        if (s.underlayFollowing)
            j["underlayFollowing"] = true;
        if (s.keepHeight)
            j["keepHeight"] = true;
        if (s.keepGroupTogether)
            j["keepGroupTogether"] = true;
        a.append(j);
    }
    return a;
}

std::vector<ReportSection> sectionsFrom(const QJsonArray& a) {
    std::vector<ReportSection> sections;
    for (const auto& v : a) {
        const QJsonObject j = v.toObject();
        ReportSection s;
        s.name = j.value("name").toString();
        s.kind = kindOf(kSectionKinds, j.value("kind").toString(), SectionKind::Details);
        s.groupField = j.value("group").toString();
        s.height = j.value("height").toInt(s.height);
        s.suppressed = j.value("suppress").toBool();
        s.newPageAfter = j.value("newPageAfter").toBool();
        s.suppressBlank = j.value("suppressBlank").toBool();
        s.underlayFollowing = j.value("underlayFollowing").toBool();
        s.keepHeight = j.value("keepHeight").toBool();
        s.keepGroupTogether = j.value("keepGroupTogether").toBool();
        for (const auto& o : j.value("objects").toArray())
            s.objects.push_back(objectFrom(o.toObject()));
        sections.push_back(std::move(s));
    }
    return sections;
}

} // namespace

QByteArray writeDefinition(const ReportDefinition& d) {
    QJsonArray subs;
    for (const SubreportDefinition& s : d.subreports)
        subs.append(QJsonObject{{"name", s.name},
                                {"link", s.linkField},
                                {"child", s.childField},
                                {"sections", sectionsJson(s.sections)}});
    const QJsonObject page{{"width", d.page.width},       {"height", d.page.height},
                           {"left", d.page.marginLeft},   {"top", d.page.marginTop},
                           {"right", d.page.marginRight}, {"bottom", d.page.marginBottom}};
    const QJsonObject root{{"name", d.name},
                           {"page", page},
                           {"formulas", QJsonArray::fromStringList(d.formulaFields)},
                           {"sort", QJsonArray::fromStringList(d.sortFields)},
                           {"sections", sectionsJson(d.sections)},
                           {"subreports", subs}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

ReportDefinition readDefinition(const QByteArray& json) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        throw ReportError(ReportErrorCode::FileUnreadable,
                          QStringLiteral("Not a report definition: %1").arg(error.errorString()));
    const QJsonObject root = doc.object();
    ReportDefinition d;
    d.name = root.value("name").toString();
    const QJsonObject page = root.value("page").toObject();
    d.page.width = page.value("width").toInt(d.page.width);
    d.page.height = page.value("height").toInt(d.page.height);
    d.page.marginLeft = page.value("left").toInt(d.page.marginLeft);
    d.page.marginTop = page.value("top").toInt(d.page.marginTop);
    d.page.marginRight = page.value("right").toInt(d.page.marginRight);
    d.page.marginBottom = page.value("bottom").toInt(d.page.marginBottom);
    for (const auto& f : root.value("formulas").toArray())
        d.formulaFields.append(f.toString());
    for (const auto& f : root.value("sort").toArray())
        d.sortFields.append(f.toString());
    d.sections = sectionsFrom(root.value("sections").toArray());
    for (const auto& v : root.value("subreports").toArray()) {
        const QJsonObject j = v.toObject();
        d.subreports.push_back({j.value("name").toString(), j.value("link").toString(),
                                j.value("child").toString(), sectionsFrom(j.value("sections").toArray())});
    }
    return d;
}

ReportDefinition loadDefinitionFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ReportError(ReportErrorCode::FileUnreadable,
                          QStringLiteral("Cannot open the report %1").arg(path));
    return readDefinition(file.readAll());
}

void saveDefinitionFile(const ReportDefinition& definition, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(writeDefinition(definition)) < 0 || !file.commit())
        throw ReportError(ReportErrorCode::FileNotWritable,
                          QStringLiteral("Cannot write the report %1").arg(path));
}

} // namespace lexo::report

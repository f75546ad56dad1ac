#include "EntryLists.h"

#include "ElementFonts.h"
#include "PrintSurface.h"

#include <algorithm>

namespace lexo::publish {

namespace {

struct ListItem {
    OptText key;  // what decides whether the item is listed already
    QString text; // what is appended
};

bool isAttributeList(EntryList list) {
    return list == EntryList::Attributes || list == EntryList::MeaningAttributes;
}

struct ListColumns {
    const OptText* name;
    const OptText* value;
    const OptText* abbrev;
};

ListColumns columnsOf(EntryList list, const PrintRow& r) {
    switch (list) {
    case EntryList::Attributes:
        return {&r.kategorie, &r.kategorieWert, &r.abkObjKat};
    case EntryList::Subjects:
        return {&r.sachgebiet, nullptr, &r.abkObjSach};
    case EntryList::MeaningAttributes:
        return {&r.meaningKategorie, &r.meaningKategorieWert, &r.meaningAbkKat};
    case EntryList::MeaningSubjects:
        return {&r.meaningSachgebiet, nullptr, &r.meaningAbkSach};
    }
    return {nullptr, nullptr, nullptr};
}

ListItem itemOf(EntryList list, const PrintRow& r, ListNaming naming) {
    const ListColumns c = columnsOf(list, r);
    if (!c.name || !*c.name)
        return {};
    if (naming == ListNaming::Abbreviations)
        return {*c.abbrev, c.abbrev->value_or(QString())};
    QString text = **c.name;
    if (c.value && *c.value && !(*c.value)->isEmpty())
        text += QStringLiteral(": ") + **c.value;
    return {*c.name, text};
}

QString tagOf(EntryList list, ListLevel level) {
    QString tag = isAttributeList(list) ? QStringLiteral("category_object") : QStringLiteral("field_object");
    if (list == EntryList::MeaningAttributes || list == EntryList::MeaningSubjects)
        tag = QStringLiteral("meaning_") + tag;
    if (level == ListLevel::SubEntry)
        tag += QStringLiteral("_secondlevel");
    return tag;
}

const PrintRow* rowOf(const PrintRow& r) {
    return &r;
}
const PrintRow* rowOf(const PrintRow* r) {
    return r;
}

// A list holds a few items: they are compared one by one, and an item's text is made only
// when it is listed.
template <class Rows> QString gathered(EntryList list, const Rows& rows, ListNaming naming) {
    QString text;
    std::vector<const QString*> listed;
    for (const auto& r : rows) {
        const ListColumns c = columnsOf(list, *rowOf(r));
        if (!c.name || !*c.name)
            continue;
        const OptText& key = naming == ListNaming::Abbreviations ? *c.abbrev : *c.name;
        if (!key || std::any_of(listed.begin(), listed.end(), [&](const QString* k) { return *k == *key; }))
            continue;
        listed.push_back(&*key);
        text += itemOf(list, *rowOf(r), naming).text + QStringLiteral(", ");
    }
    return text;
}

void writeGathered(EntryList list, ListLevel level, QString l, const QString& heading,
                   const ElementOutput& out);

} // namespace

QString gatherEntryList(EntryList list, const EntryRows& rows, ListNaming naming) {
    return gathered(list, rows, naming);
}

QString gatherEntryList(EntryList list, const RowRefs& rows, ListNaming naming) {
    return gathered(list, rows, naming);
}

void writeEntryList(EntryList list, ListLevel level, const EntryRows& rows, ListNaming naming,
                    const QString& heading, const ElementOutput& out) {
    writeGathered(list, level, gathered(list, rows, naming), heading, out);
}

void writeEntryList(EntryList list, ListLevel level, const RowRefs& rows, ListNaming naming,
                    const QString& heading, const ElementOutput& out) {
    writeGathered(list, level, gathered(list, rows, naming), heading, out);
}

namespace {

void writeGathered(EntryList list, ListLevel level, QString l, const QString& heading,
                   const ElementOutput& out) {
    if (l.isEmpty())
        return;
    l.chop(2);
    switch (out.mode) {
    case OutputKind::PrinterOrPreview:
        PrintString(*out.surface, *out.fonts, heading + QLatin1Char(' ') + l, 10,
                    isAttributeList(list) ? PrintFontKind::Attribute : PrintFontKind::Subject);
        break;
    case OutputKind::Xml: {
        const QString tag =
            isAttributeList(list) ? QStringLiteral("categoryobject") : QStringLiteral("fieldobject");
        out.sink->line(QLatin1Char('<') + tag + QStringLiteral("> ") + out.text(l) + QStringLiteral(" </") +
                       tag + QLatin1Char('>'));
        break;
    }
    case OutputKind::Html:
        out.sink->line(QStringLiteral("<H3>"));
        out.sink->line(out.text(heading + QLatin1Char(' ') + l));
        out.sink->line(QStringLiteral("</H3>"));
        break;
    case OutputKind::DelimitedText:
        out.writeRow(l, tagOf(list, level));
        break;
    case OutputKind::Rss:
        return;
    }
}

} // namespace

} // namespace lexo::publish

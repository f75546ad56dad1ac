#include "EntryTextWriter.h"

#include <QSet>

namespace lexo::browser {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kBlank = QStringLiteral(" ");

// One part of the copied text: its pieces on one line, each whole item taken once. (Comparing
// whole items rather than searching the text keeps "Nomen" after "Eigennomen".)
class Part {
public:
    void add(const QString& item) { add(item, item); }
    void add(const QString& key, const QString& piece) {
        if (keys_.contains(key))
            return;
        keys_.insert(key);
        text_ += piece;
    }
    const QString& text() const { return text_; }
    bool isEmpty() const { return text_.isEmpty(); }
    void clear() {
        text_.clear();
        keys_.clear();
    }

private:
    QString text_;
    QSet<QString> keys_;
};

// "name " and ": value " of an attribute (or its abbreviation alone), as one item.
void addAttribute(Part& part, const OptText& name, const OptText& value, const OptText& abbrev,
                  AttributeNaming naming) {
    QString item;
    if (naming == AttributeNaming::Abbreviations) {
        if (abbrev)
            item = *abbrev + kBlank;
    } else {
        if (name)
            item = *name + kBlank;
        if (value)
            item += QStringLiteral(": ") + *value + kBlank;
    }
    if (!item.isEmpty())
        part.add(item);
}

void addSubject(Part& part, const OptText& name, const OptText& abbrev, AttributeNaming naming) {
    const OptText& shown = naming == AttributeNaming::Abbreviations ? abbrev : name;
    if (shown)
        part.add(*shown + kBlank);
}

void addValue(Part& part, const OptText& value) {
    if (value)
        part.add(*value + kBlank);
}

QString headedPart(const QString& heading, const Part& part) {
    if (part.isEmpty())
        return {};
    return heading + kCrLf + part.text() + kCrLf;
}

// The entry's own parts: attributes, subject areas and cross-references.
struct EntryParts {
    Part attributes;
    Part subjects;
    Part crossReferences;
};

QString head(const OptText& term, const OptText* pronunciation, const OptText& remark) {
    QString text = term.value_or(QString()) + kCrLf;
    if (pronunciation)
        text += pronunciation->value_or(QString()) + kCrLf;
    return text + remark.value_or(QString()) + kCrLf;
}

QString assemble(const QString& headText, const EntryParts& entry, const EntryTextHeadings& headings,
                 const QString& body) {
    QString text = headText;
    text += headedPart(headings.entryAttributes, entry.attributes);
    text += headedPart(headings.entrySubjects, entry.subjects);
    text += kCrLf;
    text += body;
    text += kCrLf;
    text += headedPart(headings.crossReferences + QLatin1Char(':'), entry.crossReferences);
    return text;
}

// The parts of the meaning whose rows are being read.
struct MeaningParts {
    Part line;
    Part attributes;
    Part subjects;
    Part examples;

    QString block(const EntryTextHeadings& headings) const {
        QString text = line.text() + kCrLf;
        text += headedPart(headings.meaningAttributes, attributes);
        text += headedPart(headings.meaningSubjects, subjects);
        if (!examples.isEmpty())
            text += headings.examples + kCrLf + examples.text() + kCrLf;
        return text;
    }
    void clear() {
        line.clear();
        attributes.clear();
        subjects.clear();
        examples.clear();
    }
};

void readDictionaryRow(const DictionaryExportRow& row, AttributeNaming naming, EntryParts& entry,
                       MeaningParts& meaning) {
    addValue(meaning.line, row.wortbedeutung);
    if (row.beispiel) {
        const QString translation = row.beispieluebersetzung.value_or(QString());
        meaning.examples.add(*row.beispiel + QLatin1Char('\n') + translation,
                             kBlank + *row.beispiel + QStringLiteral("  ") + translation + kBlank + kCrLf);
    }
    addAttribute(entry.attributes, row.entryAttribute, row.entryAttributeValue, row.entryAttributeAbbrev,
                 naming);
    addSubject(entry.subjects, row.entrySubject, row.entrySubjectAbbrev, naming);
    addAttribute(meaning.attributes, row.meaningAttribute, row.meaningAttributeValue,
                 row.meaningAttributeAbbrev, naming);
    addSubject(meaning.subjects, row.meaningSubject, row.meaningSubjectAbbrev, naming);
    addValue(entry.crossReferences, row.crossReference);
}

OptText nonEmpty(const OptText& value) {
    if (value && value->isEmpty())
        return std::nullopt;
    return value;
}

} // namespace

QString writeDictionaryEntryText(const std::vector<DictionaryExportRow>& rows,
                                 const EntryTextHeadings& headings, AttributeNaming naming) {
    if (rows.empty())
        return {};
    const DictionaryExportRow& first = rows.front();
    EntryParts entry;
    MeaningParts meaning;
    QString meanings;
    std::optional<qint64> currentMeaning = first.meaningId;
    for (const DictionaryExportRow& row : rows) {
        if (row.meaningId != currentMeaning) {
            meanings += kCrLf + meaning.block(headings);
            meaning.clear();
            // Every meaning's rows carry all cross-references again; the last meaning refills them.
            entry.crossReferences.clear();
        }
        readDictionaryRow(row, naming, entry, meaning);
        currentMeaning = row.meaningId;
    }
    meanings += kCrLf + meaning.block(headings);
    return assemble(head(first.begriff, &first.aussprache, first.bemerkung), entry, headings, meanings);
}

QString writeLinkEntryText(const std::vector<LinkExportRow>& rows, const EntryTextHeadings& headings,
                           AttributeNaming naming) {
    if (rows.empty())
        return {};
    EntryParts entry;
    Part links;
    for (const LinkExportRow& row : rows) {
        addAttribute(entry.attributes, nonEmpty(row.entryAttribute), nonEmpty(row.entryAttributeValue),
                     nonEmpty(row.entryAttributeAbbrev), naming);
        addSubject(entry.subjects, nonEmpty(row.entrySubject), nonEmpty(row.entrySubjectAbbrev), naming);
        QString link;
        for (const OptText& piece : {nonEmpty(row.urlName), nonEmpty(row.url), nonEmpty(row.urlNote)}) {
            if (piece)
                link += kBlank + *piece;
        }
        if (!link.isEmpty()) {
            const QString key = row.urlName.value_or(QString()) + QLatin1Char('\n') +
                                row.url.value_or(QString()) + QLatin1Char('\n') +
                                row.urlNote.value_or(QString());
            links.add(key, link);
        }
        addValue(entry.crossReferences, nonEmpty(row.crossReference));
    }
    const LinkExportRow& first = rows.front();
    const QString body = kCrLf + links.text() + kCrLf;
    return assemble(head(first.begriff, nullptr, first.bemerkung), entry, headings, body);
}

} // namespace lexo::browser

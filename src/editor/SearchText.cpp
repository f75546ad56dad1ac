#include "SearchText.h"

#include <initializer_list>

namespace lexo::editor {

namespace {

// "//" + a//b//c, or nullopt when one of them is Null.
MaybeText joined(std::initializer_list<const MaybeText*> parts) {
    QString text;
    bool first = true;
    for (const MaybeText* p : parts) {
        if (!p->has_value())
            return std::nullopt;
        if (!first)
            text += QLatin1String("//");
        text += **p;
        first = false;
    }
    return text;
}

void appendPart(QString& text, const MaybeText& part) {
    if (part && !text.contains(*part, Qt::CaseSensitive))
        text += QLatin1String("//") + *part;
}

void appendTerm(QString& text, const QString& term) {
    const QString part = QLatin1String("////") + term;
    if (!text.contains(part, Qt::CaseSensitive))
        text += part;
}

} // namespace

QString dictionarySearchText(const std::vector<MeaningText>& meanings, const QString& term) {
    QString text;
    for (const MeaningText& m : meanings) {
        appendPart(text, m.wortbedeutung);
        for (const ExampleText& e : m.examples)
            appendPart(text, joined({&e.beispiel, &e.uebersetzung}));
    }
    appendTerm(text, term);
    return text;
}

QString linkSearchText(const std::vector<UrlText>& urls, const QString& term) {
    QString text;
    for (const UrlText& u : urls)
        appendPart(text, joined({&u.name, &u.url, &u.notiz}));
    appendTerm(text, term);
    return text;
}

} // namespace lexo::editor

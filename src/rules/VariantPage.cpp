#include "VariantPage.h"

#include "jet/JetError.h"

#include <limits>

namespace lexo::rules {

namespace {

bool blank(const QString& text) {
    return text.trimmed().isEmpty();
}

// The 16-bit number fields of the variant row.
qint64 shortNumber(const QString& text) {
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    if (!ok || value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max())
        throw jet::JetError(jet::ErrorCode::TypeMismatch,
                            QStringLiteral("Not a number the field can hold: ") + text);
    return value;
}

std::optional<qint64> numberOrEmpty(const QString& text) {
    return blank(text) ? std::nullopt : std::optional<qint64>(shortNumber(text));
}

QString textOrEmpty(const QString& text) {
    return blank(text) ? QString() : text;
}

QString shown(const std::optional<QString>& v) {
    return v.value_or(QString());
}

QString shown(const std::optional<qint64>& v) {
    return v ? QString::number(*v) : QString();
}

} // namespace

PairCheck checkPairs(const VariantPageTexts& t) {
    if (!blank(t.search) && blank(t.searchWithin))
        return PairCheck::SearchWithoutCount;
    if (!blank(t.positionText) && blank(t.positionCount))
        return PairCheck::PositionTextWithoutCount;
    return PairCheck::Complete;
}

VariantWrite variantWriteFrom(const VariantPageTexts& t, const PositionCaptions& c) {
    VariantWrite w;
    w.search = textOrEmpty(t.search);
    w.searchWithin = numberOrEmpty(t.searchWithin);
    w.searchReplace = textOrEmpty(t.searchReplace);
    w.front = textOrEmpty(t.front);
    w.positionText = textOrEmpty(t.positionText);
    w.positionCountOrKeep = numberOrEmpty(t.positionCount);
    w.atStart = t.position == c.start;
    w.inMiddle = t.position == c.middle;
    w.atEnd = t.position == c.end;
    w.back = textOrEmpty(t.back);
    w.priorityOrKeep = numberOrEmpty(t.priority);
    return w;
}

VariantPageTexts pageTextsFrom(const RuleVariant& v, const PositionCaptions& c, int defaultPriority) {
    VariantPageTexts t;
    t.search = shown(v.search);
    t.searchWithin = shown(v.searchWithin);
    t.searchReplace = shown(v.searchReplace);
    t.front = shown(v.front);
    t.positionText = shown(v.positionText);
    t.positionCount = shown(v.positionCount);
    t.position = c.start;
    if (v.inMiddle)
        t.position = c.middle;
    if (v.atEnd)
        t.position = c.end;
    t.back = shown(v.back);
    t.priority = v.priority ? QString::number(*v.priority) : QString::number(defaultPriority);
    return t;
}

} // namespace lexo::rules

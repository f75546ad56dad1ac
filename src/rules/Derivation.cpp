#include "Derivation.h"

namespace lexo::rules {

DerivationError::DerivationError(Kind kind, const QString& message)
    : std::runtime_error(message.toStdString()), kind_(kind) {}

namespace {

using Kind = DerivationError::Kind;

[[noreturn]] void fail(Kind kind, const char* what) {
    throw DerivationError(kind, QString::fromLatin1(what));
}

template <typename T> const T& need(const std::optional<T>& value, const char* what) {
    if (!value)
        fail(Kind::NullValue, what);
    return *value;
}

// The text of a field that holds some; null when it is empty or unset.
const QString* textOf(const std::optional<QString>& value) {
    return value && !value->isEmpty() ? &*value : nullptr;
}

// The first occurrence of S wholly inside the first N characters becomes D.
QString innerReplacement(const QString& term, const QString& search, const RuleVariant& v) {
    const qint64 within = need(v.searchWithin, "The number of characters to search in is empty.");
    const QString& replace = need(v.searchReplace, "The replacement text is empty.");
    if (within < 0)
        fail(Kind::PositionOutOfRange, "The number of characters to search in is negative.");
    QString head = term;
    QString tail;
    if (within < term.size()) {
        head = term.left(int(within));
        tail = term.mid(int(within));
    }
    const int at = head.indexOf(search, 0, Qt::CaseSensitive);
    if (at < 0)
        fail(Kind::SearchTextNotFound, "The text to replace does not occur in the term.");
    return head.left(at) + replace + head.mid(at + search.size()) + tail;
}

QString replaceStart(const QString& term, const QString& text, const std::optional<qint64>& count) {
    if (term.size() <= text.size())
        return text;
    const qint64 keep = term.size() - need(count, "The number of characters is empty.");
    if (keep < 0)
        fail(Kind::PositionOutOfRange, "More characters to replace at the start than the term has.");
    return text + term.right(int(keep));
}

// Overwrites in place from position n (1-based); the length of the term stays.
QString replaceMiddle(const QString& term, const QString& text, const std::optional<qint64>& count) {
    if (!count || *count > term.size())
        return term;
    if (*count < 1)
        fail(Kind::PositionOutOfRange, "The position in the middle is less than 1.");
    const int from = int(*count) - 1;
    const int n = std::min<int>(text.size(), term.size() - from);
    QString result = term;
    result.replace(from, n, text.left(n));
    return result;
}

QString replaceEnd(const QString& term, const QString& text, const std::optional<qint64>& count) {
    const qint64 keep = term.size() - need(count, "The number of characters is empty.");
    if (keep < 0)
        fail(Kind::PositionOutOfRange, "More characters to replace at the end than the term has.");
    return term.left(int(keep)) + text;
}

} // namespace

QString deriveForm(const QString& term, const RuleVariant& v) {
    QString t = term;
    if (const QString* search = textOf(v.search))
        t = innerReplacement(t, *search, v);
    if (const QString* text = textOf(v.positionText)) {
        if (v.atStart)
            t = replaceStart(t, *text, v.positionCount);
        if (v.inMiddle)
            t = replaceMiddle(t, *text, v.positionCount);
        if (v.atEnd)
            t = replaceEnd(t, *text, v.positionCount);
    }
    const QString& front = need(v.front, "The text to put in front is empty.");
    return front + t + v.back.value_or(QString());
}

} // namespace lexo::rules

#include "WordLine.h"

namespace lexo::browser {

namespace {
QString latin(const char* text) {
    return QString::fromLatin1(text);
}
} // namespace

QString mainEntryLineText(const QString& term, SubEntries sub, InWork work) {
    QString text = work == InWork::Yes ? latin(kInWorkPrefix) + term : term;
    if (sub == SubEntries::Some)
        text += latin(kExpandableSuffix);
    return text;
}

QString subEntryLineText(const QString& term, SubEntries sub) {
    return sub == SubEntries::Some ? term + latin(kExpandableSuffix) : latin(kSubEntryPrefix) + term;
}

bool isExpandableLine(const QString& text) {
    return text.endsWith(QStringLiteral("->"), Qt::CaseInsensitive);
}

bool isExpandedLine(const QString& text) {
    return text.endsWith(latin(kExpandedSuffix), Qt::CaseInsensitive);
}

shell::DeletionTarget deletionTargetOf(const WordLine& line) {
    return {line.id, line.mainId, line.file, isExpandedLine(line.text)};
}

bool isSubEntryLine(const QString& text) {
    return text.startsWith(QStringLiteral("---"), Qt::CaseInsensitive);
}

bool isMainEntryLine(const WordLine& line) {
    return line.id == line.mainId;
}

QString expandedLineText(const QString& text) {
    return text.left(text.size() - 2) + latin(kExpandedSuffix);
}

QString editedLineText(const QString& oldText, const QString& savedTerm) {
    const QString term = undoubledQuotes(savedTerm);
    if (isSubEntryLine(oldText))
        return latin(kSubEntryPrefix) + term;
    QString text =
        oldText.startsWith(latin(kInWorkPrefix), Qt::CaseInsensitive) ? latin(kInWorkPrefix) + term : term;
    if (isExpandableLine(oldText))
        text += latin(kExpandableSuffix);
    else if (isExpandedLine(oldText))
        text += QStringLiteral("   ") + latin(kExpandedSuffix);
    return text;
}

QString undoubledQuotes(const QString& term) {
    QString text = term;
    return text.replace(QStringLiteral("''"), QStringLiteral("'"));
}

std::int32_t leadingNumber(const QString& text) {
    const QString t = text.trimmed();
    int end = 0;
    if (end < t.size() && (t[end] == u'-' || t[end] == u'+'))
        ++end;
    while (end < t.size() && t[end].isDigit())
        ++end;
    bool ok = false;
    const qint64 value = t.left(end).toLongLong(&ok);
    return ok ? static_cast<std::int32_t>(value) : 0;
}

QString idText(std::int32_t id) {
    return id < 0 ? QString::number(id) : QLatin1Char(' ') + QString::number(id);
}

} // namespace lexo::browser

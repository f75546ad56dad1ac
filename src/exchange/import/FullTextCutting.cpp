#include "FullTextCutting.h"

#include "shell/BlankTrim.h"

#include <cmath>

namespace lexo::exchange {

QString prepareLine(const QString& line) {
    QString s = line;
    for (QChar c : {QChar('\t'), QChar('\r'), QChar('\n')})
        s.replace(c, QLatin1Char(' '));
    return shell::trimBlanks(s);
}

std::vector<Sentence> cutSentences(const QString& line, const std::array<QString, 3>& marks) {
    std::vector<Sentence> out;
    QString rest = line;
    for (;;) {
        qsizetype end = -1;
        for (const QString& m : marks) {
            if (m.isEmpty())
                continue;
            const qsizetype at = rest.indexOf(m, 0, Qt::CaseSensitive);
            if (at >= 0 && (end < 0 || at < end))
                end = at;
        }
        if (end < 0)
            return out;
        const QChar mark = rest.at(end);
        for (int repeat = 0; repeat < 2; ++repeat)
            if (end + 1 < rest.size() && rest.at(end + 1) == mark)
                ++end;
        const QString sentence = shell::trimBlanks(rest.left(end + 1));
        if (sentence.size() >= 2)
            out.push_back({sentence, mark});
        rest = shell::trimBlanks(rest.mid(end + 1));
    }
}

QString cleanText(QString text) {
    for (const char* s : {".", ",", "!", "?", ":"})
        text.replace(QLatin1String(s), QStringLiteral(" "));
    text.replace(QStringLiteral(" - "), QStringLiteral(" "));
    text.replace(QStringLiteral(" \u2013 "), QStringLiteral(" "));
    for (const char* s : {"/", "\\", "&"})
        text.replace(QLatin1String(s), QStringLiteral(" "));
    static const QString removed =
        QStringLiteral("*+=()[]\u00A7$%<>|#~{};\"\u201D\u201C\u00AB\u00BB0123456789");
    for (QChar c : removed)
        text.remove(c);
    for (int n = 2; n <= 11; ++n)
        text.replace(QString(n, QLatin1Char(' ')), QStringLiteral(" "));
    return text;
}

QString cleanedSentence(const Sentence& sentence) {
    QString copy = sentence.text;
    copy.replace(sentence.mark, QLatin1Char(' '));
    return cleanText(copy);
}

QStringList takeWords(const QString& cleaned) {
    QStringList words;
    QString copy = cleaned;
    while (!copy.isEmpty()) {
        const qsizetype blank = copy.indexOf(QLatin1Char(' '));
        if (blank < 0)
            break;
        const QString word = shell::trimBlanks(copy.left(blank));
        copy = copy.mid(blank + 1);
        if (!word.isEmpty())
            words << word;
    }
    return words;
}

int wordCount(const QString& cleaned) {
    return static_cast<int>(cleaned.count(QLatin1Char(' ')));
}

int halfContextLength(int length) {
    return static_cast<int>(std::nearbyint(length / 2.0));
}

QString contextSnippet(const QString& word, const QString& sentence, int half, const QString& ellipsis,
                       QChar endMark) {
    const QString blank = QStringLiteral(" ");
    // p counts from 1; 0 when the word does not occur.
    qsizetype p = sentence.indexOf(blank + word + blank, 0, Qt::CaseSensitive) + 1;
    if (p == 0)
        p = sentence.indexOf(word + blank, 0, Qt::CaseSensitive) + 1;
    if (p == 0)
        p = sentence.indexOf(blank + word, 0, Qt::CaseSensitive) + 1;
    if (p == 0)
        p = sentence.indexOf(word, 0, Qt::CaseSensitive) + 1;
    const qsizetype start = std::max<qsizetype>(1, p - half);
    QString window = shell::trimBlanks(sentence.mid(start - 1, word.size() + 2 * half));
    if (p != 1) {
        const qsizetype first = window.indexOf(QLatin1Char(' '));
        if (first >= 0)
            window = window.mid(first);
    }
    if (!window.isEmpty() && window.back() != endMark) {
        const qsizetype last = window.lastIndexOf(QLatin1Char(' '));
        if (last >= 0)
            window = shell::trimBlanks(window.left(last + 1));
    }
    return ellipsis + blank + shell::trimBlanks(window) + blank + ellipsis;
}

} // namespace lexo::exchange

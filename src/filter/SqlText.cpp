#include "filter/SqlText.h"

#include "shell/EscapeSQLText.h"

#include <QStringList>

namespace lexo::filter {

namespace {

bool isWordChar(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// Walks the text and calls visit(position, depth) for every character outside literals and
// bracketed names; visit returns true to stop. Returns the position where it stopped, or -1.
template <typename Visit> int scanOutsideLiterals(const QString& text, int from, Visit visit) {
    int depth = 0;
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // A doubled quote inside a literal stands for one quote.
            int j = i + 1;
            while (j < n) {
                if (text.at(j) == c) {
                    if (j + 1 < n && text.at(j + 1) == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            i = j;
            continue;
        }
        if (c == QLatin1Char('[')) {
            const int close = text.indexOf(QLatin1Char(']'), i + 1);
            i = close < 0 ? n : close;
            continue;
        }
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')') && depth > 0)
            --depth;
        if (i >= from && visit(i, depth))
            return i;
    }
    return -1;
}

// Length of the keyword's match at position i (its words may be split by white space), or 0.
int matchAt(const QString& text, int i, const QStringList& words) {
    if (i > 0 && isWordChar(text.at(i - 1)))
        return 0;
    int pos = i;
    for (int w = 0; w < words.size(); ++w) {
        if (w > 0) {
            const int start = pos;
            while (pos < text.size() && text.at(pos).isSpace())
                ++pos;
            if (pos == start)
                return 0;
        }
        const QString& word = words.at(w);
        if (QStringView(text).mid(pos, word.size()).compare(word, Qt::CaseInsensitive) != 0)
            return 0;
        pos += word.size();
    }
    if (pos < text.size() && isWordChar(text.at(pos)))
        return 0;
    return pos - i;
}

} // namespace

int findKeyword(const QString& text, const QString& keyword, Depth depth, int from) {
    const QStringList words = keyword.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return -1;
    return scanOutsideLiterals(text, from, [&](int i, int d) {
        if (depth == Depth::TopLevel && d > 0)
            return false;
        // A "(" itself is counted before the visit; a keyword never starts with it.
        return matchAt(text, i, words) > 0;
    });
}

bool containsKeyword(const QString& text, const QString& keyword, Depth depth) {
    return findKeyword(text, keyword, depth) >= 0;
}

bool containsOutsideLiterals(const QString& text, const QString& needle) {
    QString outside(text.size(), QLatin1Char(' '));
    scanOutsideLiterals(text, 0, [&](int i, int) {
        outside[i] = text.at(i);
        return false;
    });
    return outside.contains(needle, Qt::CaseInsensitive);
}

int findSemicolon(const QString& text) {
    return scanOutsideLiterals(text, 0, [&](int i, int) { return text.at(i) == QLatin1Char(';'); });
}

QString upperOutsideLiterals(const QString& text) {
    QString out = text;
    scanOutsideLiterals(text, 0, [&](int i, int) {
        out[i] = text.at(i).toUpper();
        return false;
    });
    // Bracketed names stay as written; names match without regard to case anyway.
    return out;
}

QString trimBlanks(const QString& text) {
    int begin = 0;
    int end = text.size();
    while (begin < end && text.at(begin) == QLatin1Char(' '))
        ++begin;
    while (end > begin && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}

QString sqlTextLiteral(const QString& text) {
    return QLatin1Char('\'') + shell::EscapeSQLText(text) + QLatin1Char('\'');
}

} // namespace lexo::filter

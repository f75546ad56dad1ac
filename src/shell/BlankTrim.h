#pragma once

#include <QString>

namespace lexo::shell {

// Leading and trailing blanks (character 32) only; tabs and other white space stay.
inline QString trimBlanks(const QString& text) {
    qsizetype b = 0, e = text.size();
    while (b < e && text.at(b) == QLatin1Char(' '))
        ++b;
    while (e > b && text.at(e - 1) == QLatin1Char(' '))
        --e;
    return text.mid(b, e - b);
}

} // namespace lexo::shell

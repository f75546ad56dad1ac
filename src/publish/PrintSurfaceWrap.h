#pragma once

#include <QString>

#include <vector>

namespace lexo::publish {

template <typename Measure>
std::vector<QString> wrapPrintText(const QString& text, double maxWidth, Measure measure) {
    std::vector<QString> lines;
    QString current;
    auto endLine = [&] {
        lines.push_back(current.trimmed());
        current.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            endLine();
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            continue;
        }
        if (c == QLatin1Char(' ') && measure(current) > maxWidth) {
            endLine();
            continue;
        }
        current += c;
    }
    if (!current.trimmed().isEmpty() || lines.empty())
        endLine();
    return lines;
}

} // namespace lexo::publish

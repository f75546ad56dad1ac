#pragma once

#include <QString>

#include <ostream>

// Readable QStrings in test failures.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace lexo::shell::test {

// The QApplication of the widget tests, made on first use.
void ensureApplication();

// Writes a text file (UTF-8), making its folder.
void writeTextFile(const QString& path, const QString& text);
QByteArray readFileBytes(const QString& path);

} // namespace lexo::shell::test

#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>
#include <vector>

namespace lexo::shell::tools {

// A fault in a source file of the resource database, with the file and line it is in.
class ResourceSourceError : public std::runtime_error {
public:
    explicit ResourceSourceError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// A tab-separated text file: UTF-8, first line the column names, "\t", "\n" and "\\" standing
// for tab, line break and backslash. Blank lines are skipped; a row with another number of
// cells than the header is an error.
struct TsvFile {
    QString path;
    QStringList header;
    std::vector<QStringList> rows;
    std::vector<int> lineNumbers; // the line of each row, for messages

    static TsvFile read(const QString& path);
    static TsvFile parse(const QString& text, const QString& pathForMessages);

    // The index of a header column, without regard to case; -1 when there is none.
    int column(const QString& name) const;
};

QString unescapeTsvCell(const QString& cell);

} // namespace lexo::shell::tools

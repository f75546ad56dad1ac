#include "TsvFile.h"

#include <QFile>

namespace lexo::shell::tools {

QString unescapeTsvCell(const QString& cell) {
    QString out;
    out.reserve(cell.size());
    for (qsizetype i = 0; i < cell.size(); ++i) {
        const QChar c = cell[i];
        if (c != QLatin1Char('\\') || i + 1 == cell.size()) {
            out += c;
            continue;
        }
        const QChar next = cell[++i];
        if (next == QLatin1Char('t'))
            out += QLatin1Char('\t');
        else if (next == QLatin1Char('n'))
            out += QLatin1Char('\n');
        else if (next == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        else {
            out += c; // an unknown escape stays as written
            out += next;
        }
    }
    return out;
}

TsvFile TsvFile::read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ResourceSourceError(QStringLiteral("%1: cannot be read: %2").arg(path, file.errorString()));
    return parse(QString::fromUtf8(file.readAll()), path);
}

TsvFile TsvFile::parse(const QString& text, const QString& pathForMessages) {
    TsvFile tsv;
    tsv.path = pathForMessages;
    const QStringList lines = text.split(QLatin1Char('\n'));
    bool haveHeader = false;
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (!haveHeader && line.startsWith(QChar(0xFEFF)))
            line.remove(0, 1);
        if (line.trimmed().isEmpty())
            continue;
        QStringList cells = line.split(QLatin1Char('\t'));
        if (!haveHeader) {
            for (QString& c : cells)
                c = c.trimmed();
            tsv.header = cells;
            haveHeader = true;
            continue;
        }
        if (cells.size() != tsv.header.size())
            throw ResourceSourceError(QStringLiteral("%1:%2: %3 cells, the header has %4")
                                          .arg(pathForMessages)
                                          .arg(i + 1)
                                          .arg(cells.size())
                                          .arg(tsv.header.size()));
        for (QString& c : cells)
            c = unescapeTsvCell(c);
        tsv.rows.push_back(cells);
        tsv.lineNumbers.push_back(i + 1);
    }
    if (!haveHeader)
        throw ResourceSourceError(QStringLiteral("%1: no header line").arg(pathForMessages));
    return tsv;
}

int TsvFile::column(const QString& name) const {
    for (int i = 0; i < header.size(); ++i)
        if (header[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace lexo::shell::tools

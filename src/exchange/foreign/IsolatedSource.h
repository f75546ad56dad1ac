#pragma once

#include "ForeignSource.h"

#include <QByteArray>

#include <QByteArray>

#include <chrono>

namespace lexo::exchange {

// The formats whose library cannot be trusted with a damaged file (it may read past its buffers
// or never end): they are read in a child process, the program's reader, with a time limit.
// A Paradox source is the folder of its tables.
enum class IsolatedFormat { Excel97, Lotus, Paradox };

// A foreign file read by the reader program (lexomant-reader) in a process of its own: a crash,
// a hang past the time limit or output that is not the reader's ends in ExchangeError, never
// in the program. The rows come back whole, as the reader in this process would give them.
class IsolatedSource final : public ForeignSource {
public:
    IsolatedSource(IsolatedFormat format, QString path, QString readerProgram = foreignReaderProgram(),
                   std::chrono::milliseconds timeLimit = std::chrono::seconds(30));

    QStringList tableNames(TableKind kind) const override;
    ForeignTable readTable(const QString& name) const override;

    // A Lotus file: false when it names no character set (the DOS releases' files); then its
    // text is read in the one given to readIn (a libwps name such as "CP437").
    bool namesCharacterSet() const;
    void readIn(QByteArray characterSet) { characterSet_ = std::move(characterSet); }

    // The reader beside the program's executable, else the one of the build tree.
    static QString foreignReaderProgram();

private:
    QByteArray run(const QString& format, const QStringList& arguments) const;

    IsolatedFormat format_;
    QString path_;
    QString program_;
    std::chrono::milliseconds timeLimit_;
    QByteArray characterSet_;
};

// The reader program's side: reads the file in this process and writes the answer (the table
// names, the table, or whether a Lotus file names its character set) to out. Returns the exit
// code: 0 done, 2 the file cannot be read, 3 the table holds more text than a foreign table
// may, 1 the arguments are wrong. Arguments: the format ("xls", "lotus", "paradox", or
// "lotus-charset" for the question), the path (the folder for Paradox) and, for a table, its
// name and, for a Lotus table, the character set to read it in.
int runForeignReader(const QStringList& arguments, QIODevice& out, QIODevice& err);

} // namespace lexo::exchange

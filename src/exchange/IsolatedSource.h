#pragma once

#include "ForeignSource.h"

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

    // The reader beside the program's executable, else the one of the build tree.
    static QString foreignReaderProgram();

private:
    QByteArray run(const QStringList& arguments) const;

    IsolatedFormat format_;
    QString path_;
    QString program_;
    std::chrono::milliseconds timeLimit_;
};

// The reader program's side: reads the file in this process and writes the answer (the table
// names, or the table) to out. Returns the exit code: 0 done, 2 the file cannot be read, 3 the
// table holds more text than a foreign table may, 1 the arguments are wrong. Arguments: the format ("xls",
// "lotus" or "paradox"), the path (the folder for Paradox) and, for a table, its name.
int runForeignReader(const QStringList& arguments, QIODevice& out, QIODevice& err);

} // namespace lexo::exchange

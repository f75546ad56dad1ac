// A delimited text file with the schema.ini beside it: the input is the schema.ini, a NUL
// byte and the text. Any input reads or fails with ExchangeError; nothing else may happen.
#include "exchange/foreign/DelimitedTextSource.h"
#include "exchange/foreign/ExchangeError.h"

#include "FuzzFiles.h"

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir dir;
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype split = input.indexOf('\0');
    writeFuzzFile(QDir(dir.path()).filePath("schema.ini"), split < 0 ? input : input.left(split));
    writeFuzzFile(QDir(dir.path()).filePath("words.txt"), split < 0 ? QByteArray() : input.mid(split + 1));
    try {
        lexo::exchange::DelimitedTextSource source(dir.path(), "words.txt");
        if (const auto problem = source.declaredUtf8Problem(); problem && !problem->proposal.isEmpty())
            source.readAs(problem->proposal);
        const lexo::exchange::ForeignTable table = source.readTable("words.txt");
        for (const auto& row : table.rows)
            if (row.size() != table.columns.size())
                __builtin_trap();
    } catch (const lexo::exchange::ExchangeError&) {
    }
    return 0;
}

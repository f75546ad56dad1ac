// A dBASE table with its memo file: the input is the .dbf, a separator line "\n--memo--\n" and
// the .dbt (or the .fpt, when the table's first byte is FoxPro's). Any input reads or fails with
// ExchangeError; nothing else may happen, and no row is longer or shorter than the columns.
#include "exchange/foreign/DbfSource.h"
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
    const QByteArray separator("\n--memo--\n");
    const qsizetype split = input.indexOf(separator);
    const QByteArray table = split < 0 ? input : input.left(split);
    const QByteArray memo = split < 0 ? QByteArray() : input.mid(split + separator.size());
    const bool foxPro = !table.isEmpty() && static_cast<quint8>(table.at(0)) == 0xF5;
    QDir(dir.path()).remove("t.dbt");
    QDir(dir.path()).remove("t.fpt");
    writeFuzzFile(QDir(dir.path()).filePath("t.dbf"), table);
    if (split >= 0)
        writeFuzzFile(QDir(dir.path()).filePath(foxPro ? "t.fpt" : "t.dbt"), memo);
    try {
        const lexo::exchange::ForeignTable t = lexo::exchange::DbfSource(dir.path()).readTable("t.dbf");
        for (const auto& row : t.rows)
            if (row.size() != t.columns.size())
                __builtin_trap();
    } catch (const lexo::exchange::ExchangeError&) {
    }
    return 0;
}

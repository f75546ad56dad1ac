// A schema.ini on its own: the input is the file. Its section for words.txt is read, and what the
// reader found is written back as the export writes it and read again, which must succeed. Any
// input reads or fails with ExchangeError; nothing else may happen.
#include "exchange/foreign/ExchangeError.h"
#include "exchange/foreign/SchemaIni.h"

#include "FuzzFiles.h"

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir dir;
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    writeFuzzFile(QDir(dir.path()).filePath("schema.ini"), input);
    try {
        const auto layout = lexo::exchange::readSchemaIni(dir.path(), "words.txt");
        if (!layout)
            return 0;
        lexo::exchange::fieldSeparator(layout->separator);
        lexo::exchange::writeSchemaIni(dir.path(), lexo::exchange::exportSchemaLines(*layout));
        if (!lexo::exchange::readSchemaIni(dir.path(), "words.txt"))
            __builtin_trap();
    } catch (const lexo::exchange::ExchangeError&) {
    }
    return 0;
}

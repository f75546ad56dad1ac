// A Paradox table through the header check that stands before pxlib: any input is accepted or
// refused with ExchangeError, and what is accepted keeps pxlib inside the file and its fields
// inside the record.
#include "exchange/foreign/ExchangeError.h"
#include "exchange/foreign/ParadoxHeader.h"

#include <QBuffer>
#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    try {
        const lexo::exchange::ParadoxHeader h =
            lexo::exchange::checkParadoxHeader(file, QStringLiteral("t.db"));
        if (h.headerSize + static_cast<qint64>(h.blocks) * h.blockSize > bytes.size() || h.fields.empty() ||
            h.recordSize > h.blockSize || h.firstBlock > h.blocks)
            __builtin_trap();
    } catch (const lexo::exchange::ExchangeError&) {
    }
    return 0;
}

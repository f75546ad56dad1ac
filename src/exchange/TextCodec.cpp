#include "TextCodec.h"

#include "ExchangeError.h"

#include <unicode/ucnv.h>

#include <QStringDecoder>
#include <QStringEncoder>

#include <memory>

namespace lexo::exchange {

namespace {

const char* icuName(CharacterSet set) {
    return set == CharacterSet::Oem ? "ibm-850" : "windows-1252";
}

struct ConverterCloser {
    void operator()(UConverter* c) const { ucnv_close(c); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

Converter openConverter(CharacterSet set) {
    UErrorCode status = U_ZERO_ERROR;
    Converter c(ucnv_open(icuName(set), &status));
    if (U_FAILURE(status))
        throw ExchangeError(shell::RuntimeError::Internal,
                            QStringLiteral("Character set %1 is not available.").arg(icuName(set)));
    return c;
}

QString decodeCodePage(const QByteArray& bytes, CharacterSet set) {
    Converter c = openConverter(set);
    QString out(bytes.size(), Qt::Uninitialized);
    UErrorCode status = U_ZERO_ERROR;
    const int32_t n = ucnv_toUChars(c.get(), reinterpret_cast<UChar*>(out.data()), out.size(),
                                    bytes.constData(), bytes.size(), &status);
    out.resize(n);
    return out;
}

QByteArray encodeCodePage(const QString& text, CharacterSet set) {
    Converter c = openConverter(set);
    QByteArray out(text.size() * 2 + 8, Qt::Uninitialized);
    UErrorCode status = U_ZERO_ERROR;
    const int32_t n = ucnv_fromUChars(c.get(), out.data(), out.size(),
                                      reinterpret_cast<const UChar*>(text.constData()), text.size(), &status);
    out.resize(n);
    return out;
}

} // namespace

QString decodeText(const QByteArray& bytes, CharacterSet set) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder d(QStringConverter::Utf16);
        return d.decode(bytes);
    }
    switch (set) {
    case CharacterSet::Utf8:
        return QString::fromUtf8(bytes);
    case CharacterSet::Unicode: {
        QStringDecoder d(QStringConverter::Utf16LE);
        return d.decode(bytes);
    }
    case CharacterSet::Ansi:
    case CharacterSet::Oem:
        break;
    }
    return decodeCodePage(bytes, set);
}

QByteArray encodeText(const QString& text, CharacterSet set) {
    switch (set) {
    case CharacterSet::Utf8:
        return text.toUtf8();
    case CharacterSet::Unicode: {
        QStringEncoder e(QStringConverter::Utf16LE, QStringConverter::Flag::Stateless);
        return e.encode(text);
    }
    case CharacterSet::Ansi:
    case CharacterSet::Oem:
        break;
    }
    return encodeCodePage(text, set);
}

QByteArray byteOrderMark(CharacterSet set) {
    return set == CharacterSet::Unicode ? QByteArray("\xFF\xFE", 2) : QByteArray();
}

} // namespace lexo::exchange

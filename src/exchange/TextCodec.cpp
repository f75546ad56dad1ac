#include "TextCodec.h"

#include "ExchangeError.h"

#include <unicode/ucnv.h>
#include <unicode/ucsdet.h>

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

Converter openConverter(const char* name) {
    UErrorCode status = U_ZERO_ERROR;
    Converter c(ucnv_open(name, &status));
    if (U_FAILURE(status))
        throw ExchangeError(shell::RuntimeError::Internal,
                            QStringLiteral("Character set %1 is not available.").arg(QLatin1String(name)));
    return c;
}

Converter openConverter(CharacterSet set) {
    return openConverter(icuName(set));
}

QString decodeCodePage(const QByteArray& bytes, Converter c) {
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
    return decodeCodePage(bytes, openConverter(set));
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

bool converterAvailable(const QByteArray& name) {
    UErrorCode status = U_ZERO_ERROR;
    Converter c(ucnv_open(name.constData(), &status));
    return U_SUCCESS(status) && c;
}

QString decodeWith(const QByteArray& bytes, const QByteArray& converter) {
    if (converter.compare("UTF-8", Qt::CaseInsensitive) == 0)
        return QString::fromUtf8(bytes);
    return decodeCodePage(bytes, openConverter(converter.constData()));
}

qsizetype unwritableCount(const QString& text, CharacterSet set) {
    if (set == CharacterSet::Utf8 || set == CharacterSet::Unicode)
        return 0;
    Converter c = openConverter(set);
    UErrorCode status = U_ZERO_ERROR;
    // Stop at each character the page lacks instead of writing its substitute.
    ucnv_setFromUCallBack(c.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    qsizetype missing = 0;
    const auto* source = reinterpret_cast<const UChar*>(text.constData());
    const UChar* const end = source + text.size();
    char buffer[4096];
    while (source < end) {
        char* target = buffer;
        status = U_ZERO_ERROR;
        ucnv_fromUnicode(c.get(), &target, buffer + sizeof buffer, &source, end, nullptr, true, &status);
        if (status == U_INVALID_CHAR_FOUND || status == U_ILLEGAL_CHAR_FOUND) {
            ++missing;
            ucnv_reset(c.get());
        } else if (U_FAILURE(status) && status != U_BUFFER_OVERFLOW_ERROR) {
            break;
        }
    }
    return missing;
}

std::optional<qsizetype> firstInvalidUtf8(const QByteArray& bytes) {
    QStringDecoder d(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = d.decode(bytes);
    if (!d.hasError())
        return std::nullopt;
    // The decoder does not say where; the first replacement character that the bytes did not
    // hold themselves marks it.
    const qsizetype at = text.indexOf(QChar::ReplacementCharacter);
    return at < 0 ? 0 : text.left(at).toUtf8().size();
}

std::optional<QByteArray> detectEncoding(const QByteArray& bytes) {
    UErrorCode status = U_ZERO_ERROR;
    UCharsetDetector* detector = ucsdet_open(&status);
    if (U_FAILURE(status))
        return std::nullopt;
    ucsdet_setText(detector, bytes.constData(), static_cast<int32_t>(bytes.size()), &status);
    const UCharsetMatch* match = ucsdet_detect(detector, &status);
    std::optional<QByteArray> name;
    if (U_SUCCESS(status) && match) {
        const char* n = ucsdet_getName(match, &status);
        if (U_SUCCESS(status) && n)
            name = QByteArray(n);
    }
    ucsdet_close(detector);
    return name;
}

QByteArray byteOrderMark(CharacterSet set) {
    return set == CharacterSet::Unicode ? QByteArray("\xFF\xFE", 2) : QByteArray();
}

} // namespace lexo::exchange

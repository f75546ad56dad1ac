#include "TextCodec.h"

#include "ExchangeError.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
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

// A "?" for each character the page lacks, as the export's warning says. ICU's own substitute
// is the page's control character 0x1A, which a re-import would put into terms, and its
// callbacks drop invisible characters such as the zero-width joiner instead of counting them.
// The context, when set, counts them.
void questionMarkEach(const void* context, UConverterFromUnicodeArgs* args, const UChar*, int32_t, UChar32,
                      UConverterCallbackReason reason, UErrorCode* err) {
    if (reason > UCNV_IRREGULAR)
        return;
    if (context)
        ++*static_cast<qsizetype*>(const_cast<void*>(context));
    *err = U_ZERO_ERROR;
    ucnv_cbFromUWriteBytes(args, "?", 1, 0, err);
}

QByteArray encodeCodePage(const QString& written, CharacterSet set, qsizetype* replaced = nullptr) {
    // A code page has the composed letters only: "e" with a combining accent becomes "é", not "?".
    const QString text = written.normalized(QString::NormalizationForm_C);
    Converter c = openConverter(set);
    QByteArray out(text.size() * 2 + 8, Qt::Uninitialized);
    UErrorCode status = U_ZERO_ERROR;
    ucnv_setFromUCallBack(c.get(), questionMarkEach, replaced, nullptr, nullptr, &status);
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
    qsizetype missing = 0;
    encodeCodePage(text, set, &missing);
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

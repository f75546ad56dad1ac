#include "EncodedFileSink.h"

#include "PublishError.h"

#include <QSaveFile>

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>

namespace lexo::publish {

namespace {

constexpr qsizetype kBufferLimit = 1 << 16;

UConverter* openConverter(const QString& charset) {
    UErrorCode status = U_ZERO_ERROR;
    const QByteArray name = charset.trimmed().toLatin1();
    UConverter* c = ucnv_open(name.constData(), &status);
    if (U_FAILURE(status)) {
        if (c)
            ucnv_close(c);
        return nullptr;
    }
    return c;
}

} // namespace

bool isKnownCharset(const QString& charset) {
    if (charset.trimmed().isEmpty())
        return false;
    UConverter* c = openConverter(charset);
    if (!c)
        return false;
    ucnv_close(c);
    return true;
}

QString usableCharset(const QString& charset) {
    return isKnownCharset(charset) ? charset.trimmed() : QStringLiteral("UTF-8");
}

EncodedFileSink::EncodedFileSink(const QString& path, const QString& charset, Unmappable unmappable)
    : path_(path), file_(std::make_unique<QSaveFile>(path)), converter_(openConverter(charset)) {
    if (!converter_)
        throw PublishError(QStringLiteral("Unknown character set: %1").arg(charset));
    UErrorCode status = U_ZERO_ERROR;
    if (unmappable == Unmappable::NumericReference)
        ucnv_setFromUCallBack(converter_, UCNV_FROM_U_CALLBACK_ESCAPE, UCNV_ESCAPE_XML_DEC, nullptr, nullptr,
                              &status);
    else
        ucnv_setSubstChars(converter_, "?", 1, &status);
    if (!file_->open(QIODevice::WriteOnly)) {
        ucnv_close(converter_);
        converter_ = nullptr;
        throw PublishError(QStringLiteral("Cannot write %1: %2").arg(path, file_->errorString()));
    }
}

EncodedFileSink::~EncodedFileSink() {
    if (file_ && file_->isOpen())
        file_->cancelWriting();
    if (converter_)
        ucnv_close(converter_);
}

void EncodedFileSink::write(const QString& piece) {
    convert(piece, false);
    if (buffer_.size() >= kBufferLimit)
        flushBuffer();
}

void EncodedFileSink::convert(const QString& piece, bool flush) {
    const UChar* source = reinterpret_cast<const UChar*>(piece.utf16());
    const UChar* sourceEnd = source + piece.size();
    char chunk[4096];
    UErrorCode status = U_ZERO_ERROR;
    do {
        status = U_ZERO_ERROR;
        char* target = chunk;
        ucnv_fromUnicode(converter_, &target, chunk + sizeof chunk, &source, sourceEnd, nullptr, flush,
                         &status);
        buffer_.append(chunk, target - chunk);
    } while (status == U_BUFFER_OVERFLOW_ERROR);
    if (U_FAILURE(status))
        throw PublishError(QStringLiteral("Cannot convert the text for %1: %2")
                               .arg(path_, QString::fromLatin1(u_errorName(status))));
}

void EncodedFileSink::flushBuffer() {
    if (buffer_.isEmpty())
        return;
    if (file_->write(buffer_) != buffer_.size())
        throw PublishError(QStringLiteral("Cannot write %1: %2").arg(path_, file_->errorString()));
    buffer_.clear();
}

void EncodedFileSink::commit() {
    convert(QString(), true);
    flushBuffer();
    if (!file_->commit())
        throw PublishError(QStringLiteral("Cannot write %1: %2").arg(path_, file_->errorString()));
}

} // namespace lexo::publish

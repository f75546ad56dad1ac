#include "EncodedFileSink.h"

#include "PublishError.h"

#include <QFile>

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>

#include <filesystem>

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
    : path_(path), file_(std::make_unique<QFile>(path + QStringLiteral(".part"))),
      converter_(openConverter(charset)) {
    if (!converter_)
        throw PublishError(QStringLiteral("Unknown character set: %1").arg(charset));
    UErrorCode status = U_ZERO_ERROR;
    if (unmappable == Unmappable::NumericReference)
        ucnv_setFromUCallBack(converter_, UCNV_FROM_U_CALLBACK_ESCAPE, UCNV_ESCAPE_XML_DEC, nullptr, nullptr,
                              &status);
    else
        ucnv_setSubstChars(converter_, "?", 1, &status);
    if (!file_->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        ucnv_close(converter_);
        converter_ = nullptr;
        throw PublishError(QStringLiteral("Cannot write %1: %2").arg(path, file_->errorString()));
    }
    // A file written again keeps the permissions it had.
    std::error_code ignored;
    const auto target = std::filesystem::status(std::filesystem::path(path.toStdU16String()), ignored);
    if (std::filesystem::exists(target))
        std::filesystem::permissions(std::filesystem::path(file_->fileName().toStdU16String()),
                                     target.permissions(), ignored);
}

EncodedFileSink::~EncodedFileSink() {
    if (file_ && file_->isOpen()) {
        file_->close();
        file_->remove();
    }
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
    file_->close();
    if (file_->error() != QFileDevice::NoError) {
        const QString why = file_->errorString();
        file_->remove();
        throw PublishError(QStringLiteral("Cannot write %1: %2").arg(path_, why));
    }
    // rename() replaces the target in one step.
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(file_->fileName().toStdU16String()),
                            std::filesystem::path(path_.toStdU16String()), error);
    if (error) {
        file_->remove();
        throw PublishError(
            QStringLiteral("Cannot write %1: %2").arg(path_, QString::fromStdString(error.message())));
    }
}

} // namespace lexo::publish

#include "EncodedFileSink.h"

#include "PublishError.h"

#include <QFile>

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>

#include <algorithm>
#include <filesystem>

namespace lexo::publish {

// What the converter's callback writes for a character the set lacks, and where it counts it.
struct Substitution {
    Unmappable kind;
    qint64* count;
};

namespace {

constexpr qsizetype kBufferLimit = 1 << 16;
constexpr qsizetype kPendingLimit = 1 << 14;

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

// One reference or "?" per character, where ICU's own callbacks drop the default-ignorable
// ones (U+200D would vanish and 👩‍👩‍👧 fall apart into three pictures).
void substituteEach(const void* context, UConverterFromUnicodeArgs* args, const UChar*, int32_t,
                    UChar32 codePoint, UConverterCallbackReason reason, UErrorCode* err) {
    if (reason > UCNV_IRREGULAR)
        return;
    const auto* sub = static_cast<const Substitution*>(context);
    ++*sub->count;
    *err = U_ZERO_ERROR;
    QString text = QStringLiteral("?");
    if (sub->kind == Unmappable::NumericReference)
        // A lone surrogate has no reference of its own: the replacement character stands for it.
        text = QStringLiteral("&#%1;").arg(reason == UCNV_UNASSIGNED ? codePoint : 0xFFFD);
    const auto* source = reinterpret_cast<const UChar*>(text.utf16());
    ucnv_cbFromUWriteUChars(args, &source, source + text.size(), 0, err);
}

bool inTis620(char16_t c) {
    return c < 0x80 || (c >= 0x0E01 && c <= 0x0E3A) || (c >= 0x0E3F && c <= 0x0E5B);
}

bool isUnicodeWithoutMark(const char* canonicalName) {
    const QByteArray name(canonicalName);
    return name == "UTF-16LE" || name == "UTF-16BE" || name == "UTF-32LE" || name == "UTF-32BE";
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
      converter_(openConverter(charset)), unmappable_(unmappable),
      strictTis620_(charset.trimmed().compare(QStringLiteral("TIS-620"), Qt::CaseInsensitive) == 0) {
    if (!converter_)
        throw PublishError(QStringLiteral("Unknown character set: %1").arg(charset));
    substitution_ = std::make_unique<Substitution>(Substitution{unmappable, &replaced_});
    UErrorCode status = U_ZERO_ERROR;
    ucnv_setFromUCallBack(converter_, substituteEach, substitution_.get(), nullptr, nullptr, &status);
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
    UErrorCode nameStatus = U_ZERO_ERROR;
    const char* canonical = ucnv_getName(converter_, &nameStatus);
    composed_ = !QByteArray(canonical).startsWith("UTF-");
    batched_ = !composed_ && !strictTis620_;
    if (isUnicodeWithoutMark(canonical))
        convert(QString(QChar(0xFEFF)), false);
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
    if (batched_) {
        pending_ += piece;
        if (pending_.size() >= kPendingLimit)
            convertPending();
        return;
    }
    convert(piece, false);
    if (buffer_.size() >= kBufferLimit)
        flushBuffer();
}

void EncodedFileSink::line(const QString& text) {
    if (!batched_) {
        OutputSink::line(text);
        return;
    }
    pending_ += text;
    pending_ += QLatin1String("\r\n");
    if (pending_.size() >= kPendingLimit)
        convertPending();
}

void EncodedFileSink::convertPending() {
    if (pending_.isEmpty())
        return;
    convert(pending_, false);
    pending_.resize(0);
    if (buffer_.size() >= kBufferLimit)
        flushBuffer();
}

qint64 EncodedFileSink::replacedCount() {
    convertPending();
    return replaced_;
}

QString EncodedFileSink::withinRepertoire(const QString& piece) {
    if (!strictTis620_ ||
        std::all_of(piece.begin(), piece.end(), [](QChar c) { return inTis620(c.unicode()); }))
        return piece;
    QString out;
    for (qsizetype i = 0; i < piece.size(); ++i) {
        char32_t c = piece.at(i).unicode();
        if (piece.at(i).isHighSurrogate() && i + 1 < piece.size() && piece.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(piece.at(i), piece.at(i + 1));
            ++i;
        }
        if (c <= 0xFFFF && inTis620(char16_t(c))) {
            out += QChar(char16_t(c));
            continue;
        }
        ++replaced_;
        out += unmappable_ == Unmappable::NumericReference ? QStringLiteral("&#%1;").arg(quint32(c))
                                                           : QStringLiteral("?");
    }
    return out;
}

void EncodedFileSink::convert(const QString& raw, bool flush) {
    const QString piece = withinRepertoire(composed_ ? raw.normalized(QString::NormalizationForm_C) : raw);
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
    convertPending();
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

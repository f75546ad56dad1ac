#include "Utf8Text.h"

#include <QString>

#include <optional>

namespace lexo::shell {

namespace {

constexpr char32_t kByteOrderMark = 0xFEFF;

// The code point of the well-formed sequence at p (before end), and its length; nothing for a
// sequence that is not well-formed. The lead byte bounds the first continuation byte, which rules
// out overlong forms, surrogates and values past U+10FFFF.
std::optional<char32_t> decodeAt(const unsigned char*& p, const unsigned char* end) {
    const unsigned char lead = *p;
    if (lead < 0x80) {
        ++p;
        return lead;
    }
    int follow = 0;
    unsigned char low = 0x80, high = 0xBF;
    char32_t value = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        follow = 1;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        follow = 2;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
        value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        follow = 3;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
        value = lead & 0x07;
    } else {
        return std::nullopt;
    }
    if (end - p <= follow || p[1] < low || p[1] > high)
        return std::nullopt;
    for (int i = 1; i <= follow; ++i) {
        if (p[i] < 0x80 || p[i] > 0xBF)
            return std::nullopt;
        value = (value << 6) | (p[i] & 0x3F);
    }
    p += follow + 1;
    return value;
}

const unsigned char* bytesOf(QByteArrayView v) {
    return reinterpret_cast<const unsigned char*>(v.data());
}

bool startsWithByteOrderMark(QByteArrayView bytes) {
    return bytes.startsWith("\xEF\xBB\xBF");
}

} // namespace

bool isPlainUtf8(QByteArrayView bytes) {
    if (startsWithByteOrderMark(bytes))
        return false;
    const unsigned char* p = bytesOf(bytes);
    const unsigned char* const end = p + bytes.size();
    while (p < end) {
        if (*p < 0x80)
            ++p;
        else if (!decodeAt(p, end))
            return false;
    }
    return true;
}

QByteArrayView readableUtf8(QByteArrayView bytes, QByteArray& scratch) {
    if (isPlainUtf8(bytes))
        return bytes;
    scratch = QString::fromUtf8(bytes).toUtf8();
    return scratch;
}

bool readsAs(QByteArrayView stored, QByteArrayView plain) {
    if (stored == plain)
        return true;
    // Other plain bytes are another text; the rest may read as this one.
    return !isPlainUtf8(stored) && QString::fromUtf8(stored) == QString::fromUtf8(plain);
}

bool readsAs(QByteArrayView utf8, QStringView text) {
    const unsigned char* p = bytesOf(utf8);
    const unsigned char* const end = p + utf8.size();
    qsizetype at = 0;
    while (p < end) {
        if (at == text.size())
            return false;
        if (*p < 0x80 && *p == text[at].unicode()) {
            ++p;
            ++at;
            continue;
        }
        const std::optional<char32_t> c = decodeAt(p, end);
        if (!c || (at == 0 && *c == kByteOrderMark))
            return QString::fromUtf8(utf8) == text;
        if (*c < 0x10000) {
            if (char32_t(text[at].unicode()) != *c)
                return false;
            ++at;
        } else {
            const char16_t high = char16_t(0xD7C0 + (*c >> 10));
            const char16_t low = char16_t(0xDC00 + (*c & 0x3FF));
            if (at + 1 >= text.size() || text[at].unicode() != high || text[at + 1].unicode() != low)
                return false;
            at += 2;
        }
    }
    return at == text.size();
}

} // namespace lexo::shell

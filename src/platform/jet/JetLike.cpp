#include "JetLike.h"

#include "JetError.h"

#include <QHash>
#include <QList>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include <unicode/uchar.h>

namespace lexo::jet {

namespace {

inline char32_t fold(char32_t c) {
    if (c < 0x80)
        return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    return static_cast<char32_t>(u_foldCase(static_cast<UChar32>(c), U_FOLD_CASE_DEFAULT));
}

std::vector<char32_t> codePoints(const QString& s) {
    std::vector<char32_t> out;
    out.reserve(static_cast<size_t>(s.size()));
    for (char32_t c : s.toUcs4())
        out.push_back(c);
    return out;
}

// One character of UTF-8, folded, from p on; p moves past it. A malformed byte becomes U+FFFD
// and is passed alone, so a byte that is no continuation byte always starts a character.
inline char32_t decodeFolded(const unsigned char*& p, const unsigned char* end) {
    const unsigned char b = *p++;
    if (b < 0x80)
        return (b >= 'A' && b <= 'Z') ? b + 32 : b;
    const int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
    if (extra < 0 || end - p < extra)
        return 0xFFFD;
    char32_t c = extra == 3 ? (b & 0x07) : extra == 2 ? (b & 0x0F) : (b & 0x1F);
    for (int k = 0; k < extra; ++k) {
        if ((p[k] & 0xC0) != 0x80)
            return 0xFFFD;
        c = (c << 6) | (p[k] & 0x3F);
    }
    p += extra;
    return fold(c);
}

// Folds UTF-8 into code points, at most limit of them.
void foldUtf8(std::string_view s, std::vector<char32_t>& out, size_t limit = SIZE_MAX) {
    out.clear();
    out.reserve(std::min(s.size(), limit));
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const auto* end = p + s.size();
    while (p < end && out.size() < limit)
        out.push_back(decodeFolded(p, end));
}

// The bytes the decoder above starts c with: its own lead byte and those of the longer
// (malformed) forms it also decodes to c, so that no text it reads as c is passed over.
void addLeadBytes(char32_t c, std::string& leads) {
    std::string bytes;
    if (c < 0x80)
        bytes += char(c);
    if (c < 0x800)
        bytes += char(0xC0 | (c >> 6));
    if (c < 0x10000)
        bytes += char(0xE0 | (c >> 12));
    bytes += char(0xF0 | (c >> 18));
    bytes += char(0xF8 | (c >> 18));
    for (const char b : bytes)
        if (leads.find(b) == std::string::npos)
            leads += b;
}

// The code points that share a folding, by folding; made once for the whole range of Unicode.
const QHash<char32_t, std::vector<char32_t>>& caseForms() {
    static const QHash<char32_t, std::vector<char32_t>> forms = [] {
        QHash<char32_t, std::vector<char32_t>> out;
        for (char32_t c = 0; c <= 0x10FFFF; ++c) {
            if (c >= 0xD800 && c <= 0xDFFF)
                continue;
            const char32_t f = fold(c);
            if (f != c)
                out[f].push_back(c);
        }
        return out;
    }();
    return forms;
}

} // namespace

char32_t likeFold(char32_t c) {
    return fold(c);
}

std::vector<char32_t> likeForms(char32_t c) {
    const char32_t f = fold(c);
    std::vector<char32_t> out{f};
    const auto& forms = caseForms();
    if (const auto it = forms.constFind(f); it != forms.constEnd())
        out.insert(out.end(), it->begin(), it->end());
    return out;
}

LikePattern::LikePattern(const QString& pattern) {
    const std::vector<char32_t> p = codePoints(pattern);
    for (size_t i = 0; i < p.size(); ++i) {
        const char32_t c = p[i];
        if (c == '*') {
            if (elements_.empty() || elements_.back().kind != Kind::Star)
                elements_.push_back({Kind::Star});
        } else if (c == '?') {
            elements_.push_back({Kind::Any});
        } else if (c == '#') {
            elements_.push_back({Kind::Digit});
        } else if (c == '[') {
            size_t j = i + 1;
            bool negated = false;
            if (j < p.size() && p[j] == '!' && j + 1 < p.size() && p[j + 1] != ']') {
                negated = true;
                ++j;
            }
            CharClass cls;
            for (; j < p.size() && p[j] != ']'; ++j) {
                const char32_t low = p[j];
                if (j + 2 < p.size() && p[j + 1] == '-' && p[j + 2] != ']') {
                    cls.ranges.push_back({low, p[j + 2]});
                    j += 2;
                } else {
                    cls.ranges.push_back({low, low});
                }
            }
            if (j >= p.size())
                throw JetError(ErrorCode::SyntaxError, QStringLiteral("Invalid pattern string."));
            // "[]" stands for nothing and is skipped; "[!]" is a literal "!".
            if (!cls.ranges.empty()) {
                Element e{Kind::Class, negated};
                e.classIndex = static_cast<unsigned>(classes_.size());
                classes_.push_back(std::move(cls));
                elements_.push_back(e);
            }
            i = j;
        } else {
            Element e{Kind::Char};
            e.ch = fold(c);
            elements_.push_back(e);
        }
    }
    const auto stars = std::count_if(elements_.begin(), elements_.end(),
                                     [](const Element& e) { return e.kind == Kind::Star; });
    if (stars == 1 && elements_.back().kind == Kind::Star)
        prefixElements_ = elements_.size() - 1;
    findInfix();
}

// A class of one character that is its own folding ("[*]" for a typed "*") matches as that
// character does. U+FFFD and NUL stay with the full match: malformed bytes and embedded NULs
// are no characters to search for.
void LikePattern::findInfix() {
    const size_t n = elements_.size();
    if (n < 3 || elements_.front().kind != Kind::Star || elements_.back().kind != Kind::Star)
        return;
    Infix infix;
    for (size_t i = 1; i + 1 < n; ++i) {
        const Element& e = elements_[i];
        char32_t c = e.ch;
        if (e.kind == Kind::Class) {
            const std::vector<Range>& ranges = classes_[e.classIndex].ranges;
            if (e.negated || ranges.size() != 1 || ranges[0].low != ranges[0].high ||
                fold(ranges[0].low) != ranges[0].low)
                return;
            c = ranges[0].low;
        } else if (e.kind != Kind::Char) {
            return;
        }
        if (c == 0 || c == 0xFFFD)
            return;
        infix.chars.push_back(c);
    }
    for (const char32_t form : likeForms(infix.chars.front()))
        addLeadBytes(form, infix.leads);
    infix_ = std::move(infix);
}

bool LikePattern::elementMatches(const Element& e, char32_t c) const {
    switch (e.kind) {
    case Kind::Char:
        return e.ch == c;
    case Kind::Any:
        return true;
    case Kind::Digit:
        return c >= '0' && c <= '9';
    case Kind::Class: {
        bool in = false;
        // c is folded; a range is tested as written and in its folded form, so [A-Z] and
        // [a-z] both take every Latin letter.
        for (const Range& r : classes_[e.classIndex].ranges) {
            if ((c >= r.low && c <= r.high) || (c >= fold(r.low) && c <= fold(r.high))) {
                in = true;
                break;
            }
        }
        return in != e.negated;
    }
    case Kind::Star:
        return false;
    }
    return false;
}

// Glob matching with one backtrack point: each element but * takes one character, so the
// last * seen only ever has to take one more character.
bool LikePattern::matchFolded(const char32_t* text, size_t length) const {
    size_t t = 0, p = 0;
    size_t starP = SIZE_MAX, starT = 0;
    const size_t n = elements_.size();
    while (t < length) {
        if (p < n && elements_[p].kind == Kind::Star) {
            starP = p++;
            starT = t;
            if (p == n)
                return true;
        } else if (p < n && elementMatches(elements_[p], text[t])) {
            ++p;
            ++t;
        } else if (starP != SIZE_MAX) {
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    while (p < n && elements_[p].kind == Kind::Star)
        ++p;
    return p == n;
}

bool LikePattern::matches(const QString& text) const {
    std::vector<char32_t> folded = codePoints(text);
    for (char32_t& c : folded)
        c = fold(c);
    return matchFolded(folded.data(), folded.size());
}

// Every character that folds to the first one starts with one of the lead bytes, and such a
// byte starts a character wherever it stands, so each place the text can match is tried.
bool LikePattern::containsInfix(const Infix& infix, const char* text, std::size_t bytes) const {
    const auto* end = reinterpret_cast<const unsigned char*>(text) + bytes;
    const char* leads = infix.leads.c_str();
    const std::vector<char32_t>& chars = infix.chars;
    const char* at = text;
    for (;;) {
        at += std::strcspn(at, leads);
        auto* p = reinterpret_cast<const unsigned char*>(at);
        if (p >= end)
            return false;
        if (*p != 0) {
            size_t k = 0;
            while (k < chars.size() && p < end && decodeFolded(p, end) == chars[k])
                ++k;
            if (k == chars.size())
                return true;
        }
        ++at;
    }
}

bool LikePattern::matchesUtf8(const char* text, std::size_t bytes) const {
    if (infix_)
        return containsInfix(*infix_, text, bytes);
    thread_local std::vector<char32_t> folded;
    // A prefix pattern ("ab?*") looks at as many characters as it has elements before its star.
    foldUtf8({text, bytes}, folded, prefixElements_ ? *prefixElements_ : SIZE_MAX);
    return matchFolded(folded.data(), folded.size());
}

QString escapeLikeLiteral(const QString& text) {
    QString out;
    out.reserve(text.size() + 8);
    for (QChar c : text) {
        if (c == u'*' || c == u'?' || c == u'#' || c == u'[') {
            out += u'[';
            out += c;
            out += u']';
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace lexo::jet

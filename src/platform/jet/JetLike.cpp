#include "JetLike.h"

#include "JetError.h"

#include <QList>

#include <algorithm>
#include <cstdint>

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

// Folds UTF-8 into code points, at most limit of them; malformed bytes become U+FFFD.
void foldUtf8(std::string_view s, std::vector<char32_t>& out, size_t limit = SIZE_MAX) {
    out.clear();
    out.reserve(std::min(s.size(), limit));
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const auto* end = p + s.size();
    while (p < end && out.size() < limit) {
        const unsigned char b = *p;
        if (b < 0x80) {
            out.push_back((b >= 'A' && b <= 'Z') ? b + 32 : b);
            ++p;
            continue;
        }
        int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
        char32_t c = extra == 3 ? (b & 0x07) : extra == 2 ? (b & 0x0F) : (b & 0x1F);
        ++p;
        if (extra < 0 || end - p < extra) {
            out.push_back(0xFFFD);
            continue;
        }
        bool ok = true;
        for (int k = 0; k < extra; ++k) {
            if ((p[k] & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            c = (c << 6) | (p[k] & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            continue;
        }
        p += extra;
        out.push_back(fold(c));
    }
}

} // namespace

char32_t likeFold(char32_t c) {
    return fold(c);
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

bool LikePattern::matchesUtf8(std::string_view text) const {
    thread_local std::vector<char32_t> folded;
    // A prefix pattern ("ab?*") looks at as many characters as it has elements before its star.
    foldUtf8(text, folded, prefixElements_ ? *prefixElements_ : SIZE_MAX);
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

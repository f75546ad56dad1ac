#include "PrefixBounds.h"

#include <unicode/uchar.h>
#include <unicode/ucol.h>
#include <unicode/unorm2.h>
#include <unicode/uscript.h>
#include <unicode/uset.h>

#include <QList>

#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace lexo::jet {

namespace {

// ICU gives U+FFFF the highest primary weight, for exactly this use: prefix + U+FFFF sorts
// after every text that starts with the prefix.
constexpr char32_t kHighest = 0xFFFF;

bool isUsableCodePoint(char32_t c) {
    return !(c >= 0xD800 && c <= 0xDFFF) && c != 0xFFFE && c != kHighest;
}

UCollationResult compare(const UCollator* collator, char32_t a, char32_t b) {
    const QString sa = QString::fromUcs4(&a, 1);
    const QString sb = QString::fromUcs4(&b, 1);
    return ucol_strcoll(collator, reinterpret_cast<const UChar*>(sa.utf16()), int32_t(sa.size()),
                        reinterpret_cast<const UChar*>(sb.utf16()), int32_t(sb.size()));
}

UCollator* openCollator(const QByteArray& locale, UColAttributeValue strength) {
    UErrorCode status = U_ZERO_ERROR;
    UCollator* collator = ucol_open(locale.constData(), &status);
    if (U_FAILURE(status))
        return nullptr;
    ucol_setStrength(collator, strength);
    return collator;
}

} // namespace

struct PrefixBounds::State {
    UCollator* secondary = nullptr; // the strength the columns' collation compares at
    UCollator* primary = nullptr;
    // Every contraction (and prefix context) of the order, by its first code point.
    std::unordered_map<char32_t, std::vector<std::u32string>> contractionsFrom;
    ~State() {
        if (secondary)
            ucol_close(secondary);
        if (primary)
            ucol_close(primary);
    }

    void collectContractions() {
        UErrorCode status = U_ZERO_ERROR;
        USet* contractions = uset_openEmpty();
        ucol_getContractionsAndExpansions(secondary, contractions, nullptr, true, &status);
        const int32_t ranges = uset_getRangeCount(contractions);
        const int32_t items = U_SUCCESS(status) ? uset_getItemCount(contractions) : 0;
        for (int32_t i = ranges; i < items; ++i) {
            UChar text[64];
            UChar32 start = 0, end = 0;
            UErrorCode itemStatus = U_ZERO_ERROR;
            const int32_t length = uset_getItem(contractions, i, &start, &end, text, 64, &itemStatus);
            if (U_FAILURE(itemStatus)) { // a contraction we cannot read leaves every letter in doubt
                status = itemStatus;
                break;
            }
            const QList<uint> points =
                QString::fromUtf16(reinterpret_cast<const char16_t*>(text), length).toUcs4();
            if (points.size() > 1)
                contractionsFrom[char32_t(points[0])].emplace_back(points.begin(), points.end());
        }
        uset_close(contractions);
        if (U_FAILURE(status)) // without the list no letter can be trusted
            ucol_close(secondary), secondary = nullptr;
    }

    // The code points Like takes for c (the same case fold).
    static std::vector<char32_t> likeForms(char32_t c) {
        std::vector<char32_t> out;
        USet* forms = uset_open(UChar32(c), UChar32(c));
        uset_closeOver(forms, USET_CASE_INSENSITIVE);
        const UChar32 folded = u_foldCase(UChar32(c), U_FOLD_CASE_DEFAULT);
        for (int32_t i = 0; i < uset_getRangeCount(forms); ++i) {
            UChar32 start = 0, end = 0;
            UErrorCode status = U_ZERO_ERROR;
            uset_getItem(forms, i, &start, &end, nullptr, 0, &status);
            for (UChar32 x = start; x <= end; ++x)
                if (u_foldCase(x, U_FOLD_CASE_DEFAULT) == folded)
                    out.push_back(char32_t(x));
        }
        uset_close(forms);
        return out;
    }

    // A letter whose forms all stand for themselves: no mark can join them and none decomposes,
    // so a contraction that needs another letter in its place cannot form across it.
    static bool blocksContractions(char32_t c) {
        UErrorCode status = U_ZERO_ERROR;
        const UNormalizer2* nfd = unorm2_getNFDInstance(&status);
        if (U_FAILURE(status))
            return false;
        for (const char32_t x : likeForms(c))
            if (u_getCombiningClass(UChar32(x)) != 0 || !unorm2_isInert(nfd, UChar32(x)))
                return false;
        return true;
    }

    // Whether a text that starts with prefix[at..] could start the contraction there.
    static bool canStart(const std::u32string& contraction, const QList<uint>& prefix, qsizetype at) {
        for (std::size_t j = 1; j < contraction.size(); ++j) {
            const qsizetype k = at + qsizetype(j);
            if (k >= prefix.size())
                return true; // the text goes on with anything
            const auto letter = char32_t(prefix[k]);
            if (u_foldCase(UChar32(contraction[j]), U_FOLD_CASE_DEFAULT) ==
                u_foldCase(UChar32(letter), U_FOLD_CASE_DEFAULT))
                continue;
            return !blocksContractions(letter);
        }
        return true;
    }

    // A high bound that ends in the letter after c ("Mb" for "Ma\uFFFF") where one of c's
    // forms has a next code point of its script that sorts above all of high: the same rows,
    // but each row is told apart at that letter, where U+FFFF sends every comparison with a
    // row of the range down ICU's slow path. High as it was where no such letter is found.
    std::u32string tighterHigh(const std::u32string& before, char32_t c, const std::u32string& high) const {
        for (const char32_t form : likeForms(c)) {
            const char32_t next = form + 1;
            UErrorCode status = U_ZERO_ERROR;
            if (!isUsableCodePoint(next) || !u_isalpha(UChar32(next)) ||
                uscript_getScript(UChar32(next), &status) != uscript_getScript(UChar32(form), &status) ||
                U_FAILURE(status))
                continue;
            std::u32string candidate = before + next;
            if (compare(high, candidate) <= 0)
                return candidate;
        }
        return high;
    }

    int compare(const std::u32string& a, const std::u32string& b) const {
        const QString sa = QString::fromUcs4(a.data(), qsizetype(a.size()));
        const QString sb = QString::fromUcs4(b.data(), qsizetype(b.size()));
        return ucol_strcoll(secondary, reinterpret_cast<const UChar*>(sa.utf16()), int32_t(sa.size()),
                            reinterpret_cast<const UChar*>(sb.utf16()), int32_t(sb.size()));
    }

    // What a text whose letter at prefix[at] is one of Like's forms of it can begin with, as
    // the order reads it: each form alone, and each contraction that a form can start there.
    // Empty when a form cannot be bounded at all.
    std::vector<std::u32string> beginnings(const QList<uint>& prefix, qsizetype at) const {
        std::vector<std::u32string> out;
        for (const char32_t x : likeForms(char32_t(prefix[at]))) {
            if (!isUsableCodePoint(x))
                return {};
            out.emplace_back(1, x);
            const auto found = contractionsFrom.find(x);
            if (found == contractionsFrom.end())
                continue;
            for (const std::u32string& c : found->second)
                if (canStart(c, prefix, at))
                    out.push_back(c);
        }
        return out;
    }
};

PrefixBounds::PrefixBounds(const QString& icuLocale) : state_(std::make_unique<State>()) {
    const QByteArray locale = icuLocale.toUtf8();
    state_->secondary = openCollator(locale, UCOL_SECONDARY);
    state_->primary = openCollator(locale, UCOL_PRIMARY);
    if (!state_->secondary || !state_->primary)
        return;
    UErrorCode status = U_ZERO_ERROR;
    // Accents compared from the end make the lowest form of each letter no lower bound.
    if (ucol_getAttribute(state_->secondary, UCOL_FRENCH_COLLATION, &status) != UCOL_OFF ||
        U_FAILURE(status)) {
        ucol_close(state_->secondary);
        state_->secondary = nullptr;
        return;
    }
    state_->collectContractions();
}

PrefixBounds::~PrefixBounds() = default;

std::shared_ptr<const PrefixBounds> PrefixBounds::forLocale(const QString& icuLocale) {
    static std::mutex guard;
    static std::map<QString, std::shared_ptr<const PrefixBounds>> made;
    const std::lock_guard<std::mutex> lock(guard);
    std::shared_ptr<const PrefixBounds>& bounds = made[icuLocale];
    if (!bounds)
        bounds = std::make_shared<const PrefixBounds>(icuLocale);
    return bounds;
}

std::optional<KeyRange> PrefixBounds::forPrefix(const QString& prefix) const {
    if (!state_->secondary || prefix.isEmpty())
        return std::nullopt;
    // Letter by letter while each sorts as itself in every form: the low bound takes the form
    // that sorts first, the high one the letter and then U+FFFF. At the first letter that may
    // begin a contraction, or whose forms sort apart, the bounds widen to take in everything a
    // text can begin with there, and the letters after it are left out. The range may hold
    // more rows than match, never fewer; the Like beside it decides.
    const QList<uint> points = prefix.toUcs4();
    std::u32string kept;
    std::u32string low;
    for (qsizetype at = 0; at < points.size(); ++at) {
        const std::vector<std::u32string> begins = state_->beginnings(points, at);
        if (begins.empty())
            break;
        const auto c = char32_t(points[at]);
        const bool sortsAsItself = std::all_of(begins.begin(), begins.end(), [&](const std::u32string& b) {
            return b.size() == 1 && compare(state_->primary, b[0], c) == UCOL_EQUAL;
        });
        if (sortsAsItself) {
            const auto lowest = std::min_element(
                begins.begin(), begins.end(),
                [&](const std::u32string& a, const std::u32string& b) { return state_->compare(a, b) < 0; });
            low += *lowest;
            kept += c;
            continue;
        }
        std::u32string first = begins.front();
        std::u32string last = begins.front() + kHighest;
        for (const std::u32string& b : begins) {
            if (state_->compare(b, first) < 0)
                first = b;
            if (state_->compare(b + kHighest, last) > 0)
                last = b + kHighest;
        }
        low += first;
        const std::u32string high = state_->tighterHigh(kept, c, kept + last);
        return KeyRange{QString::fromUcs4(low.data(), qsizetype(low.size())),
                        QString::fromUcs4(high.data(), qsizetype(high.size()))};
    }
    if (low.empty())
        return std::nullopt;
    const char32_t last = kept.back();
    kept.pop_back();
    const std::u32string high = state_->tighterHigh(kept, last, kept + last + kHighest);
    return KeyRange{QString::fromUcs4(low.data(), qsizetype(low.size())),
                    QString::fromUcs4(high.data(), qsizetype(high.size()))};
}

} // namespace lexo::jet

#include "PrefixBounds.h"

#include <unicode/uchar.h>
#include <unicode/ucol.h>
#include <unicode/uset.h>

#include <QSet>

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
    QSet<char32_t> inContractions; // code points that stand before the end of a contraction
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
            if (U_FAILURE(itemStatus))
                continue;
            const QList<uint> points =
                QString::fromUtf16(reinterpret_cast<const char16_t*>(text), length).toUcs4();
            for (qsizetype k = 0; k + 1 < points.size(); ++k)
                inContractions.insert(char32_t(points[k]));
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

    // The form of c that sorts first, when every form has c's primary weights and none takes
    // part in a contraction; 0 otherwise.
    char32_t lowestForm(char32_t c) const {
        if (!isUsableCodePoint(c))
            return 0;
        char32_t lowest = c;
        for (const char32_t x : likeForms(c)) {
            if (inContractions.contains(x) || compare(primary, x, c) != UCOL_EQUAL)
                return 0;
            if (compare(secondary, x, lowest) == UCOL_LESS)
                lowest = x;
        }
        return lowest;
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

std::optional<KeyRange> PrefixBounds::forPrefix(const QString& prefix) const {
    if (!state_->secondary || prefix.isEmpty())
        return std::nullopt;
    // The bounds come from the prefix up to its first letter that cannot be trusted: every text
    // that starts with the prefix starts with that part, so the range holds more rows than
    // match, never fewer, and the Like beside it decides.
    std::vector<char32_t> low;
    std::vector<char32_t> kept;
    for (const uint c : prefix.toUcs4()) {
        const char32_t form = state_->lowestForm(char32_t(c));
        if (!form)
            break;
        low.push_back(form);
        kept.push_back(char32_t(c));
    }
    if (low.empty())
        return std::nullopt;
    kept.push_back(kHighest);
    return KeyRange{QString::fromUcs4(low.data(), qsizetype(low.size())),
                    QString::fromUcs4(kept.data(), qsizetype(kept.size()))};
}

} // namespace lexo::jet

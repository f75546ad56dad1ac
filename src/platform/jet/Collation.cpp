#include "Collation.h"

#include "JetError.h"

#include <QCryptographicHash>
#include <sqlite3.h>

#include <unicode/ucol.h>
#include <unicode/uset.h>
#include <unicode/ustring.h>
#include <unicode/uversion.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace lexo::jet {

namespace {

// List order of the configuration dialog; the index is what a file stores.
const SortOrder kOrders[] = {
    {0, "", ";LANGID=0x0409;CP=1252;COUNTRY=0", 255},                         // general
    {1, "es@collation=traditional", ";LANGID=0x040A;CP=1252;COUNTRY=0", 107}, // Spanish (traditional)
    {2, "ar", ";LANGID=0x0401;CP=1256;COUNTRY=0", 256},                       // Arabic
    {3, "ru", ";LANGID=0x0419;CP=1251;COUNTRY=0", 257},                       // Cyrillic
    {4, "nl", ";LANGID=0x0413;CP=1252;COUNTRY=0", 258},                       // Dutch
    {5, "el", ";LANGID=0x0408;CP=1253;COUNTRY=0", 259},                       // Greek
    {6, "he", ";LANGID=0x040D;CP=1255;COUNTRY=0", 260},                       // Hebrew
    {7, "is", ";LANGID=0x040F;CP=1252;COUNTRY=0", 261},                       // Icelandic
    {8, "da", ";LANGID=0x0406;CP=1252;COUNTRY=0", 262},                       // Danish and Norwegian
    {9, "sv", ";LANGID=0x041D;CP=1252;COUNTRY=0", 263},                       // Swedish and Finnish
    {10, "hu", ";LANGID=0x040E;CP=1250;COUNTRY=0", 118},                      // Hungarian
    {11, "cs", ";LANGID=0x0405;CP=1250;COUNTRY=0", 119},                      // Czech
    {12, "tr", ";LANGID=0x041F;CP=1254;COUNTRY=0", 131},                      // Turkish
    {13, "pl", ";LANGID=0x0415;CP=1250;COUNTRY=0", 120},                      // Polish
    {14, "ko", ";LANGID=0x0412;CP=949;COUNTRY=0", 661},                       // Korean
    {15, "th", ";LANGID=0x041E;CP=874;COUNTRY=0", 662},                       // Thai
    {16, "ja", ";LANGID=0x0411;CP=932;COUNTRY=0", 663},                       // Japanese
    {17, "sv", ";LANGID=0x041D;CP=1252;COUNTRY=0", 664},                      // Nordic (same string)
    {18, "zh", ";LANGID=0x0804;CP=936;COUNTRY=0", 665},                       // Chinese, simplified (pinyin)
    {19, "zh_Hant", ";LANGID=0x0404;CP=950;COUNTRY=0", 666},                  // Chinese, traditional (stroke)
};

// Raised whenever compareUtf8 orders any two texts differently from before.
constexpr int kOrderRevision = 1;

// Printable ASCII (blank to tilde): the characters of most terms.
constexpr unsigned char kFirstAscii = 0x20;
constexpr unsigned char kLastAscii = 0x7E;

bool isPrintableAscii(const unsigned char* s, int n) {
    for (int i = 0; i < n; ++i) {
        if (s[i] < kFirstAscii || s[i] > kLastAscii)
            return false;
    }
    return true;
}

// Where every printable ASCII character has one weight of its own (no contraction among
// them, no expansion, one secondary weight, no case level), ICU orders two ASCII texts by
// the sequence of those weights. Built from the collator itself and checked against it for
// every pair, so the short cut gives exactly ICU's answer or is not used.
class AsciiOrder {
public:
    explicit AsciiOrder(const UCollator* collator) { usable_ = eligible(collator) && build(collator); }
    bool usable() const { return usable_; }
    unsigned char rank(unsigned char c) const { return rank_[c]; }

private:
    static bool eligible(const UCollator* collator) {
        UErrorCode status = U_ZERO_ERROR;
        if (ucol_getAttribute(collator, UCOL_ALTERNATE_HANDLING, &status) != UCOL_NON_IGNORABLE ||
            ucol_getAttribute(collator, UCOL_CASE_LEVEL, &status) != UCOL_OFF || U_FAILURE(status))
            return false;
        USet* contractions = uset_openEmpty();
        USet* expansions = uset_openEmpty();
        ucol_getContractionsAndExpansions(collator, contractions, expansions, true, &status);
        bool ok = U_SUCCESS(status);
        for (UChar32 c = kFirstAscii; ok && c <= kLastAscii; ++c)
            ok = !uset_contains(expansions, c);
        const int32_t items = uset_getItemCount(contractions);
        for (int32_t i = uset_getRangeCount(contractions); ok && i < items; ++i) {
            UChar str[64];
            UChar32 start = 0, end = 0;
            UErrorCode itemStatus = U_ZERO_ERROR;
            const int32_t len = uset_getItem(contractions, i, &start, &end, str, 64, &itemStatus);
            bool allAscii = U_SUCCESS(itemStatus);
            for (int32_t k = 0; allAscii && k < len; ++k)
                allAscii = str[k] >= kFirstAscii && str[k] <= kLastAscii;
            ok = !allAscii;
        }
        uset_close(contractions);
        uset_close(expansions);
        return ok;
    }

    static UCollationResult compareChars(const UCollator* collator, UChar a, UChar b) {
        return ucol_strcoll(collator, &a, 1, &b, 1);
    }

    bool build(const UCollator* collator) {
        std::vector<UChar> chars;
        for (UChar c = kFirstAscii; c <= kLastAscii; ++c) {
            if (ucol_strcoll(collator, &c, 1, nullptr, 0) == UCOL_EQUAL)
                return false; // ignorable
            chars.push_back(c);
        }
        std::stable_sort(chars.begin(), chars.end(),
                         [&](UChar a, UChar b) { return compareChars(collator, a, b) == UCOL_LESS; });
        unsigned char rank = 1;
        for (size_t i = 0; i < chars.size(); ++i) {
            if (i > 0 && compareChars(collator, chars[i - 1], chars[i]) != UCOL_EQUAL)
                ++rank;
            rank_[chars[i]] = rank;
        }
        for (UChar a = kFirstAscii; a <= kLastAscii; ++a) {
            for (UChar b = kFirstAscii; b <= kLastAscii; ++b) {
                const int expected = rank_[a] < rank_[b]   ? UCOL_LESS
                                     : rank_[a] > rank_[b] ? UCOL_GREATER
                                                           : UCOL_EQUAL;
                if (compareChars(collator, a, b) != expected)
                    return false;
            }
        }
        return true;
    }

    bool usable_ = false;
    std::array<unsigned char, 128> rank_{};
};

// Working the order out compares every pair of ASCII characters, which costs milliseconds; it
// depends on the collator's locale alone, so each connection of the process shares one.
std::shared_ptr<const AsciiOrder> asciiOrderFor(const QByteArray& locale, const UCollator* collator) {
    static std::mutex guard;
    static std::map<QByteArray, std::shared_ptr<const AsciiOrder>> made;
    const std::lock_guard<std::mutex> lock(guard);
    std::shared_ptr<const AsciiOrder>& order = made[locale];
    if (!order)
        order = std::make_shared<const AsciiOrder>(collator);
    return order;
}

struct CollatorState {
    UCollator* collator = nullptr;
    uint32_t foldOptions = U_FOLD_CASE_DEFAULT;
    std::shared_ptr<const AsciiOrder> ascii;
    ~CollatorState() {
        if (collator)
            ucol_close(collator);
    }
};

// Both texts printable ASCII and the order usable: ICU's answer with the same tie-break.
int compareAscii(const AsciiOrder& order, const unsigned char* a, int n1, const unsigned char* b, int n2) {
    const int n = std::min(n1, n2);
    for (int i = 0; i < n; ++i) {
        if (order.rank(a[i]) != order.rank(b[i]))
            return order.rank(a[i]) < order.rank(b[i]) ? -1 : 1;
    }
    if (n1 != n2)
        return n1 < n2 ? -1 : 1;
    for (int i = 0; i < n; ++i) {
        const int fa = (a[i] >= 'A' && a[i] <= 'Z') ? a[i] + 32 : a[i];
        const int fb = (b[i] >= 'A' && b[i] <= 'Z') ? b[i] + 32 : b[i];
        if (fa != fb)
            return fa < fb ? -1 : 1;
    }
    return 0;
}

// Full case folding of UTF-8 into UTF-16, in a stack buffer for the usual short texts.
class FoldedText {
public:
    FoldedText(const char* s, int length, uint32_t options) {
        UChar utf16Stack[kStack];
        std::vector<UChar> utf16Heap;
        UChar* utf16 = utf16Stack;
        UErrorCode status = U_ZERO_ERROR;
        int32_t units = 0;
        u_strFromUTF8WithSub(utf16, kStack, &units, s, length, 0xFFFD, nullptr, &status);
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            utf16Heap.resize(static_cast<size_t>(units));
            utf16 = utf16Heap.data();
            status = U_ZERO_ERROR;
            u_strFromUTF8WithSub(utf16, units, &units, s, length, 0xFFFD, nullptr, &status);
        }
        status = U_ZERO_ERROR;
        length_ = u_strFoldCase(stack_, kStack, utf16, units, options, &status);
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            heap_.resize(static_cast<size_t>(length_));
            status = U_ZERO_ERROR;
            u_strFoldCase(heap_.data(), length_, utf16, units, options, &status);
        }
    }
    const UChar* data() const { return heap_.empty() ? stack_ : heap_.data(); }
    int32_t length() const { return length_; }

private:
    static constexpr int32_t kStack = 128;
    UChar stack_[kStack];
    std::vector<UChar> heap_;
    int32_t length_ = 0;
};

// ICU at secondary strength first; texts it calls equal are ordered by their case-folded
// code points, so only texts that differ in case alone compare equal.
int compareUtf8(void* arg, int n1, const void* p1, int n2, const void* p2) {
    if (n1 == n2 && std::memcmp(p1, p2, static_cast<size_t>(n1)) == 0)
        return 0;
    const auto* state = static_cast<const CollatorState*>(arg);
    const auto* u1 = static_cast<const unsigned char*>(p1);
    const auto* u2 = static_cast<const unsigned char*>(p2);
    if (state->ascii->usable() && isPrintableAscii(u1, n1) && isPrintableAscii(u2, n2))
        return compareAscii(*state->ascii, u1, n1, u2, n2);
    const auto* s1 = static_cast<const char*>(p1);
    const auto* s2 = static_cast<const char*>(p2);
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult r = ucol_strcollUTF8(state->collator, s1, n1, s2, n2, &status);
    if (U_SUCCESS(status) && r != UCOL_EQUAL)
        return r == UCOL_LESS ? -1 : 1;
    const FoldedText f1(s1, n1, state->foldOptions);
    const FoldedText f2(s2, n2, state->foldOptions);
    const int32_t c = u_strCompare(f1.data(), f1.length(), f2.data(), f2.length(), true);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

void destroyState(void* arg) {
    delete static_cast<CollatorState*>(arg);
}

} // namespace

const SortOrder* sortOrders(int* count) {
    *count = static_cast<int>(std::size(kOrders));
    return kOrders;
}

const SortOrder& sortOrderForJetLocale(const QString& jetLocale) {
    const QString wanted = jetLocale.trimmed();
    for (const SortOrder& order : kOrders) {
        if (wanted.compare(QLatin1String(order.jetLocale), Qt::CaseInsensitive) == 0)
            return order;
    }
    return kOrders[0];
}

namespace {

bool pairsTurkicI(const QByteArray& icuLocale) {
    return icuLocale.startsWith("tr") || icuLocale.startsWith("az");
}

} // namespace

EqualTextKey::EqualTextKey(const QString& jetLocale) {
    const char* locale = sortOrderForJetLocale(jetLocale).icuLocale;
    foldOptions_ = pairsTurkicI(QByteArray(locale)) ? U_FOLD_CASE_EXCLUDE_SPECIAL_I : U_FOLD_CASE_DEFAULT;
    UErrorCode status = U_ZERO_ERROR;
    collator_ = ucol_open(locale, &status);
    if (U_FAILURE(status))
        throw JetError(ErrorCode::Generic,
                       QStringLiteral("No collator for the sort order \"%1\": %2")
                           .arg(QString::fromLatin1(locale), QString::fromLatin1(u_errorName(status))));
    ucol_setStrength(collator_, UCOL_SECONDARY);
    ucol_setAttribute(collator_, UCOL_NUMERIC_COLLATION, UCOL_OFF, &status);
}

EqualTextKey::~EqualTextKey() {
    ucol_close(collator_);
}

std::vector<char16_t> EqualTextKey::folded(const QString& text) const {
    const auto* source = reinterpret_cast<const UChar*>(text.utf16());
    const auto units = int32_t(text.size());
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = u_strFoldCase(nullptr, 0, source, units, foldOptions_, &status);
    std::vector<char16_t> out(std::size_t(std::max(length, 0)));
    status = U_ZERO_ERROR;
    u_strFoldCase(reinterpret_cast<UChar*>(out.data()), length, source, units, foldOptions_, &status);
    return out;
}

QByteArray EqualTextKey::operator()(const QString& text) const {
    const auto* source = reinterpret_cast<const UChar*>(text.utf16());
    const auto units = int32_t(text.size());
    QByteArray key(ucol_getSortKey(collator_, source, units, nullptr, 0), Qt::Uninitialized);
    ucol_getSortKey(collator_, source, units, reinterpret_cast<uint8_t*>(key.data()), int32_t(key.size()));
    // The sort key ends in its own zero byte; the folded text follows it.
    const std::vector<char16_t> fold = folded(text);
    key.append(reinterpret_cast<const char*>(fold.data()),
               qsizetype(fold.size()) * qsizetype(sizeof(char16_t)));
    return key;
}

bool EqualTextKey::equal(const QString& a, const QString& b) const {
    if (a == b)
        return true;
    // Equal sort keys are what the collator calls equal.
    if (ucol_strcoll(collator_, reinterpret_cast<const UChar*>(a.utf16()), int32_t(a.size()),
                     reinterpret_cast<const UChar*>(b.utf16()), int32_t(b.size())) != UCOL_EQUAL)
        return false;
    return folded(a) == folded(b);
}

void registerCollation(sqlite3* db, const QString& icuLocale) {
    auto state = std::make_unique<CollatorState>();
    const QByteArray locale = icuLocale.toUtf8();
    UErrorCode status = U_ZERO_ERROR;
    state->collator = ucol_open(locale.constData(), &status);
    if (U_FAILURE(status))
        throw JetError(ErrorCode::Generic, QStringLiteral("No collator for the sort order \"%1\": %2")
                                               .arg(icuLocale, QString::fromLatin1(u_errorName(status))));
    ucol_setStrength(state->collator, UCOL_SECONDARY);
    ucol_setAttribute(state->collator, UCOL_NUMERIC_COLLATION, UCOL_OFF, &status);
    state->ascii = asciiOrderFor(locale, state->collator);
    // Turkish and Azeri pair dotted and dotless i differently from other languages.
    if (pairsTurkicI(locale))
        state->foldOptions = U_FOLD_CASE_EXCLUDE_SPECIAL_I;
    if (U_FAILURE(status))
        throw JetError(ErrorCode::Generic,
                       QStringLiteral("Cannot set up the sort order \"%1\"").arg(icuLocale));
    // On success SQLite owns the state and frees it with the connection or on the next
    // registration; on failure it does not, so it is freed here.
    CollatorState* const owned = state.release();
    const int rc =
        sqlite3_create_collation_v2(db, kCollationName, SQLITE_UTF8, owned, compareUtf8, destroyState);
    if (rc != SQLITE_OK) {
        destroyState(owned);
        throw JetError(
            ErrorCode::Generic,
            QStringLiteral("Cannot register the collation: %1").arg(QString::fromUtf8(sqlite3_errmsg(db))));
    }
}

namespace {

QString makeCollationStamp(const QString& icuLocale) {
    const QByteArray locale = icuLocale.toUtf8();
    UErrorCode status = U_ZERO_ERROR;
    UCollator* collator = ucol_open(locale.constData(), &status);
    if (U_FAILURE(status))
        throw JetError(ErrorCode::Generic, QStringLiteral("No collator for the sort order \"%1\": %2")
                                               .arg(icuLocale, QString::fromLatin1(u_errorName(status))));
    UVersionInfo version;
    ucol_getVersion(collator, version);
    char versionText[U_MAX_VERSION_STRING_LENGTH] = {};
    u_versionToString(version, versionText);
    int32_t length = 0;
    const UChar* rules = ucol_getRules(collator, &length);
    const QByteArray digest =
        QCryptographicHash::hash(QByteArray(reinterpret_cast<const char*>(rules), qsizetype(length) * 2),
                                 QCryptographicHash::Sha1)
            .toHex()
            .left(16);
    ucol_close(collator);
    return QStringLiteral("%1;%2;%3;%4")
        .arg(icuLocale, QString::fromLatin1(versionText), QString::fromLatin1(digest))
        .arg(kOrderRevision);
}

} // namespace

// Every open compares the file's record with it; the library's order does not change while the
// program runs.
QString collationStamp(const QString& icuLocale) {
    static std::mutex guard;
    static std::map<QString, QString> made;
    const std::lock_guard<std::mutex> lock(guard);
    const auto found = made.find(icuLocale);
    if (found != made.end())
        return found->second;
    const QString stamp = makeCollationStamp(icuLocale);
    made.emplace(icuLocale, stamp);
    return stamp;
}

} // namespace lexo::jet

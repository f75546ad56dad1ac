#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

struct sqlite3;
struct UCollator;

namespace lexo::jet {

// The collation every text column of a collection is declared with.
inline constexpr const char* kCollationName = "JETTEXT";

// The sort orders a collection can have; the order of the old program's list, so the index
// stored in a file keeps its meaning. General is the default order of ICU's root locale.
// icuLocale is the ICU locale of one order ("" for the root order).
struct SortOrder {
    int index; // 0 = General
    const char* icuLocale;
    const char* jetLocale; // the old engine's locale string, e.g. ";LANGID=0x0409;CP=1252;COUNTRY=0"
    int labelText;         // the interface text (label list) that names the order
};
const SortOrder* sortOrders(int* count);
// The order for a Jet locale string; General when it is not known. Two orders share the
// Swedish string; the first of them is returned.
const SortOrder& sortOrderForJetLocale(const QString& jetLocale);

// The key that texts the JETTEXT collation of a sort order calls equal share, and no others:
// equal to ICU at secondary strength, and equal once case-folded.
class EqualTextKey {
public:
    explicit EqualTextKey(const QString& jetLocale);
    ~EqualTextKey();
    EqualTextKey(const EqualTextKey&) = delete;
    EqualTextKey& operator=(const EqualTextKey&) = delete;
    QByteArray operator()(const QString& text) const;
    // Whether two texts share the key; cheaper than their keys where few texts are compared,
    // as the collator stops at the first difference.
    bool equal(const QString& a, const QString& b) const;

private:
    std::vector<char16_t> folded(const QString& text) const;

    UCollator* collator_ = nullptr;
    unsigned foldOptions_;
};

// Registers (or re-registers) the JETTEXT collation on a connection: ICU, case-insensitive,
// accent-sensitive, in the given order. Ties are broken so that the collation stays a total
// order consistent with equality of case-folded text. Throws JetError when ICU has no
// collator for the locale or SQLite refuses the registration.
void registerCollation(sqlite3* db, const QString& icuLocale);

// What a file records of the collation its indexes were built with: the ICU locale, ICU's
// version of that collator, a digest of its rules and the layer's own revision of the order.
// Another stamp at open means the indexes may be in another order than the one in effect.
QString collationStamp(const QString& icuLocale);

} // namespace lexo::jet

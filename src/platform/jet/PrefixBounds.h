#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace lexo::jet {

// Text bounds in the file's collation: every text that starts with the prefix (in any case)
// compares >= low and < high, so a prefix Like can be served by a range on an index.
struct KeyRange {
    QString low;
    QString high;
};

// Works out such bounds for one sort order. Where the order could place a matching text
// outside the plain bounds (a letter of the prefix may begin a contraction, as "ch" in Czech or
// "l·" in the root order, or its case forms sort apart, as i and I in Turkish) the bounds widen
// at that letter to cover each form and each contraction it can begin there, wider than needed
// but never narrower. There are none only for an order that compares accents from the end.
class PrefixBounds {
public:
    explicit PrefixBounds(const QString& icuLocale);
    // One per sort order for the whole process: working the contractions out takes milliseconds,
    // and the bounds never change.
    static std::shared_ptr<const PrefixBounds> forLocale(const QString& icuLocale);
    ~PrefixBounds();
    PrefixBounds(const PrefixBounds&) = delete;
    PrefixBounds& operator=(const PrefixBounds&) = delete;

    std::optional<KeyRange> forPrefix(const QString& prefix) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace lexo::jet

#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace lexo::services {

struct SearchRow;

// Where the terms of a run occur: every term is looked for in every searched slot of every row
// in one pass (an Aho-Corasick automaton over the case-folded texts), so that a run over all
// entries costs one scan of the texts instead of one scan per term.
class CrossReferenceTermIndex {
public:
    struct Occurrence {
        std::uint32_t row = 0;       // index into the rows
        std::uint8_t fieldSlots = 0; // bit per slot that holds the term
    };

    // terms: case-folded, not empty; duplicates are looked for once.
    CrossReferenceTermIndex(const std::vector<SearchRow>& rows, const std::vector<int>& fieldSlots,
                            const QStringList& terms);

    bool contains(const QString& foldedTerm) const { return ids_.contains(foldedTerm); }
    // The rows holding the term, ascending; empty for an unknown term.
    const std::vector<Occurrence>& occurrences(const QString& foldedTerm) const;

private:
    struct Node {
        std::int32_t fail = 0;
        std::int32_t output = -1; // nearest node on the fail chain (itself included) that ends a term
        std::int32_t term = -1;   // the term ending here
    };

    std::int32_t child(std::int32_t node, char16_t c) const;
    void add(const QString& term, std::int32_t id);
    void link();
    void scan(const std::vector<SearchRow>& rows, const std::vector<int>& fieldSlots);

    std::vector<Node> nodes_;
    QHash<quint64, std::int32_t> edges_; // (node << 16 | character) -> child
    QHash<QString, std::int32_t> ids_;
    std::vector<std::vector<Occurrence>> found_;
};

} // namespace lexo::services

#include "CrossReferenceTermIndex.h"

#include "CrossReferenceTexts.h"

#include <deque>

namespace lexo::services {

namespace {

quint64 edgeKey(std::int32_t node, char16_t c) {
    return (static_cast<quint64>(node) << 16) | c;
}

} // namespace

CrossReferenceTermIndex::CrossReferenceTermIndex(const std::vector<SearchRow>& rows,
                                                 const std::vector<int>& fieldSlots,
                                                 const QStringList& terms) {
    nodes_.push_back({});
    for (const QString& term : terms) {
        if (term.isEmpty() || ids_.contains(term))
            continue;
        const auto id = static_cast<std::int32_t>(ids_.size());
        ids_.insert(term, id);
        add(term, id);
    }
    found_.resize(static_cast<size_t>(ids_.size()));
    link();
    scan(rows, fieldSlots);
}

std::int32_t CrossReferenceTermIndex::child(std::int32_t node, char16_t c) const {
    return edges_.value(edgeKey(node, c), -1);
}

void CrossReferenceTermIndex::add(const QString& term, std::int32_t id) {
    std::int32_t node = 0;
    for (const QChar ch : term) {
        std::int32_t next = child(node, ch.unicode());
        if (next < 0) {
            next = static_cast<std::int32_t>(nodes_.size());
            nodes_.push_back({});
            edges_.insert(edgeKey(node, ch.unicode()), next);
        }
        node = next;
    }
    nodes_[static_cast<size_t>(node)].term = id;
}

// Fail links breadth first: a node's fail is the longest proper suffix of its path that is a
// path of the automaton.
void CrossReferenceTermIndex::link() {
    std::vector<std::vector<std::pair<char16_t, std::int32_t>>> children(nodes_.size());
    for (auto it = edges_.cbegin(); it != edges_.cend(); ++it)
        children[static_cast<size_t>(it.key() >> 16)].push_back(
            {static_cast<char16_t>(it.key() & 0xFFFF), it.value()});
    std::deque<std::int32_t> queue;
    for (const auto& [c, next] : children[0]) {
        nodes_[static_cast<size_t>(next)].fail = 0;
        queue.push_back(next);
    }
    nodes_[0].output = -1;
    while (!queue.empty()) {
        const std::int32_t node = queue.front();
        queue.pop_front();
        Node& n = nodes_[static_cast<size_t>(node)];
        n.output = n.term >= 0 ? node : nodes_[static_cast<size_t>(n.fail)].output;
        for (const auto& [c, next] : children[static_cast<size_t>(node)]) {
            std::int32_t f = n.fail;
            std::int32_t target = -1;
            while (true) {
                target = child(f, c);
                if (target >= 0 || f == 0)
                    break;
                f = nodes_[static_cast<size_t>(f)].fail;
            }
            nodes_[static_cast<size_t>(next)].fail = target >= 0 && target != next ? target : 0;
            queue.push_back(next);
        }
    }
}

void CrossReferenceTermIndex::scan(const std::vector<SearchRow>& rows, const std::vector<int>& fieldSlots) {
    for (size_t r = 0; r < rows.size(); ++r) {
        for (const int slot : fieldSlots) {
            if (!rows[r].present[slot])
                continue;
            const auto bit = static_cast<std::uint8_t>(1u << slot);
            std::int32_t node = 0;
            for (const QChar ch : rows[r].folded[slot]) {
                std::int32_t next = child(node, ch.unicode());
                while (next < 0 && node != 0) {
                    node = nodes_[static_cast<size_t>(node)].fail;
                    next = child(node, ch.unicode());
                }
                node = next < 0 ? 0 : next;
                for (std::int32_t out = nodes_[static_cast<size_t>(node)].output; out >= 0;
                     out = nodes_[static_cast<size_t>(nodes_[static_cast<size_t>(out)].fail)].output) {
                    auto& list = found_[static_cast<size_t>(nodes_[static_cast<size_t>(out)].term)];
                    if (!list.empty() && list.back().row == r)
                        list.back().fieldSlots |= bit;
                    else
                        list.push_back({static_cast<std::uint32_t>(r), bit});
                    if (out == 0)
                        break;
                }
            }
        }
    }
}

const std::vector<CrossReferenceTermIndex::Occurrence>&
CrossReferenceTermIndex::occurrences(const QString& foldedTerm) const {
    static const std::vector<Occurrence> none;
    const auto it = ids_.constFind(foldedTerm);
    return it == ids_.cend() ? none : found_[static_cast<size_t>(*it)];
}

} // namespace lexo::services

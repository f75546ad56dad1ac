#include "SavedQueries.h"

#include "QueryTexts.h"

#include "jet/Database.h"

#include <stdexcept>

namespace lexo::database {

namespace {

std::vector<SavedQuery> buildCatalogue() {
    std::vector<const detail::QueryText*> byNumber(kSavedQueryCount, nullptr);
    for (const auto group : {detail::entryQueryTexts(), detail::viewQueryTexts(), detail::exportQueryTexts(),
                             detail::letterQueryTexts()}) {
        for (const detail::QueryText& q : group) {
            if (q.number < 1 || q.number > kSavedQueryCount || byNumber[std::size_t(q.number - 1)])
                throw std::logic_error("saved query numbers must cover the catalogue once");
            byNumber[std::size_t(q.number - 1)] = &q;
        }
    }
    std::vector<SavedQuery> out;
    out.reserve(byNumber.size());
    for (const detail::QueryText* q : byNumber) {
        if (!q)
            throw std::logic_error("saved query catalogue has a gap");
        out.push_back({QString::fromLatin1(q->name), QString::fromLatin1(q->text)});
    }
    return out;
}

} // namespace

const std::vector<SavedQuery>& savedQueryCatalogue() {
    static const std::vector<SavedQuery> catalogue = buildCatalogue();
    return catalogue;
}

void CreateQueries(jet::Database& db) {
    jet::Transaction t(db);
    for (const SavedQuery& q : savedQueryCatalogue())
        db.createQueryDef(q.name, q.text);
    t.commit();
}

} // namespace lexo::database

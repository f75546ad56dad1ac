#pragma once

#include "CrossReferenceOptions.h"

#include <QtGlobal>

#include <cstdint>
#include <functional>

namespace lexo::jet {
class Database;
}

namespace lexo::shell {
struct Shared;
}

namespace lexo::services {

enum class CrossReferenceEnd {
    Normal,    // the walk ended: refresh the flat column and report
    Limit,     // the hundredth row was reached: refresh and report as well
    Cancelled, // the question was answered with cancel: no refresh, no message
};

// What a run tells and asks the screen.
struct CrossReferenceHooks {
    // Before row `done` (from 1) of `total`; the window moves its bar and yields.
    std::function<void(qint64 done, qint64 total)> step;
    // The question about one proposal; gMarkText, gCrossLinkOwnerTerm and gCrossLinkTargetTerm
    // are set. Returns the CrossLinkAnswer it leaves in gCrossLinkAnswer.
    std::function<std::int16_t()> ask;
};

// BuildCrossLinksNeu: searches the chosen fields of every entry for the term of each entry and
// stores the accepted proposals as cross-references, owned by the mentioning entry's main entry
// and pointing to the term entry's main entry. The searched texts are read once; terms are
// matched literally (a "*" or "?" in a term is no wildcard). The run is one transaction: the
// proposals stored before any end, a failure included, stay; a failure is rethrown.
class CrossReferenceBuilder {
public:
    CrossReferenceBuilder(jet::Database& db, shell::Shared& g) : db_(db), g_(g) {}

    CrossReferenceEnd run(const CrossReferenceOptions& options, const CrossReferenceHooks& hooks);

    // Cross-references stored by the last run (forward and reverse rows).
    int storedRows() const { return stored_; }

private:
    jet::Database& db_;
    shell::Shared& g_;
    int stored_ = 0;
};

} // namespace lexo::services

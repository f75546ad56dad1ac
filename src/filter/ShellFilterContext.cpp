#include "filter/ShellFilterContext.h"

#include "filter/FilterError.h"

#include "jet/Database.h"
#include "shell/Shared.h"

namespace lexo::filter {

LetterFilter letterFilterFrom(const shell::Shared& shared) {
    LetterFilter letters;
    letters.letter = shared.gFilterBuchstabe1;
    letters.equivalents = {shared.gFilterBuchstabe2, shared.gFilterBuchstabe3, shared.gFilterBuchstabe4,
                           shared.gFilterBuchstabe5, shared.gFilterBuchstabe6};
    letters.allLetters = shared.gAllLetters;
    return letters;
}

QStringList furtherCollectionPaths(const shell::Shared& shared) {
    QStringList paths;
    const int further = shared.gOpenDBCount - 1;
    if (further > static_cast<int>(shared.gDBs.size()))
        throw FilterError(QStringLiteral("%1 collections are open, more than can be read together")
                              .arg(shared.gOpenDBCount));
    for (int slot = 0; slot < further; ++slot) {
        const auto& db = shared.gDBs[static_cast<std::size_t>(slot)];
        if (!db)
            throw FilterError(QStringLiteral("The further collection of slot %1 is not open").arg(slot));
        paths << db->path();
    }
    return paths;
}

FilterContext filterContextFrom(const shell::Shared& shared, CallerWindow caller, const FilterState& state) {
    FilterContext context;
    context.caller = caller;
    context.filter = state;
    context.letters = letterFilterFrom(shared);
    context.furtherCollections = furtherCollectionPaths(shared);
    return context;
}

} // namespace lexo::filter

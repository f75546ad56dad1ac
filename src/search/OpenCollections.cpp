#include "OpenCollections.h"

#include "shell/Shared.h"

namespace lexo::search {

std::vector<OpenCollection> openCollections(const shell::Shared& shared) {
    std::vector<OpenCollection> out;
    if (!shared.gDB)
        return out;
    out.push_back({shared.gDB.get(), 0});
    const int further = shared.gOpenDBCount - 1;
    for (int slot = 0; slot < further && slot < static_cast<int>(shared.gDBs.size()); ++slot)
        if (const auto& db = shared.gDBs[static_cast<std::size_t>(slot)])
            out.push_back({db.get(), static_cast<int>(out.size())});
    return out;
}

} // namespace lexo::search

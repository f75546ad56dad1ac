#include "Shared.h"

namespace lexo::shell {

Shared& shared() {
    static Shared state;
    return state;
}

} // namespace lexo::shell

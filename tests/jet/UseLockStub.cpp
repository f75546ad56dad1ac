#include "UseLockStub.h"

#include <atomic>

#include <dlfcn.h>
#include <sys/file.h>

namespace {

std::atomic<int> gStubbed = 0;

} // namespace

// Takes the place of the C library's flock for the whole test program; the library's own is
// called unless a test switched locking off.
extern "C" int flock(int fd, int operation) noexcept {
    if (gStubbed.load() > 0)
        return 0;
    using Flock = int (*)(int, int);
    static const auto real = reinterpret_cast<Flock>(dlsym(RTLD_NEXT, "flock"));
    return real ? real(fd, operation) : -1;
}

namespace lexo::jet::testing {

UseLockDoesNothing::UseLockDoesNothing() {
    ++gStubbed;
}

UseLockDoesNothing::~UseLockDoesNothing() {
    --gStubbed;
}

} // namespace lexo::jet::testing

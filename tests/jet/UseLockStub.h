#pragma once

namespace lexo::jet::testing {

// While one lives, flock() of this test program succeeds without locking anything, as it does
// on file systems where advisory locks are not passed on.
class UseLockDoesNothing {
public:
    UseLockDoesNothing();
    ~UseLockDoesNothing();
    UseLockDoesNothing(const UseLockDoesNothing&) = delete;
    UseLockDoesNothing& operator=(const UseLockDoesNothing&) = delete;
};

} // namespace lexo::jet::testing

#pragma once

// A pointer a test goes on to use: a missing table item, child widget or row ends the test with
// a failure instead of crashing the program and every test after it.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace lexo::testsupport {

template <class T> T* checked(T* p, const char* what = "pointer") {
    if (!p) {
        ADD_FAILURE() << "missing " << what;
        throw std::runtime_error(std::string("missing ") + what);
    }
    return p;
}

} // namespace lexo::testsupport

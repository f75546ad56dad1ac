#pragma once

// The application of a test program made before its first test.
#include "AppSupport.h"

#include <gtest/gtest.h>

namespace lexo::testsupport {

// Makes the QApplication before any test of the program runs, so that tests needing only a
// QGuiApplication find it too.
class ApplicationEnvironment : public ::testing::Environment {
public:
    explicit ApplicationEnvironment(const char* name) : name_(name) {}
    void SetUp() override { ensureApplication(name_); }

private:
    const char* name_;
};

inline ::testing::Environment* addApplicationEnvironment(const char* name) {
    return ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment(name));
}

} // namespace lexo::testsupport

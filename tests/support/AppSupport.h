#pragma once

// The one application of a test program that shows widgets.
#include <QApplication>

namespace lexo::testsupport {

// Makes the QApplication of the test program unless there already is an application. It is
// never destroyed: Qt's statics may be gone at exit. name must outlive the program (a literal).
inline void ensureApplication(const char* name) {
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char* argv[] = {const_cast<char*>(name), nullptr};
    new QApplication(argc, argv);
}

} // namespace lexo::testsupport

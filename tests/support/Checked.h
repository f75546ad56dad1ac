#pragma once

// A pointer a test goes on to use: a missing table item, child widget or row ends the test with
// a failure instead of crashing the program and every test after it.
#include <QObject>
#include <QString>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <type_traits>

namespace lexo::testsupport {

template <class T> T* checked(T* p, const char* what = "pointer") {
    if (!p) {
        ADD_FAILURE() << "missing " << what;
        throw std::runtime_error(std::string("missing ") + what);
    }
    return p;
}

// The named child of a window that a test goes on to use. A missing one fails the test, naming
// it, and the test goes on with a stand-in of the same type that belongs to no window: a step
// of a modal script runs inside Qt's event loop, which neither a null pointer nor an exception
// may leave.
template <class T> T* found(const QObject& parent, const QString& name) {
    if (T* child = parent.findChild<T*>(name))
        return child;
    ADD_FAILURE() << "no " << T::staticMetaObject.className() << " named " << name.toStdString() << " in "
                  << parent.metaObject()->className() << ' ' << parent.objectName().toStdString();
    if constexpr (std::is_default_constructible_v<T>) {
        static T* const standIn = new T;
        return standIn;
    } else {
        throw std::runtime_error("missing " + name.toStdString());
    }
}

} // namespace lexo::testsupport

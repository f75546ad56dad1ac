#pragma once

#include "jet/Database.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace lexo::jet::testing {

// A fresh collection file in a temporary folder.
class DatabaseFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        db = Database::create(path());
    }
    QString path(const QString& name = QStringLiteral("test.lxd")) const { return dir_.filePath(name); }
    void reopen(OpenMode mode = OpenMode::ReadWrite) {
        db.reset();
        db = Database::open(path(), mode);
    }

    QTemporaryDir dir_;
    std::unique_ptr<Database> db;
};

inline ErrorCode errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const JetError& e) {
        return e.code();
    }
    return ErrorCode::None;
}

} // namespace lexo::jet::testing

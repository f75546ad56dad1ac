#pragma once

// Changes a closed collection file the way anyone's SQLite program could, with a byte-order
// stand-in for the program's collation: how the tests make hostile files.
#include <QString>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstring>

namespace lexo::testsupport {

inline int byteOrder(void*, int n1, const void* a, int n2, const void* b) {
    const int c = std::memcmp(a, b, static_cast<size_t>(std::min(n1, n2)));
    return c != 0 ? c : n1 - n2;
}

inline void rawExec(const QString& path, const QString& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    sqlite3_create_collation(db, "JETTEXT", SQLITE_UTF8, nullptr, byteOrder);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    const QString message = QString::fromUtf8(error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message.toStdString();
}

} // namespace lexo::testsupport

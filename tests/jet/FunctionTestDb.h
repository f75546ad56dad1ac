#pragma once

// An in-memory connection with the Jet functions and the collation, for the function tests.

#include "jet/Collation.h"
#include "jet/JetFunctions.h"

#include <QLocale>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <string>

class FunctionTestDb {
public:
    explicit FunctionTestDb(const QString& icuLocale = {}) {
        QLocale::setDefault(QLocale::c()); // Format's separators do not follow the test machine
        sqlite3_open(":memory:", &db_);
        lexo::jet::registerJetFunctions(db_);
        lexo::jet::registerCollation(db_, icuLocale);
    }
    ~FunctionTestDb() { sqlite3_close(db_); }
    FunctionTestDb(const FunctionTestDb&) = delete;
    FunctionTestDb& operator=(const FunctionTestDb&) = delete;

    sqlite3* handle() const { return db_; }

    // The first column of the first row as text: "NULL" for Null, "ERROR: message" when the
    // statement fails.
    std::string value(const std::string& sql) const {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
            return "ERROR: " + std::string(sqlite3_errmsg(db_));
        std::string out;
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW)
            out = sqlite3_column_type(stmt, 0) == SQLITE_NULL
                      ? "NULL"
                      : reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        else if (rc != SQLITE_DONE)
            out = "ERROR: " + std::string(sqlite3_errmsg(db_));
        sqlite3_finalize(stmt);
        return out;
    }

    // Runs statements; returns the error message, empty on success.
    std::string exec(const std::string& sql) const {
        char* error = nullptr;
        sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error);
        std::string out = error ? error : "";
        sqlite3_free(error);
        return out;
    }

    // Every row's first column joined with "|".
    std::string column(const std::string& sql) const {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
            return "ERROR: " + std::string(sqlite3_errmsg(db_));
        std::string out;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            if (!out.empty())
                out += "|";
            out += reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        }
        sqlite3_finalize(stmt);
        return out;
    }

private:
    sqlite3* db_ = nullptr;
};

// One SQL expression and the text of its value.
struct SqlCase {
    const char* expression;
    const char* expected;
};

inline void PrintTo(const SqlCase& c, std::ostream* os) {
    *os << c.expression;
}

#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;

namespace lexo::shell {
struct Shared;
}

// One large collection opened as the program opens it (File/Open into the shared state); the
// floors read and write through sqlite3 on the same connection. path is a working copy of the
// cached file (cachedPath), which the benchmark never writes.
struct LargeFile {
    int entries = 0;
    QString path;
    lexo::shell::Shared& shared;
    QString cachedPath;
    sqlite3* handle() const;
};

// A measured path and its floor: the same reads or writes done straight through SQLite's C API.
// Each iteration runs both, one after the other, so load hits them alike; the program's time is
// the benchmark's time and the counters floor_ms and ratio go beside it. setup (optional) runs
// before the first iteration of every repetition, prepare (optional) before the program's run
// and again before the floor's in every iteration, so that both start from the same state, and
// check (optional) after each of them, to compare what they left; all outside the timing.
struct LargePath {
    std::string name;
    std::function<void(LargeFile&)> run;
    std::function<void(LargeFile&)> floor;
    std::function<void(LargeFile&)> setup = {};
    std::function<void(LargeFile&)> prepare = {};
    std::function<void(LargeFile&)> check = {};
    // Further floors measured in the same iterations, each after the first (counters
    // <name>_ms and <name>_ratio); prepare and check run around each of them too.
    std::vector<std::pair<std::string, std::function<void(LargeFile&)>>> moreFloors = {};
};

// Registers a path for every collection size; call from a namespace-scope initialiser.
bool addLargePath(LargePath path);

// File/Open of path up to the word list's first page, as the program does it, every prompt
// answered as a user would.
void openAsTheProgram(lexo::shell::Shared& g, const QString& path);

// The shared file of that size, opened when another one (or none) is open.
LargeFile& largeFile(int entries);
// Closes the open file as the program does before another is opened.
void closeLargeFile();

// Further collections of the same entries: copies of the file beside it, made once.
QStringList furtherCopies(const LargeFile& f, int count);

// Helpers for floors: a statement run to its end, the rows counted; the first column as integer.
qint64 floorRows(sqlite3* db, const char* sql, const std::function<void(struct sqlite3_stmt*)>& bind = {});
qint64 floorScalar(sqlite3* db, const char* sql, const std::function<void(struct sqlite3_stmt*)>& bind = {});
void bindText(struct sqlite3_stmt* stmt, int index, const QString& text);

// FROM Woerterbuch w and the joins of an entry's rows, as the print and export statements join
// them: its assignments (rs, s, r, k), meanings (m), examples (b) and the meanings' assignments
// (mr, mk, mrs, ms); ends with a blank.
extern const char* const kEntryRowJoins;

#pragma once

// Shared pieces of the SQLite functions that give Jet's functions their meaning; only the
// layer's function sources include this.

#include <QDateTime>
#include <QString>

#include <optional>

struct sqlite3;
struct sqlite3_context;
struct sqlite3_value;

namespace lexo::jet::fn {

using Function = void (*)(sqlite3_context*, int, sqlite3_value**);

enum class Purity { Deterministic, Volatile };

struct FunctionDef {
    const char* name;
    int argCount;
    Function function;
    Purity purity = Purity::Deterministic;
};

void registerFunctions(sqlite3* db, const FunctionDef* defs, size_t count);
void registerTextFunctions(sqlite3* db);
void registerNumberFunctions(sqlite3* db);
void registerDateFunctions(sqlite3* db);

bool isNull(sqlite3_value* v);
bool anyNull(int argc, sqlite3_value** argv);
// The text Jet sees for a value: numbers as CStr writes them.
QString textOf(sqlite3_value* v);
// The number of a numeric value or a numeric text; nullopt for anything else.
std::optional<double> numberOf(sqlite3_value* v);
// A whole number, rounded as Jet converts to Long (half to even).
std::optional<qint64> longOf(sqlite3_value* v);
// A date text in any of the program's formats, or a date serial.
std::optional<QDateTime> dateOf(sqlite3_value* v);
// Jet truth: non-zero numbers are true; Null and zero are false.
bool truthOf(sqlite3_value* v);

// False (with the too-big error set) when a text of that many characters exceeds the
// connection's length limit.
bool fitsLengthLimit(sqlite3_context* ctx, qint64 characters);
void setText(sqlite3_context* ctx, const QString& text);
// Whole numbers as integers, others as reals.
void setNumber(sqlite3_context* ctx, double value);
// Jet's True is -1.
void setBool(sqlite3_context* ctx, bool value);

void typeMismatch(sqlite3_context* ctx);
void invalidArgument(sqlite3_context* ctx);
void overflow(sqlite3_context* ctx);

} // namespace lexo::jet::fn

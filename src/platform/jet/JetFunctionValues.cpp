#include "JetFunctionValues.h"

#include "JetDate.h"
#include "JetError.h"
#include "JetFormat.h"

#include <sqlite3.h>

#include <cmath>

namespace lexo::jet::fn {

void registerFunctions(sqlite3* db, const FunctionDef* defs, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const FunctionDef& d = defs[i];
        // Every function here only computes from its arguments (or reads the clock), so a file's own
        // schema may use it even with trusted_schema off.
        int flags = SQLITE_UTF8 | SQLITE_INNOCUOUS;
        if (d.purity == Purity::Deterministic)
            flags |= SQLITE_DETERMINISTIC;
        const int rc = sqlite3_create_function_v2(db, d.name, d.argCount, flags, nullptr, d.function, nullptr,
                                                  nullptr, nullptr);
        if (rc != SQLITE_OK)
            throw JetError(ErrorCode::Generic,
                           QStringLiteral("Cannot register the function %1: %2")
                               .arg(QLatin1String(d.name), QString::fromUtf8(sqlite3_errmsg(db))));
    }
}

bool isNull(sqlite3_value* v) {
    return sqlite3_value_type(v) == SQLITE_NULL;
}

bool anyNull(int argc, sqlite3_value** argv) {
    for (int i = 0; i < argc; ++i) {
        if (isNull(argv[i]))
            return true;
    }
    return false;
}

QString textOf(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return QString::number(sqlite3_value_int64(v));
    case SQLITE_FLOAT:
        return jetNumberText(sqlite3_value_double(v));
    case SQLITE_BLOB:
        return QString::fromUtf8(static_cast<const char*>(sqlite3_value_blob(v)), sqlite3_value_bytes(v));
    default: {
        const auto* data = static_cast<const char16_t*>(sqlite3_value_text16(v));
        const int bytes = sqlite3_value_bytes16(v);
        return QString::fromUtf16(data, bytes / 2);
    }
    }
}

std::optional<double> numberOf(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return static_cast<double>(sqlite3_value_int64(v));
    case SQLITE_FLOAT:
        return sqlite3_value_double(v);
    case SQLITE_TEXT: {
        const QString t = textOf(v).trimmed();
        bool ok = false;
        const double d = t.toDouble(&ok);
        if (ok && std::isfinite(d))
            return d;
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

std::optional<qint64> longOf(sqlite3_value* v) {
    if (sqlite3_value_type(v) == SQLITE_INTEGER)
        return sqlite3_value_int64(v);
    const auto d = numberOf(v);
    if (!d || std::fabs(*d) > 9.2e18)
        return std::nullopt;
    return static_cast<qint64>(std::nearbyint(*d));
}

std::optional<QDateTime> dateOf(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        return dateFromSerial(sqlite3_value_double(v));
    case SQLITE_TEXT:
        return parseJetDate(textOf(v));
    default:
        return std::nullopt;
    }
}

bool truthOf(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return sqlite3_value_int64(v) != 0;
    case SQLITE_FLOAT:
        return sqlite3_value_double(v) != 0.0;
    case SQLITE_TEXT: {
        const QString t = textOf(v).trimmed();
        if (t.compare(u"true", Qt::CaseInsensitive) == 0)
            return true;
        const auto d = numberOf(v);
        return d && *d != 0.0;
    }
    default:
        return false;
    }
}

bool fitsLengthLimit(sqlite3_context* ctx, qint64 characters) {
    // UTF-16 in memory is two bytes a character: refuse before building what SQLite would refuse.
    const qint64 limit = sqlite3_limit(sqlite3_context_db_handle(ctx), SQLITE_LIMIT_LENGTH, -1);
    if (characters * 2 <= limit)
        return true;
    sqlite3_result_error_toobig(ctx);
    return false;
}

void setText(sqlite3_context* ctx, const QString& text) {
    sqlite3_result_text16(ctx, text.utf16(), static_cast<int>(text.size() * 2), SQLITE_TRANSIENT);
}

void setNumber(sqlite3_context* ctx, double value) {
    if (value == std::trunc(value) && std::fabs(value) < 9.0e15)
        sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(value));
    else
        sqlite3_result_double(ctx, value);
}

void setBool(sqlite3_context* ctx, bool value) {
    sqlite3_result_int(ctx, value ? -1 : 0);
}

void typeMismatch(sqlite3_context* ctx) {
    sqlite3_result_error(ctx, "Data type mismatch in criteria expression.", -1);
}

void invalidArgument(sqlite3_context* ctx) {
    sqlite3_result_error(ctx, "Invalid procedure call or argument.", -1);
}

void overflow(sqlite3_context* ctx) {
    sqlite3_result_error(ctx, "Overflow.", -1);
}

} // namespace lexo::jet::fn

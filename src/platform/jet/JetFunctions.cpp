#include "JetFunctions.h"

#include "JetError.h"
#include "JetFormat.h"
#include "JetFunctionValues.h"
#include "JetLike.h"

#include <sqlite3.h>

#include <string>
#include <string_view>

namespace lexo::jet {

namespace {

// The UTF-8 text Like sees for a value, followed by a NUL byte; numbers are compared as their text.
std::string_view likeText(sqlite3_value* v, std::string& buffer) {
    if (sqlite3_value_type(v) == SQLITE_FLOAT) {
        buffer = jetNumberText(sqlite3_value_double(v)).toStdString();
        return buffer;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return {text ? text : "", static_cast<size_t>(sqlite3_value_bytes(v))};
}

void deletePattern(void* p) {
    delete static_cast<LikePattern*>(p);
}

// jetlike(text, pattern): the pattern is compiled once per statement and kept as the
// argument's auxiliary data.
void jetLike(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (fn::isNull(argv[0]) || fn::isNull(argv[1]))
        return sqlite3_result_null(ctx);
    std::string buffer;
    const std::string_view text = likeText(argv[0], buffer);
    if (auto* cached = static_cast<LikePattern*>(sqlite3_get_auxdata(ctx, 1)))
        return fn::setBool(ctx, cached->matchesUtf8(text.data(), text.size()));
    // As SQLite's own LIKE: a pattern longer than the connection allows is refused, since the
    // time a match takes grows with the pattern.
    if (sqlite3_value_bytes(argv[1]) >
        sqlite3_limit(sqlite3_context_db_handle(ctx), SQLITE_LIMIT_LIKE_PATTERN_LENGTH, -1))
        return sqlite3_result_error(ctx, "LIKE or GLOB pattern too complex", -1);
    LikePattern* pattern = nullptr;
    try {
        pattern = new LikePattern(fn::textOf(argv[1]));
    } catch (const JetError& e) {
        const QByteArray message = e.message().toUtf8();
        return sqlite3_result_error(ctx, message.constData(), message.size());
    }
    fn::setBool(ctx, pattern->matchesUtf8(text.data(), text.size()));
    // SQLite may free the pattern at once, so it is used before it is handed over.
    sqlite3_set_auxdata(ctx, 1, pattern, deletePattern);
}

} // namespace

void registerJetFunctions(sqlite3* db) {
    fn::registerTextFunctions(db);
    fn::registerNumberFunctions(db);
    fn::registerDateFunctions(db);
    const fn::FunctionDef like[] = {{"jetlike", 2, jetLike}};
    fn::registerFunctions(db, like, 1);
}

} // namespace lexo::jet

// Jet's date functions and Format as SQLite functions. Dates come in as ISO text, as any
// date text the program writes, or as date serials; results are ISO text.
#include "JetFunctionValues.h"

#include "JetDate.h"
#include "JetDateInterval.h"
#include "JetFormat.h"

#include <sqlite3.h>

#include <QVariant>

#include <cmath>

namespace lexo::jet::fn {

namespace {

// Reads argument i as a date; on failure sets the error result and returns nullopt.
std::optional<QDateTime> dateArg(sqlite3_context* ctx, sqlite3_value* v) {
    auto d = dateOf(v);
    if (!d)
        typeMismatch(ctx);
    return d;
}

std::optional<DateInterval> intervalArg(sqlite3_context* ctx, sqlite3_value* v) {
    auto i = dateIntervalFromCode(textOf(v));
    if (!i)
        invalidArgument(ctx);
    return i;
}

// The optional first-day-of-week and first-week-of-year arguments from index `from`.
std::optional<WeekRule> weekRuleArg(sqlite3_context* ctx, int argc, sqlite3_value** argv, int from) {
    WeekRule rule;
    if (argc > from) {
        const auto day = longOf(argv[from]);
        if (!day || *day < 0 || *day > 7) {
            invalidArgument(ctx);
            return std::nullopt;
        }
        rule.firstDayOfWeek = *day == 0 ? 1 : static_cast<int>(*day);
    }
    if (argc > from + 1) {
        const auto week = longOf(argv[from + 1]);
        if (!week || *week < 0 || *week > 3) {
            invalidArgument(ctx);
            return std::nullopt;
        }
        rule.firstWeekOfYear = *week == 0 ? 1 : static_cast<int>(*week);
    }
    return rule;
}

enum class DateResult { Value, DateOnly, TimeOnly };

template <DateResult R> void convertDate(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNull(argv[0]))
        return sqlite3_result_null(ctx);
    const auto d = dateArg(ctx, argv[0]);
    if (!d)
        return;
    switch (R) {
    case DateResult::Value:
        return setText(ctx, toIsoText(*d));
    case DateResult::DateOnly:
        return setText(ctx, toIsoDate(d->date()));
    case DateResult::TimeOnly:
        return setText(ctx, d->time().toString(u"HH:mm:ss"));
    }
}

template <DateInterval I> void datePartOf(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNull(argv[0]))
        return sqlite3_result_null(ctx);
    if (const auto d = dateArg(ctx, argv[0]))
        sqlite3_result_int(ctx, jetDatePart(I, *d));
}

void weekday(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    const auto d = dateArg(ctx, argv[0]);
    if (!d)
        return;
    if (const auto rule = weekRuleArg(ctx, argc, argv, 1))
        sqlite3_result_int(ctx, jetWeekday(d->date(), rule->firstDayOfWeek));
}

void dateAdd(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    const auto interval = intervalArg(ctx, argv[0]);
    if (!interval)
        return;
    const auto n = numberOf(argv[1]);
    if (!n)
        return typeMismatch(ctx);
    const auto d = dateArg(ctx, argv[2]);
    if (!d)
        return;
    const auto result = jetDateAdd(*interval, static_cast<qint64>(std::trunc(*n)), *d);
    if (!result)
        return invalidArgument(ctx);
    setText(ctx, toIsoText(*result));
}

void dateDiff(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    const auto interval = intervalArg(ctx, argv[0]);
    if (!interval)
        return;
    const auto from = dateArg(ctx, argv[1]);
    if (!from)
        return;
    const auto to = dateArg(ctx, argv[2]);
    if (!to)
        return;
    if (const auto rule = weekRuleArg(ctx, argc, argv, 3))
        sqlite3_result_int64(ctx, jetDateDiff(*interval, *from, *to, *rule));
}

void datePart(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    const auto interval = intervalArg(ctx, argv[0]);
    if (!interval)
        return;
    const auto d = dateArg(ctx, argv[1]);
    if (!d)
        return;
    if (const auto rule = weekRuleArg(ctx, argc, argv, 2))
        sqlite3_result_int(ctx, jetDatePart(*interval, *d, *rule));
}

QVariant variantOf(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return QVariant::fromValue<qlonglong>(sqlite3_value_int64(v));
    case SQLITE_FLOAT:
        return sqlite3_value_double(v);
    case SQLITE_NULL:
        return {};
    default:
        return textOf(v);
    }
}

void format(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (isNull(argv[0]))
        return sqlite3_result_null(ctx);
    const QString mask = argc > 1 && !isNull(argv[1]) ? textOf(argv[1]) : QString();
    setText(ctx, formatJetValue(variantOf(argv[0]), mask));
}

QDateTime nowLocal() {
    const QDateTime now = QDateTime::currentDateTime();
    return makeJetDateTime(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()));
}

void now(sqlite3_context* ctx, int, sqlite3_value**) {
    setText(ctx, toIsoDateTime(nowLocal()));
}
void date(sqlite3_context* ctx, int, sqlite3_value**) {
    setText(ctx, toIsoDate(nowLocal().date()));
}
void time(sqlite3_context* ctx, int, sqlite3_value**) {
    setText(ctx, nowLocal().time().toString(u"HH:mm:ss"));
}

const FunctionDef kDateFunctions[] = {
    {"CDate", 1, convertDate<DateResult::Value>},
    {"DateValue", 1, convertDate<DateResult::DateOnly>},
    {"TimeValue", 1, convertDate<DateResult::TimeOnly>},
    {"Year", 1, datePartOf<DateInterval::Year>},
    {"Month", 1, datePartOf<DateInterval::Month>},
    {"Day", 1, datePartOf<DateInterval::Day>},
    {"Hour", 1, datePartOf<DateInterval::Hour>},
    {"Minute", 1, datePartOf<DateInterval::Minute>},
    {"Second", 1, datePartOf<DateInterval::Second>},
    {"Weekday", 1, weekday},
    {"Weekday", 2, weekday},
    {"DateAdd", 3, dateAdd},
    {"DateDiff", 3, dateDiff},
    {"DateDiff", 4, dateDiff},
    {"DateDiff", 5, dateDiff},
    {"DatePart", 2, datePart},
    {"DatePart", 3, datePart},
    {"DatePart", 4, datePart},
    {"Format", 1, format},
    {"Format", 2, format},
    {"Now", 0, now, Purity::Volatile},
    {"Date", 0, date, Purity::Volatile},
    {"Time", 0, time, Purity::Volatile},
};

} // namespace

void registerDateFunctions(sqlite3* db) {
    registerFunctions(db, kDateFunctions, std::size(kDateFunctions));
}

} // namespace lexo::jet::fn

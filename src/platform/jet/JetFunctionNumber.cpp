// Jet's conversions and number functions as SQLite functions.
#include "JetFunctionValues.h"

#include "JetFormat.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>

namespace lexo::jet::fn {

namespace {

// Val: the number at the start of a text; blanks, tabs and line feeds are skipped anywhere,
// "&H" and "&O" introduce hexadecimal and octal numbers, anything else ends the number.
double valOf(const QString& text) {
    QString s;
    s.reserve(text.size());
    for (QChar c : text) {
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r')
            s += c;
    }
    if (s.size() > 2 && s[0] == u'&' && (s[1].toUpper() == u'H' || s[1].toUpper() == u'O')) {
        const int base = s[1].toUpper() == u'H' ? 16 : 8;
        qsizetype end = 2;
        auto isDigitOfBase = [base](QChar c) {
            const char16_t u = c.toLower().unicode();
            return base == 16 ? ((u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f'))
                              : (u >= u'0' && u <= u'7');
        };
        while (end < s.size() && isDigitOfBase(s[end]))
            ++end;
        bool ok = false;
        const qlonglong v = QStringView(s).mid(2, end - 2).toLongLong(&ok, base);
        return ok ? static_cast<double>(v) : 0.0;
    }
    qsizetype i = 0;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
        ++i;
    bool digits = false;
    while (i < s.size() && s[i] >= u'0' && s[i] <= u'9') {
        ++i;
        digits = true;
    }
    if (i < s.size() && s[i] == u'.') {
        ++i;
        while (i < s.size() && s[i] >= u'0' && s[i] <= u'9') {
            ++i;
            digits = true;
        }
    }
    if (!digits)
        return 0.0;
    qsizetype mantissaEnd = i;
    if (i < s.size() && (s[i].toUpper() == u'E' || s[i].toUpper() == u'D')) {
        qsizetype j = i + 1;
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-'))
            ++j;
        const qsizetype expStart = j;
        while (j < s.size() && s[j] >= u'0' && s[j] <= u'9')
            ++j;
        if (j > expStart) {
            QString number = s.left(j);
            number[i] = u'e';
            bool ok = false;
            const double v = number.toDouble(&ok);
            if (ok && std::isfinite(v))
                return v;
        }
    }
    return s.left(mantissaEnd).toDouble();
}

void val(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNull(argv[0]))
        return sqlite3_result_null(ctx);
    const int type = sqlite3_value_type(argv[0]);
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT)
        return sqlite3_result_value(ctx, argv[0]);
    setNumber(ctx, valOf(textOf(argv[0])));
}

// Str: a leading blank holds the place of the sign of a positive number; no zero before
// the decimal point.
void str(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNull(argv[0]))
        return sqlite3_result_null(ctx);
    const auto d = numberOf(argv[0]);
    if (!d)
        return typeMismatch(ctx);
    QString s = sqlite3_value_type(argv[0]) == SQLITE_INTEGER ? QString::number(sqlite3_value_int64(argv[0]))
                                                              : jetNumberText(*d);
    if (s.startsWith(u"0."))
        s.remove(0, 1);
    else if (s.startsWith(u"-0."))
        s.remove(1, 1);
    setText(ctx, *d < 0 ? s : u' ' + s);
}

template <qint64 Min, qint64 Max> void toWhole(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNull(argv[0]))
        return sqlite3_result_null(ctx);
    const auto d = numberOf(argv[0]);
    if (!d)
        return typeMismatch(ctx);
    const double r = std::nearbyint(*d); // half to even: CLng(2.5) = 2, CLng(3.5) = 4
    if (r < static_cast<double>(Min) || r > static_cast<double>(Max))
        return overflow(ctx);
    sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(r));
}

void cdbl(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNull(argv[0]))
        return sqlite3_result_null(ctx);
    const auto d = numberOf(argv[0]);
    if (!d)
        return typeMismatch(ctx);
    sqlite3_result_double(ctx, *d);
}

void cbool(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNull(argv[0]))
        return sqlite3_result_null(ctx);
    if (sqlite3_value_type(argv[0]) == SQLITE_TEXT) {
        const QString t = textOf(argv[0]).trimmed();
        if (t.compare(u"true", Qt::CaseInsensitive) == 0)
            return setBool(ctx, true);
        if (t.compare(u"false", Qt::CaseInsensitive) == 0)
            return setBool(ctx, false);
    }
    const auto d = numberOf(argv[0]);
    if (!d)
        return typeMismatch(ctx);
    setBool(ctx, *d != 0.0);
}

enum class NumOp { Abs, Int, Fix, Sgn };

template <NumOp Op> void numOp(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNull(argv[0]))
        return sqlite3_result_null(ctx);
    if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER) {
        const sqlite3_int64 v = sqlite3_value_int64(argv[0]);
        if (Op == NumOp::Sgn)
            return sqlite3_result_int(ctx, v < 0 ? -1 : v > 0 ? 1 : 0);
        if (Op == NumOp::Abs && v < 0) {
            if (v == std::numeric_limits<sqlite3_int64>::min())
                return overflow(ctx);
            return sqlite3_result_int64(ctx, -v);
        }
        return sqlite3_result_int64(ctx, v);
    }
    const auto d = numberOf(argv[0]);
    if (!d)
        return typeMismatch(ctx);
    switch (Op) {
    case NumOp::Abs:
        return sqlite3_result_double(ctx, std::fabs(*d));
    case NumOp::Int:
        return setNumber(ctx, std::floor(*d));
    case NumOp::Fix:
        return setNumber(ctx, std::trunc(*d));
    case NumOp::Sgn:
        return sqlite3_result_int(ctx, *d < 0 ? -1 : *d > 0 ? 1 : 0);
    }
}

// Round(x [, places]) rounds half to even, as Jet's Round does.
void round(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    const auto d = numberOf(argv[0]);
    const auto places = argc > 1 ? longOf(argv[1]) : std::optional<qint64>(0);
    if (!d)
        return typeMismatch(ctx);
    if (!places || *places < 0 || *places > 22)
        return invalidArgument(ctx);
    if (*places == 0)
        return setNumber(ctx, std::nearbyint(*d));
    const double scale = std::pow(10.0, static_cast<double>(*places));
    const double scaled = *d * scale;
    if (!std::isfinite(scaled) || std::fabs(scaled) > 9.0e15)
        return sqlite3_result_double(ctx, *d);
    sqlite3_result_double(ctx, std::nearbyint(scaled) / scale);
}

const FunctionDef kNumberFunctions[] = {
    {"Val", 1, val},
    {"Str", 1, str},
    {"CLng", 1, toWhole<-2147483648LL, 2147483647LL>},
    {"CInt", 1, toWhole<-32768, 32767>},
    {"CDbl", 1, cdbl},
    {"CBool", 1, cbool},
    {"Abs", 1, numOp<NumOp::Abs>},
    {"Int", 1, numOp<NumOp::Int>},
    {"Fix", 1, numOp<NumOp::Fix>},
    {"Sgn", 1, numOp<NumOp::Sgn>},
    {"Round", 1, round},
    {"Round", 2, round},
};

} // namespace

void registerNumberFunctions(sqlite3* db) {
    registerFunctions(db, kNumberFunctions, std::size(kNumberFunctions));
}

} // namespace lexo::jet::fn

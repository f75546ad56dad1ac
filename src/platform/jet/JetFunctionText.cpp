// Jet's text functions and the Null helpers, as SQLite functions. Lengths and positions count
// UTF-16 code units, as Jet's did.
#include "JetFunctionValues.h"

#include <sqlite3.h>

namespace lexo::jet::fn {

namespace {

enum class Compare { Binary, Text };

QString folded(const QString& s) {
    QString out = s;
    for (QChar& c : out)
        c = c.toCaseFolded();
    return out;
}

// The compare argument: 0 binary, 1 text, 2 database (text); Jet's queries compare as text.
std::optional<Compare> compareOf(int argc, sqlite3_value** argv, int index) {
    if (argc <= index)
        return Compare::Text;
    const auto mode = longOf(argv[index]);
    if (!mode || *mode < 0 || *mode > 2)
        return std::nullopt;
    return *mode == 0 ? Compare::Binary : Compare::Text;
}

void iif(sqlite3_context* ctx, int, sqlite3_value** argv) {
    sqlite3_result_value(ctx, truthOf(argv[0]) ? argv[1] : argv[2]);
}

void nz(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (!isNull(argv[0]))
        sqlite3_result_value(ctx, argv[0]);
    else if (argc > 1)
        sqlite3_result_value(ctx, argv[1]);
    else
        sqlite3_result_text(ctx, "", 0, SQLITE_STATIC);
}

void isNullFn(sqlite3_context* ctx, int, sqlite3_value** argv) {
    setBool(ctx, isNull(argv[0]));
}

// Left and Right share their checks: text Null gives Null, a negative length is refused.
template <bool FromLeft> void leftRight(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    const auto n = longOf(argv[1]);
    if (!n || *n < 0)
        return invalidArgument(ctx);
    const QString s = textOf(argv[0]);
    setText(ctx, FromLeft ? s.left(*n) : s.right(*n));
}

void mid(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    const auto start = longOf(argv[1]);
    const auto length = argc > 2 ? longOf(argv[2]) : std::optional<qint64>(-1);
    if (!start || *start < 1 || !length || (argc > 2 && *length < 0))
        return invalidArgument(ctx);
    const QString s = textOf(argv[0]);
    if (*start > s.size())
        return sqlite3_result_text(ctx, "", 0, SQLITE_STATIC);
    setText(ctx, s.mid(*start - 1, argc > 2 ? *length : -1));
}

void len(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNull(argv[0]))
        return sqlite3_result_null(ctx);
    sqlite3_result_int64(ctx, textOf(argv[0]).size());
}

enum class TextOp { Upper, Lower, Trim, LTrim, RTrim };

template <TextOp Op> void textOp(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNull(argv[0]))
        return sqlite3_result_null(ctx);
    const QString s = textOf(argv[0]);
    qsizetype b = 0;
    qsizetype e = s.size();
    switch (Op) {
    case TextOp::Upper:
        return setText(ctx, s.toUpper());
    case TextOp::Lower:
        return setText(ctx, s.toLower());
    case TextOp::Trim:
    case TextOp::LTrim:
    case TextOp::RTrim:
        // Jet trims blanks only, not tabs or line breaks.
        if (Op != TextOp::RTrim) {
            while (b < e && s[b] == u' ')
                ++b;
        }
        if (Op != TextOp::LTrim) {
            while (e > b && s[e - 1] == u' ')
                --e;
        }
        return setText(ctx, s.mid(b, e - b));
    }
}

// InStr([start,] s1, s2 [, compare]).
void inStr(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    const int first = argc >= 3 ? 1 : 0;
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    qint64 start = 1;
    if (first == 1) {
        const auto s = longOf(argv[0]);
        if (!s || *s < 1)
            return invalidArgument(ctx);
        start = *s;
    }
    const auto mode = compareOf(argc, argv, 3);
    if (!mode)
        return invalidArgument(ctx);
    QString hay = textOf(argv[first]);
    QString needle = textOf(argv[first + 1]);
    if (hay.isEmpty() || start > hay.size())
        return sqlite3_result_int(ctx, 0);
    if (needle.isEmpty())
        return sqlite3_result_int64(ctx, start);
    if (*mode == Compare::Text) {
        hay = folded(hay);
        needle = folded(needle);
    }
    sqlite3_result_int64(ctx, hay.indexOf(needle, start - 1) + 1);
}

// Replace(s, find, with [, start [, count [, compare]]]): the result starts at `start`.
void replace(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    const auto start = argc > 3 ? longOf(argv[3]) : std::optional<qint64>(1);
    const auto count = argc > 4 ? longOf(argv[4]) : std::optional<qint64>(-1);
    const auto mode = compareOf(argc, argv, 5);
    if (!start || *start < 1 || !count || *count < -1 || !mode)
        return invalidArgument(ctx);
    const QString all = textOf(argv[0]);
    if (*start > all.size())
        return sqlite3_result_text(ctx, "", 0, SQLITE_STATIC);
    const QString s = all.mid(*start - 1);
    const QString find = textOf(argv[1]);
    const QString with = textOf(argv[2]);
    if (find.isEmpty() || *count == 0)
        return setText(ctx, s);
    const QString hay = *mode == Compare::Text ? folded(s) : s;
    const QString needle = *mode == Compare::Text ? folded(find) : find;
    QString out;
    qsizetype from = 0;
    qint64 done = 0;
    while (*count < 0 || done < *count) {
        const qsizetype at = hay.indexOf(needle, from);
        if (at < 0)
            break;
        out += QStringView(s).mid(from, at - from);
        out += with;
        if (!fitsLengthLimit(ctx, out.size()))
            return;
        from = at + find.size();
        ++done;
    }
    out += QStringView(s).mid(from);
    setText(ctx, out);
}

void space(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNull(argv[0]))
        return sqlite3_result_null(ctx);
    const auto n = longOf(argv[0]);
    if (!n || *n < 0)
        return invalidArgument(ctx);
    if (!fitsLengthLimit(ctx, *n))
        return;
    setText(ctx, QString(*n, u' '));
}

// String(n, character): character is a code or a text whose first character is used.
void stringFn(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    const auto n = longOf(argv[0]);
    if (!n || *n < 0)
        return invalidArgument(ctx);
    if (!fitsLengthLimit(ctx, *n))
        return;
    QChar c;
    if (sqlite3_value_type(argv[1]) == SQLITE_TEXT) {
        const QString s = textOf(argv[1]);
        if (s.isEmpty())
            return invalidArgument(ctx);
        c = s[0];
    } else {
        const auto code = longOf(argv[1]);
        if (!code || *code < 0 || *code > 0xFFFF)
            return invalidArgument(ctx);
        c = QChar(static_cast<char16_t>(*code));
    }
    setText(ctx, QString(*n, c));
}

void strComp(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    const auto mode = compareOf(argc, argv, 2);
    if (!mode)
        return invalidArgument(ctx);
    QString a = textOf(argv[0]);
    QString b = textOf(argv[1]);
    if (*mode == Compare::Text) {
        a = folded(a);
        b = folded(b);
    }
    const int r = QString::compare(a, b, Qt::CaseSensitive);
    sqlite3_result_int(ctx, r < 0 ? -1 : r > 0 ? 1 : 0);
}

// Asc and Chr work on UTF-16 code units (the wide forms of Jet's functions).
void asc(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNull(argv[0]))
        return sqlite3_result_null(ctx);
    const QString s = textOf(argv[0]);
    if (s.isEmpty())
        return invalidArgument(ctx);
    sqlite3_result_int(ctx, s[0].unicode());
}

void chr(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNull(argv[0]))
        return sqlite3_result_null(ctx);
    const auto code = longOf(argv[0]);
    if (!code || *code < -32768 || *code > 0xFFFF)
        return invalidArgument(ctx);
    const auto unit = static_cast<char16_t>(*code < 0 ? *code + 0x10000 : *code);
    setText(ctx, QString(QChar(unit)));
}

void cstr(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNull(argv[0]))
        return sqlite3_result_null(ctx);
    setText(ctx, textOf(argv[0]));
}

const FunctionDef kTextFunctions[] = {
    {"IIf", 3, iif},
    {"Nz", 1, nz},
    {"Nz", 2, nz},
    {"IsNull", 1, isNullFn},
    {"Left", 2, leftRight<true>},
    {"Right", 2, leftRight<false>},
    {"Mid", 2, mid},
    {"Mid", 3, mid},
    {"Len", 1, len},
    {"UCase", 1, textOp<TextOp::Upper>},
    {"LCase", 1, textOp<TextOp::Lower>},
    {"Trim", 1, textOp<TextOp::Trim>},
    {"LTrim", 1, textOp<TextOp::LTrim>},
    {"RTrim", 1, textOp<TextOp::RTrim>},
    {"InStr", 2, inStr},
    {"InStr", 3, inStr},
    {"InStr", 4, inStr},
    {"Replace", 3, replace},
    {"Replace", 4, replace},
    {"Replace", 5, replace},
    {"Replace", 6, replace},
    {"Space", 1, space},
    {"String", 2, stringFn},
    {"StrComp", 2, strComp},
    {"StrComp", 3, strComp},
    {"Asc", 1, asc},
    {"Chr", 1, chr},
    {"CStr", 1, cstr},
};

} // namespace

void registerTextFunctions(sqlite3* db) {
    registerFunctions(db, kTextFunctions, std::size(kTextFunctions));
}

} // namespace lexo::jet::fn

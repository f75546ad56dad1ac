#include "JetFormat.h"

#include "JetDate.h"
#include "JetDateInterval.h"

#include <QStringList>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace lexo::jet {

namespace {

// Reads a literal at mask[i] ("text" or \c); returns false when mask[i] starts none.
bool readLiteral(const QString& mask, qsizetype& i, QString& out) {
    if (mask[i] == u'"') {
        const qsizetype end = mask.indexOf(u'"', i + 1);
        const qsizetype stop = end < 0 ? mask.size() : end;
        out += mask.mid(i + 1, stop - i - 1);
        i = end < 0 ? mask.size() : end + 1;
        return true;
    }
    if (mask[i] == u'\\') {
        if (i + 1 < mask.size())
            out += mask[i + 1];
        i += 2;
        return true;
    }
    return false;
}

qsizetype runLength(const QString& mask, qsizetype i, QChar c) {
    qsizetype n = 0;
    while (i + n < mask.size() && mask[i + n].toLower() == c)
        ++n;
    return n;
}

QString separatorOf(const QString& format, QChar fallback) {
    for (QChar c : format) {
        if (!c.isLetter() && c != u' ' && c != u'\'')
            return QString(c);
    }
    return QString(fallback);
}

QString twoDigits(int v) {
    return QString::number(v).rightJustified(2, u'0');
}

// The 12-hour markers; returns the marker's length at i, 0 when there is none.
qsizetype ampmLength(const QString& mask, qsizetype i) {
    const QStringView rest = QStringView(mask).mid(i);
    if (rest.startsWith(u"AM/PM", Qt::CaseInsensitive))
        return 5;
    if (rest.startsWith(u"AMPM", Qt::CaseInsensitive))
        return 4;
    if (rest.startsWith(u"A/P", Qt::CaseInsensitive))
        return 3;
    return 0;
}

bool hasAmPm(const QString& mask) {
    for (qsizetype i = 0; i < mask.size(); ++i) {
        if (ampmLength(mask, i) > 0)
            return true;
    }
    return false;
}

QString ampmText(const QString& mask, qsizetype i, qsizetype len, const QTime& t) {
    const bool pm = t.hour() >= 12;
    if (len == 4)
        return pm ? QStringLiteral("PM") : QStringLiteral("AM");
    if (len == 5) {
        const QString part = pm ? mask.mid(i + 3, 2) : mask.mid(i, 2);
        return part;
    }
    return pm ? mask.mid(i + 2, 1) : mask.mid(i, 1);
}

// ---- numbers -------------------------------------------------------------------------

struct Digits {
    QString integer;  // without leading zeros; empty for zero
    QString fraction; // exactly the requested number of decimals
};

void incrementDigits(QString& digits) {
    for (qsizetype k = digits.size() - 1; k >= 0; --k) {
        if (digits[k] != u'9') {
            digits[k] = QChar(digits[k].unicode() + 1);
            return;
        }
        digits[k] = u'0';
    }
    digits.prepend(u'1');
}

// The value's 15 significant digits rounded half up to `decimals` places.
Digits decimalDigits(double absValue, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", absValue);
    QString all;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9')
            all += QLatin1Char(*p);
    }
    const int exponent = *p == 'e' ? int(std::strtol(p + 1, nullptr, 10)) : 0;
    const int pointPos = absValue == 0.0 ? 1 : exponent + 1;
    QString integer;
    QString fraction;
    if (pointPos <= 0) {
        fraction = QString(-pointPos, u'0') + all;
    } else if (pointPos >= all.size()) {
        integer = all + QString(pointPos - all.size(), u'0');
    } else {
        integer = all.left(pointPos);
        fraction = all.mid(pointPos);
    }
    if (fraction.size() > decimals) {
        const bool up = fraction[decimals] >= u'5';
        fraction.truncate(decimals);
        if (up) {
            QString joined = integer + fraction;
            const qsizetype before = joined.size();
            incrementDigits(joined);
            const qsizetype intLen = integer.size() + (joined.size() - before);
            integer = joined.left(intLen);
            fraction = joined.mid(intLen);
        }
    } else {
        fraction += QString(decimals - fraction.size(), u'0');
    }
    qsizetype lead = 0;
    while (lead < integer.size() && integer[lead] == u'0')
        ++lead;
    integer.remove(0, lead);
    return {integer, fraction};
}

QStringList splitSections(const QString& mask) {
    QStringList sections;
    QString current;
    for (qsizetype i = 0; i < mask.size();) {
        if (mask[i] == u'"' || mask[i] == u'\\') {
            const qsizetype start = i;
            QString ignored;
            readLiteral(mask, i, ignored);
            current += mask.mid(start, i - start);
        } else if (mask[i] == u';') {
            sections << current;
            current.clear();
            ++i;
        } else {
            current += mask[i++];
        }
    }
    sections << current;
    return sections;
}

struct NumberMask {
    enum Kind { Zero, Hash, Point, Comma, Percent, Literal };
    struct Token {
        Kind kind;
        QString text;
    };
    std::vector<Token> tokens;
    int intPlaces = 0, intMinimum = 0, fracPlaces = 0, fracMinimum = 0;
    bool grouping = false, percent = false, point = false;
};

NumberMask parseNumberMask(const QString& mask) {
    NumberMask m;
    bool afterPoint = false;
    bool seenIntZero = false;
    for (qsizetype i = 0; i < mask.size();) {
        QString lit;
        if (readLiteral(mask, i, lit)) {
            m.tokens.push_back({NumberMask::Literal, lit});
            continue;
        }
        const QChar c = mask[i++];
        if (c == u'0' || c == u'#') {
            const bool zero = c == u'0';
            m.tokens.push_back({zero ? NumberMask::Zero : NumberMask::Hash, {}});
            if (afterPoint) {
                ++m.fracPlaces;
                if (zero)
                    m.fracMinimum = m.fracPlaces;
            } else {
                ++m.intPlaces;
                seenIntZero = seenIntZero || zero;
                if (seenIntZero)
                    ++m.intMinimum;
            }
        } else if (c == u'.' && !afterPoint) {
            afterPoint = true;
            m.point = true;
            m.tokens.push_back({NumberMask::Point, {}});
        } else if (c == u',' && !afterPoint) {
            m.grouping = true;
        } else if (c == u'%') {
            m.percent = true;
            m.tokens.push_back({NumberMask::Percent, {}});
        } else {
            m.tokens.push_back({NumberMask::Literal, QString(c)});
        }
    }
    return m;
}

QString layoutNumber(double absValue, const NumberMask& m, const QLocale& locale) {
    if (m.percent)
        absValue *= 100.0;
    Digits d = decimalDigits(absValue, m.fracPlaces);
    QString integer = d.integer;
    if (integer.size() < m.intMinimum)
        integer = QString(m.intMinimum - integer.size(), u'0') + integer;
    QString fraction = d.fraction;
    while (fraction.size() > m.fracMinimum && fraction.endsWith(u'0'))
        fraction.chop(1);

    QString out;
    auto emitIntegerDigit = [&](qsizetype k) {
        out += integer[k];
        const qsizetype remaining = integer.size() - 1 - k;
        if (m.grouping && remaining > 0 && remaining % 3 == 0)
            out += locale.groupSeparator();
    };
    // Place p of the integer part shows digit L - places + p; the first place also takes
    // the digits beyond the places of the mask.
    const qsizetype shift = integer.size() - m.intPlaces;
    qsizetype place = 0;
    qsizetype fracPlace = 0;
    bool inFraction = false;
    for (const auto& t : m.tokens) {
        switch (t.kind) {
        case NumberMask::Zero:
        case NumberMask::Hash:
            if (inFraction) {
                if (fracPlace < fraction.size())
                    out += fraction[fracPlace];
                ++fracPlace;
                break;
            }
            if (place == 0) {
                for (qsizetype k = 0; k < shift; ++k)
                    emitIntegerDigit(k);
            }
            if (shift + place >= 0)
                emitIntegerDigit(shift + place);
            ++place;
            break;
        case NumberMask::Point:
            if (m.intPlaces == 0)
                out += integer;
            out += locale.decimalPoint();
            inFraction = true;
            break;
        case NumberMask::Percent:
            out += u'%';
            break;
        case NumberMask::Comma:
            break;
        case NumberMask::Literal:
            out += t.text;
            break;
        }
    }
    return out;
}

bool allDigitsZero(const QString& s) {
    for (QChar c : s) {
        if (c >= u'1' && c <= u'9')
            return false;
    }
    return true;
}

} // namespace

bool isJetDateMask(const QString& mask) {
    for (qsizetype i = 0; i < mask.size();) {
        QString ignored;
        if (readLiteral(mask, i, ignored))
            continue;
        const QChar c = mask[i].toLower();
        if (c == u'd' || c == u'm' || c == u'y' || c == u'h' || c == u'n' || c == u's' || c == u'q' ||
            c == u'w' || c == u'/' || c == u':' || ampmLength(mask, i) > 0)
            return true;
        ++i;
    }
    return false;
}

namespace {

// Writes one run of a date-mask letter; returns how many letters it used.
struct DateWriter {
    const QDateTime& value;
    const QLocale& locale;
    bool twelveHour;
    QString out;

    static qsizetype upTo(qsizetype n, qsizetype most) { return qMin(n, most); }

    void number(int v, qsizetype width) { out += width == 1 ? QString::number(v) : twoDigits(v); }

    qsizetype write(QChar c, qsizetype n, bool afterHour) {
        const QDate d = value.date();
        const QTime t = value.time();
        if (c == u'd') {
            const qsizetype use = upTo(n, 4);
            if (use <= 2)
                number(d.day(), use);
            else
                out += locale.dayName(d.dayOfWeek(), use == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
            return use;
        }
        if (c == u'm') {
            const qsizetype use = upTo(n, 4);
            if (use <= 2)
                number(afterHour ? t.minute() : d.month(), use);
            else
                out += locale.monthName(d.month(), use == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
            return use;
        }
        if (c == u'y') {
            if (n >= 4) {
                out += QString::number(d.year()).rightJustified(4, u'0');
                return 4;
            }
            if (n >= 2) {
                number(d.year() % 100, 2);
                return 2;
            }
            out += QString::number(d.dayOfYear());
            return 1;
        }
        if (c == u'h') {
            int h = t.hour();
            if (twelveHour)
                h = h % 12 == 0 ? 12 : h % 12;
            number(h, upTo(n, 2));
            return upTo(n, 2);
        }
        if (c == u'n' || c == u's') {
            number(c == u'n' ? t.minute() : t.second(), upTo(n, 2));
            return upTo(n, 2);
        }
        if (c == u'q') {
            out += QString::number(jetDatePart(DateInterval::Quarter, value));
            return 1;
        }
        // c == 'w': weekday, or with "ww" the week of the year
        const bool week = n >= 2;
        out += QString::number(jetDatePart(week ? DateInterval::Week : DateInterval::Weekday, value));
        return week ? 2 : 1;
    }
};

bool isDateLetter(QChar c) {
    return c == u'd' || c == u'm' || c == u'y' || c == u'h' || c == u'n' || c == u's' || c == u'q' ||
           c == u'w';
}

} // namespace

QString formatJetDate(const QDateTime& value, const QString& mask, const QLocale& locale) {
    DateWriter w{value, locale, hasAmPm(mask), {}};
    const QString dateSep = separatorOf(locale.dateFormat(QLocale::ShortFormat), u'/');
    const QString timeSep = separatorOf(locale.timeFormat(QLocale::ShortFormat), u':');
    // "m" right after "h" or "hh" (literals and separators between them aside) means minutes.
    bool afterHour = false;
    for (qsizetype i = 0; i < mask.size();) {
        if (readLiteral(mask, i, w.out))
            continue;
        if (const qsizetype len = ampmLength(mask, i); len > 0) {
            w.out += ampmText(mask, i, len, value.time());
            i += len;
            continue;
        }
        const QChar c = mask[i].toLower();
        if (isDateLetter(c)) {
            i += w.write(c, runLength(mask, i, c), afterHour);
            afterHour = c == u'h';
        } else {
            w.out += c == u'/' ? dateSep : c == u':' ? timeSep : QString(mask[i]);
            ++i;
        }
    }
    return w.out;
}

QString formatJetNumber(double value, const QString& mask, const QLocale& locale) {
    if (!std::isfinite(value))
        return jetNumberText(value);
    const QStringList sections = splitSections(mask);
    const bool negative = value < 0;
    QString section = sections[0];
    bool sign = negative;
    if (negative && sections.size() > 1 && !sections[1].isEmpty()) {
        section = sections[1];
        sign = false;
    }
    if (value == 0.0 && sections.size() > 2 && !sections[2].isEmpty())
        section = sections[2];
    const NumberMask m = parseNumberMask(section);
    const QString text = layoutNumber(std::fabs(value), m, locale);
    if (sign && !allDigitsZero(text))
        return u'-' + text;
    return text;
}

QString jetNumberText(double value) {
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-Inf") : QStringLiteral("Inf");
    if (value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<qint64>(value));
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15G", value);
    return QString::fromLatin1(buf);
}

QString formatJetValue(const QVariant& value, const QString& mask, const QLocale& locale) {
    if (value.isNull())
        return {};
    const auto type = value.typeId();
    const bool dateMask = isJetDateMask(mask);
    if (type == QMetaType::QDateTime || type == QMetaType::QDate) {
        const QDateTime dt = type == QMetaType::QDate ? makeJetDateTime(value.toDate()) : value.toDateTime();
        if (mask.isEmpty())
            return toIsoText(dt);
        return dateMask ? formatJetDate(dt, mask, locale) : formatJetNumber(serialFromDate(dt), mask, locale);
    }
    const bool numeric = type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::Double ||
                         type == QMetaType::UInt || type == QMetaType::ULongLong || type == QMetaType::Bool;
    const QString text = value.toString();
    if (mask.isEmpty())
        return numeric ? jetNumberText(value.toDouble()) : text;
    if (dateMask) {
        if (!numeric) {
            if (auto dt = parseJetDate(text))
                return formatJetDate(*dt, mask, locale);
        }
        bool ok = false;
        const double serial = numeric ? value.toDouble() : text.trimmed().toDouble(&ok);
        if (numeric || ok) {
            if (auto dt = dateFromSerial(serial))
                return formatJetDate(*dt, mask, locale);
        }
        return text;
    }
    bool ok = numeric;
    const double number = numeric ? value.toDouble() : text.trimmed().toDouble(&ok);
    return ok ? formatJetNumber(number, mask, locale) : text;
}

} // namespace lexo::jet

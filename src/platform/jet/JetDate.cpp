#include "JetDate.h"

#include <cmath>

namespace lexo::jet {

namespace {

// A small cursor over the text; the formats are few and fixed, so a hand parser is both
// clearer and faster than a list of regular expressions.
struct Cursor {
    QStringView s;
    qsizetype i = 0;

    bool atEnd() const { return i >= s.size(); }
    QChar peek() const { return atEnd() ? QChar() : s[i]; }
    void skipBlanks() {
        while (!atEnd() && s[i] == u' ')
            ++i;
    }
    // Reads 1 to maxDigits ASCII digits; -1 when there is none.
    int number(int maxDigits, int* digits = nullptr) {
        int value = 0;
        int n = 0;
        while (!atEnd() && n < maxDigits && s[i] >= u'0' && s[i] <= u'9') {
            value = value * 10 + (s[i].unicode() - u'0');
            ++i;
            ++n;
        }
        if (digits)
            *digits = n;
        return n == 0 ? -1 : value;
    }
    bool take(QChar c) {
        if (peek() != c)
            return false;
        ++i;
        return true;
    }
};

int windowYear(int year, int digits) {
    if (digits > 2)
        return year;
    return year < 30 ? 2000 + year : 1900 + year;
}

bool isDateSeparator(QChar c) {
    return c == u'-' || c == u'.' || c == u'/';
}

std::optional<QDate> readDate(Cursor& c) {
    int d1 = 0;
    const int n1 = c.number(4, &d1);
    const QChar sep = c.peek();
    if (n1 < 0 || !isDateSeparator(sep))
        return std::nullopt;
    c.take(sep);
    const int n2 = c.number(2);
    if (n2 < 0 || !c.take(sep))
        return std::nullopt;
    int d3 = 0;
    const int n3 = c.number(4, &d3);
    if (n3 < 0)
        return std::nullopt;
    QDate date;
    if (d1 == 4)
        date = QDate(n1, n2, n3);
    else if (d1 > 2)
        return std::nullopt;
    else if (sep == u'.')
        date = QDate(windowYear(n3, d3), n2, n1);
    else
        date = QDate(windowYear(n3, d3), n1, n2);
    if (!date.isValid() || date.year() < 100)
        return std::nullopt;
    return date;
}

std::optional<QTime> readTime(Cursor& c) {
    const int h = c.number(2);
    if (h < 0 || !c.take(u':'))
        return std::nullopt;
    const int m = c.number(2);
    if (m < 0)
        return std::nullopt;
    int s = 0;
    if (c.take(u':')) {
        s = c.number(2);
        if (s < 0)
            return std::nullopt;
        if (c.take(u'.') || c.take(u','))
            c.number(9); // fractions of a second are dropped
    }
    int hour = h;
    const qsizetype beforeMarker = c.i;
    c.skipBlanks();
    const QStringView rest = c.s.mid(c.i);
    const bool am = rest.startsWith(u"AM", Qt::CaseInsensitive);
    const bool pm = rest.startsWith(u"PM", Qt::CaseInsensitive);
    if (am || pm) {
        if (hour < 1 || hour > 12)
            return std::nullopt;
        hour = (hour % 12) + (pm ? 12 : 0);
        c.i += 2;
    } else {
        c.i = beforeMarker;
    }
    QTime time(hour, m, s);
    if (!time.isValid())
        return std::nullopt;
    return time;
}

} // namespace

QDate jetZeroDate() {
    return QDate(1899, 12, 30);
}

QDateTime makeJetDateTime(const QDate& date, const QTime& time) {
    return QDateTime(date, time, Qt::UTC);
}

std::optional<QDateTime> parseJetDate(const QString& text) {
    Cursor c{QStringView(text)};
    c.skipBlanks();
    const qsizetype start = c.i;
    // A time alone: digits then ':' before any date separator.
    {
        Cursor probe = c;
        probe.number(2);
        if (probe.peek() == u':') {
            auto time = readTime(c);
            c.skipBlanks();
            if (!time || !c.atEnd())
                return std::nullopt;
            return makeJetDateTime(jetZeroDate(), *time);
        }
    }
    c.i = start;
    auto date = readDate(c);
    if (!date)
        return std::nullopt;
    QTime time(0, 0);
    if (c.take(u'T')) {
        auto t = readTime(c);
        if (!t)
            return std::nullopt;
        time = *t;
    } else {
        c.skipBlanks();
        if (!c.atEnd()) {
            auto t = readTime(c);
            if (!t)
                return std::nullopt;
            time = *t;
        }
    }
    c.take(u'Z');
    c.skipBlanks();
    if (!c.atEnd())
        return std::nullopt;
    return makeJetDateTime(*date, time);
}

QString toIsoDate(const QDate& value) {
    return value.toString(u"yyyy-MM-dd");
}

QString toIsoDateTime(const QDateTime& value) {
    return value.toString(u"yyyy-MM-dd HH:mm:ss");
}

QString toIsoText(const QDateTime& value) {
    const QTime t = value.time();
    const bool midnight = t.hour() == 0 && t.minute() == 0 && t.second() == 0;
    if (midnight)
        return toIsoDate(value.date());
    if (value.date() == jetZeroDate())
        return t.toString(u"HH:mm:ss");
    return toIsoDateTime(value);
}

std::optional<QDateTime> dateFromSerial(double serial) {
    if (!std::isfinite(serial) || std::fabs(serial) > 3.0e6)
        return std::nullopt;
    const double whole = std::trunc(serial);
    // The fraction is the time of day whatever the sign of the serial.
    int seconds = static_cast<int>(std::llround(std::fabs(serial - whole) * 86400.0));
    qint64 days = static_cast<qint64>(whole);
    if (seconds >= 86400) {
        seconds -= 86400;
        days += serial < 0 ? -1 : 1;
    }
    const QDate date = jetZeroDate().addDays(days);
    if (!date.isValid() || date.year() < 100 || date.year() > 9999)
        return std::nullopt;
    return makeJetDateTime(date, QTime(0, 0).addSecs(seconds));
}

double serialFromDate(const QDateTime& value) {
    const double days = static_cast<double>(jetZeroDate().daysTo(value.date()));
    const double fraction = value.time().msecsSinceStartOfDay() / 86400000.0;
    return days < 0 ? days - fraction : days + fraction;
}

} // namespace lexo::jet

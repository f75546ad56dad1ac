#include "Twips.h"

#include "ReportError.h"

#include <cmath>
#include <limits>

namespace lexo::report {

double leadingNumber(const QString& text) {
    int i = 0;
    const int n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    const int start = i;
    if (i < n && (text[i] == u'-' || text[i] == u'+'))
        ++i;
    bool digits = false;
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
        ++i;
        digits = true;
    }
    if (i < n && text[i] == u'.') {
        ++i;
        while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
            ++i;
            digits = true;
        }
    }
    if (!digits)
        return 0.0;
    return text.mid(start, i - start).toDouble();
}

std::int32_t roundHalfEven(double value) {
    const double r = std::nearbyint(value); // the default rounding mode is to nearest, ties to even
    if (!std::isfinite(r) || r < std::numeric_limits<std::int32_t>::min() ||
        r > std::numeric_limits<std::int32_t>::max())
        throw ReportError(ReportErrorCode::Overflow, QStringLiteral("Overflow"));
    return static_cast<std::int32_t>(r);
}

std::int32_t twipsFromMillimetreText(const QString& text) {
    return roundHalfEven(leadingNumber(text) * kTwipsPerMillimetre);
}

std::int32_t wholeNumberFromText(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok)
        throw ReportError(ReportErrorCode::TypeMismatch, QStringLiteral("Type mismatch: \"%1\"").arg(text));
    return roundHalfEven(value);
}

} // namespace lexo::report

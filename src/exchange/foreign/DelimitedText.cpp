#include "DelimitedText.h"

namespace lexo::exchange {

namespace {

constexpr QChar kQuote = QLatin1Char('"');

// Walks the text once; a line break outside quotes ends a row (CR LF, LF or CR alone).
class FieldParser {
public:
    FieldParser(const QString& text, QChar separator) : text_(text), sep_(separator) {}

    std::vector<QVariantList> run() {
        while (pos_ < text_.size())
            readRow();
        return std::move(rows_);
    }

private:
    void readRow() {
        QVariantList row;
        for (;;) {
            row.push_back(readField());
            if (pos_ >= text_.size())
                break;
            const QChar c = text_.at(pos_);
            if (c == sep_) {
                ++pos_;
                if (pos_ >= text_.size()) {
                    row.push_back(QVariant());
                    break;
                }
                continue;
            }
            skipLineEnd();
            break;
        }
        rows_.push_back(std::move(row));
    }

    bool atLineEnd() const {
        const QChar c = text_.at(pos_);
        return c == QLatin1Char('\n') || c == QLatin1Char('\r');
    }

    void skipLineEnd() {
        if (text_.at(pos_) == QLatin1Char('\r'))
            ++pos_;
        if (pos_ < text_.size() && text_.at(pos_) == QLatin1Char('\n'))
            ++pos_;
    }

    QVariant readField() {
        if (pos_ < text_.size() && text_.at(pos_) == kQuote)
            return readQuoted();
        const qsizetype start = pos_;
        while (pos_ < text_.size() && text_.at(pos_) != sep_ && !atLineEnd())
            ++pos_;
        if (pos_ == start)
            return QVariant();
        return text_.mid(start, pos_ - start);
    }

    QVariant readQuoted() {
        ++pos_;
        QString value;
        while (pos_ < text_.size()) {
            const QChar c = text_.at(pos_++);
            if (c != kQuote) {
                value += c;
                continue;
            }
            if (pos_ < text_.size() && text_.at(pos_) == kQuote) {
                value += kQuote;
                ++pos_;
                continue;
            }
            break;
        }
        // Text after the closing quote up to the separator belongs to the field.
        while (pos_ < text_.size() && text_.at(pos_) != sep_ && !atLineEnd())
            value += text_.at(pos_++);
        return value;
    }

    const QString& text_;
    QChar sep_;
    qsizetype pos_ = 0;
    std::vector<QVariantList> rows_;
};

QString numberText(const QVariant& value, const QString& decimalSymbol) {
    QString s = value.toString();
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
        s.replace(QLatin1Char('.'), decimalSymbol);
    return s;
}

bool isNumber(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

} // namespace

std::vector<QVariantList> parseDelimited(const QString& text, QChar separator) {
    return FieldParser(text, separator).run();
}

QString delimitedLine(const QVariantList& values, QChar separator, const QString& decimalSymbol) {
    QString line;
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i > 0)
            line += separator;
        const QVariant& v = values.at(i);
        if (v.isNull())
            continue;
        if (isNumber(v)) {
            line += numberText(v, decimalSymbol);
            continue;
        }
        QString s = v.toString();
        s.replace(kQuote, QStringLiteral("\"\""));
        line += kQuote + s + kQuote;
    }
    return line;
}

} // namespace lexo::exchange

#pragma once

// A Lotus 1-2-3 WK1 worksheet laid out after the format's published record layout: each record
// a little-endian opcode and length, then its bytes. BOF (version 0x0406), the dimensions, the
// cells (integer, number, label) and EOF; labels are in code page 437, as 1-2-3 for DOS wrote them.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QVariant>

#include <cmath>
#include <cstring>
#include <vector>

namespace lexo::testsupport {

class Wk1Writer {
public:
    // One row of cells from column 0: an int is an integer cell, a double a number, text a label,
    // a date a number of days since 1899-12-31 (1-2-3's day 1 is 1900-01-01, and it counts a
    // 29 February 1900) in the date format given.
    void row(const QVariantList& cells) { rows_.push_back(cells); }
    // The format byte of date cells: 0x72 is D1 (DD-MMM-YY), 0x73 to 0x74 and 0x79 to 0x7A the
    // other dates.
    void setDateFormat(char format) { dateFormat_ = format; }
    // Labels in code page 1252 rather than 437, as a Windows program may have written them.
    void setAnsiLabels() { ansi_ = true; }

    QByteArray bytes() const {
        QByteArray out;
        record(out, 0x0000, word(0x0406));
        int width = 0;
        for (const QVariantList& r : rows_)
            width = std::max(width, static_cast<int>(r.size()));
        record(out, 0x0006,
               word(0) + word(0) + word(std::max(0, width - 1)) +
                   word(std::max(0, static_cast<int>(rows_.size()) - 1)));
        for (int r = 0; r < static_cast<int>(rows_.size()); ++r)
            for (int c = 0; c < rows_[r].size(); ++c)
                cell(out, c, r, rows_[r][c], dateFormat_, ansi_);
        record(out, 0x0001, {});
        return out;
    }

private:
    static QByteArray word(int v) {
        QByteArray b(2, '\0');
        b[0] = static_cast<char>(v & 0xFF);
        b[1] = static_cast<char>((v >> 8) & 0xFF);
        return b;
    }
    static void record(QByteArray& out, int opcode, const QByteArray& data) {
        out += word(opcode) + word(static_cast<int>(data.size())) + data;
    }
    static void cell(QByteArray& out, int column, int row, const QVariant& v, char dateFormat, bool ansi) {
        const QByteArray where = QByteArray(1, '\xFF') + word(column) + word(row);
        if (v.isNull())
            return;
        if (v.typeId() == QMetaType::QDate) {
            const double d = static_cast<double>(QDate(1899, 12, 30).daysTo(v.toDate()));
            QByteArray b(8, '\0');
            std::memcpy(b.data(), &d, 8);
            record(out, 0x000E, QByteArray(1, dateFormat) + word(column) + word(row) + b);
        } else if (v.typeId() == QMetaType::Int) {
            record(out, 0x000D, where + word(v.toInt()));
        } else if (v.typeId() == QMetaType::Double) {
            const double d = v.toDouble();
            QByteArray b(8, '\0');
            std::memcpy(b.data(), &d, 8); // the machines here are little-endian, as the file is
            record(out, 0x000E, where + b);
        } else {
            QByteArray text;
            if (ansi)
                text = v.toString().toLatin1();
            else
                for (QChar ch : v.toString())
                    text += ch == QChar(0x00E4)   ? '\x84'
                            : ch == QChar(0x00FC) ? '\x81'
                            : ch == QChar(0x00DF) ? '\xE1'
                                                  : static_cast<char>(ch.toLatin1());
            record(out, 0x000F, where + '\'' + text + '\0');
        }
    }

    std::vector<QVariantList> rows_;
    char dateFormat_ = 0x72;
    bool ansi_ = false;
};

// A worksheet of 1-2-3 Release 3 (WK3, version 0x1000) or 4 (WK4, 0x1002): a BOF of 26 bytes,
// labels (record 0x16) and numbers as 80-bit extended reals (record 0x17), each cell addressed by
// row, sheet and column, then EOF. Labels are in code page 1252.
class Wk3Writer {
public:
    explicit Wk3Writer(int version) : version_(version) {}
    void row(const QVariantList& cells) { rows_.push_back(cells); }

    QByteArray bytes() const {
        QByteArray out;
        QByteArray bof = word(version_) + word(4);
        bof += QByteArray(22, '\0');
        record(out, 0x0000, bof);
        for (int r = 0; r < static_cast<int>(rows_.size()); ++r)
            for (int c = 0; c < rows_[r].size(); ++c) {
                const QVariant& v = rows_[r][c];
                if (v.isNull())
                    continue;
                const QByteArray where = word(r) + char(0) + char(c);
                if (v.typeId() == QMetaType::QString)
                    record(out, 0x0016, where + '\'' + v.toString().toLatin1() + '\0');
                else
                    record(out, 0x0017, where + extended(v.toDouble()));
            }
        record(out, 0x0001, {});
        return out;
    }

private:
    static QByteArray word(int v) {
        QByteArray b(2, '\0');
        b[0] = static_cast<char>(v & 0xFF);
        b[1] = static_cast<char>((v >> 8) & 0xFF);
        return b;
    }
    static void record(QByteArray& out, int opcode, const QByteArray& data) {
        out += word(opcode) + word(static_cast<int>(data.size())) + data;
    }
    // The 80-bit extended real: a 64-bit mantissa with its leading bit, a 15-bit exponent biased
    // by 16383 and the sign, little-endian.
    static QByteArray extended(double v) {
        QByteArray b(10, '\0');
        if (v == 0)
            return b;
        int sign = v < 0 ? 1 : 0;
        int e = 0;
        const double m = std::frexp(std::fabs(v), &e);
        const auto mantissa = static_cast<quint64>(std::ldexp(m, 64));
        const int exponent = (e - 1 + 16383) | (sign << 15);
        for (int i = 0; i < 8; ++i)
            b[i] = static_cast<char>((mantissa >> (8 * i)) & 0xFF);
        b[8] = static_cast<char>(exponent & 0xFF);
        b[9] = static_cast<char>((exponent >> 8) & 0xFF);
        return b;
    }

    int version_;
    std::vector<QVariantList> rows_;
};

} // namespace lexo::testsupport

#pragma once

// A Lotus 1-2-3 WK1 worksheet laid out after the format's published record layout: each record
// a little-endian opcode and length, then its bytes. BOF (version 0x0406), the dimensions, the
// cells (integer, number, label) and EOF; labels are in code page 437, as 1-2-3 for DOS wrote them.
#include <QByteArray>
#include <QString>
#include <QVariant>

#include <cstring>
#include <vector>

namespace lexo::testsupport {

class Wk1Writer {
public:
    // One row of cells from column 0: an int is an integer cell, a double a number, text a label.
    void row(const QVariantList& cells) { rows_.push_back(cells); }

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
                cell(out, c, r, rows_[r][c]);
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
    static void cell(QByteArray& out, int column, int row, const QVariant& v) {
        const QByteArray where = QByteArray(1, '\xFF') + word(column) + word(row);
        if (v.isNull())
            return;
        if (v.typeId() == QMetaType::Int) {
            record(out, 0x000D, where + word(v.toInt()));
        } else if (v.typeId() == QMetaType::Double) {
            const double d = v.toDouble();
            QByteArray b(8, '\0');
            std::memcpy(b.data(), &d, 8); // the machines here are little-endian, as the file is
            record(out, 0x000E, where + b);
        } else {
            QByteArray text;
            for (QChar ch : v.toString())
                text += ch == QChar(0x00E4)   ? '\x84'
                        : ch == QChar(0x00FC) ? '\x81'
                        : ch == QChar(0x00DF) ? '\xE1'
                                              : static_cast<char>(ch.toLatin1());
            record(out, 0x000F, where + '\'' + text + '\0');
        }
    }

    std::vector<QVariantList> rows_;
};

} // namespace lexo::testsupport

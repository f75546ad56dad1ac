#pragma once

// A dBASE III table with a memo column, laid out after the format's published layout: the
// 32-byte header, a 32-byte descriptor per field, 0x0D, then the records (a blank for "not
// deleted" and the fields' bytes), 0x1A. Its .dbt holds 512-byte blocks after a header block;
// each memo is ended by 0x1A. Every record points at the memo block given to it.
#include <QByteArray>
#include <QString>

#include <vector>

namespace lexo::testsupport {

class DbaseMemoWriter {
public:
    // A record: a term (at most 10 bytes, Latin-1) and the block of its memo (0 for none).
    void record(const QByteArray& term, int memoBlock) { records_.push_back({term, memoBlock}); }
    // A memo at the next free block; returns its block number.
    int memo(const QByteArray& text) {
        const int block = nextBlock_;
        QByteArray b = text + "\x1A\x1A";
        b.append(QByteArray((512 - b.size() % 512) % 512, '\0'));
        memos_ += b;
        nextBlock_ += static_cast<int>(b.size() / 512);
        return block;
    }

    QByteArray table() const {
        QByteArray out(32, '\0');
        out[0] = static_cast<char>(0x83); // dBASE III with a memo file
        out[1] = 99;
        out[2] = 1;
        out[3] = 1;
        put(out, 4, static_cast<int>(records_.size()), 4);
        out[29] = 0x03; // code page 1252
        put(out, 8, 32 + 2 * 32 + 1, 2);
        put(out, 10, 1 + 10 + 10, 2);
        out += field("WORT", 'C');
        out += field("NOTIZ", 'M');
        out += '\x0D';
        for (const auto& [term, block] : records_) {
            out += ' ';
            out += term.leftJustified(10, ' ', true);
            out += block > 0 ? QByteArray::number(block).rightJustified(10, ' ') : QByteArray(10, ' ');
        }
        out += '\x1A';
        return out;
    }
    QByteArray memoFile() const {
        QByteArray header(512, '\0');
        put(header, 0, nextBlock_, 4);
        return header + memos_;
    }

private:
    static void put(QByteArray& b, int at, int value, int size) {
        for (int i = 0; i < size; ++i)
            b[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    static QByteArray field(const char* name, char type) {
        QByteArray f(32, '\0');
        f.replace(0, static_cast<qsizetype>(qstrlen(name)), name);
        f[11] = type;
        f[16] = 10;
        return f;
    }

    struct Record {
        QByteArray term;
        int memoBlock;
    };
    std::vector<Record> records_;
    QByteArray memos_;
    int nextBlock_ = 1;
};

} // namespace lexo::testsupport

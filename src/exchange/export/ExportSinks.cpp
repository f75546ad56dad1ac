#include "ExportSinks.h"

#include "WorkbookPackage.h"
#include "exchange/foreign/DelimitedText.h"
#include "exchange/foreign/ExchangeError.h"
#include "exchange/foreign/OdbcSource.h"
#include "exchange/foreign/ParadoxHeader.h"
#include "exchange/foreign/TextCodec.h"

#include <xlsxwriter.h>

// pxlib's header has no C++ guard.
extern "C" {
#include <paradox.h>
}

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace lexo::exchange {

namespace {

const QString kNotWholly = QStringLiteral("the file could not be written whole; the disk may be full");

[[noreturn]] void cannotWrite(const QString& path, const QString& why) {
    throw ExchangeError(shell::RuntimeError::PathFileAccess, QStringLiteral("%1: %2").arg(path, why));
}

// The file's data reached the disk, as a write of its own would have been checked.
bool onDisk(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadWrite) && ::fsync(f.handle()) == 0;
}

class TextSink final : public ExportSink {
public:
    explicit TextSink(const ExportTarget& t) : t_(t), file_(t.path) {
        if (!file_.open(QIODevice::WriteOnly))
            cannotWrite(t.path, file_.errorString());
        put(byteOrderMark(t.layout.characterSet));
    }
    void write(const QVariantList& values) override {
        put(encodeText(delimitedLine(values, fieldSeparator(t_.layout.separator), t_.layout.decimalSymbol) +
                           QStringLiteral("\r\n"),
                       t_.layout.characterSet));
    }
    void finish() override {
        if (!file_.commit())
            cannotWrite(t_.path, file_.errorString());
    }

private:
    void put(const QByteArray& bytes) {
        if (file_.write(bytes) != bytes.size())
            cannotWrite(t_.path, file_.errorString());
    }

    ExportTarget t_;
    QSaveFile file_;
};

class WorkbookSink final : public ExportSink {
public:
    explicit WorkbookSink(const ExportTarget& t)
        : path_(t.path), partial_(t.path + QStringLiteral(".partial")) {
        QFile::remove(partial_);
        book_ = workbook_new(QFile::encodeName(partial_).constData());
        if (!book_)
            cannotWrite(path_, QStringLiteral("the workbook cannot be made"));
        sheet_ = workbook_add_worksheet(book_, "LexomantExportFile");
    }
    ~WorkbookSink() override {
        if (book_) {
            workbook_close(book_);
            QFile::remove(partial_);
        }
    }
    WorkbookSink(const WorkbookSink&) = delete;
    WorkbookSink& operator=(const WorkbookSink&) = delete;

    void write(const QVariantList& values) override {
        for (qsizetype c = 0; c < values.size(); ++c) {
            const QVariant& v = values.at(c);
            if (v.isNull())
                continue;
            const auto col = static_cast<lxw_col_t>(c);
            const bool number = v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong ||
                                v.typeId() == QMetaType::Double;
            lxw_error e = LXW_NO_ERROR;
            if (number) {
                e = worksheet_write_number(sheet_, row_, col, v.toDouble(), nullptr);
            } else {
                // A longer text would end the whole export: it is cut, and the cut is counted.
                const QString text = v.toString();
                const QString fitted = fittedToCell(text);
                if (fitted.size() != text.size())
                    ++cut_;
                e = worksheet_write_string(sheet_, row_, col, fitted.toUtf8().constData(), nullptr);
            }
            if (e != LXW_NO_ERROR)
                cannotWrite(path_, QString::fromUtf8(lxw_strerror(e)));
        }
        ++row_;
    }
    void finish() override {
        lxw_workbook* book = book_;
        book_ = nullptr;
        if (workbook_close(book) != LXW_NO_ERROR || !workbookPackageComplete(partial_) || !onDisk(partial_)) {
            QFile::remove(partial_);
            cannotWrite(path_, kNotWholly);
        }
        // The older file is replaced in one step, and only by the whole new one.
        if (::rename(QFile::encodeName(partial_).constData(), QFile::encodeName(path_).constData()) != 0) {
            QFile::remove(partial_);
            cannotWrite(path_, QStringLiteral("the workbook cannot be put in place"));
        }
    }
    qint64 cellsCut() const override { return cut_; }

private:
    QString path_;
    QString partial_;
    lxw_workbook* book_ = nullptr;
    lxw_worksheet* sheet_ = nullptr;
    lxw_row_t row_ = 0;
    qint64 cut_ = 0;
};

// Rows go into a table written beside its final name and put in place at finish. The first
// write is the header line: the column names. pxlib makes the table's header; the data blocks
// are filled here and written whole (pxlib's own record writer walks the file for every record),
// each write checked, so a full disk ends the export and leaves an older table as it was.
class ParadoxSink final : public ExportSink {
public:
    explicit ParadoxSink(const ExportTarget& t)
        : path_(paradoxExportPath(t.path)), partial_(path_ + QStringLiteral(".partial")), file_(partial_) {
        // Only the file the user chose to replace is replaced.
        if (QFileInfo::exists(path_) &&
            QFileInfo(path_).absoluteFilePath() != QFileInfo(t.path).absoluteFilePath())
            cannotWrite(path_, QStringLiteral("the table exists already"));
    }
    ~ParadoxSink() override {
        file_.close();
        if (!done_)
            QFile::remove(partial_);
    }
    ParadoxSink(const ParadoxSink&) = delete;
    ParadoxSink& operator=(const ParadoxSink&) = delete;

    void write(const QVariantList& values) override {
        if (!file_.isOpen()) {
            create(values);
            return;
        }
        if (inBlock_ == perBlock_)
            putBlock(blocks_ + 2);
        char* record = block_.data() + kBlockHead + static_cast<qsizetype>(inBlock_) * recordSize_;
        for (qsizetype c = 0; c < values.size() && c < columns_; ++c) {
            const QVariant& v = values.at(c);
            if (!v.isNull())
                putText(record + c * kParadoxTextLength, v.toString());
        }
        ++inBlock_;
        ++records_;
    }
    void finish() override {
        if (!file_.isOpen())
            create({});
        if (inBlock_ > 0)
            putBlock(0);
        // The counts pxlib keeps in the header: records, blocks in use and in the file, the first
        // and the last block, and the blocks once more at 0x3A.
        const auto put = [this](int at, qint64 value, int size) {
            for (int i = 0; i < size; ++i)
                header_[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
        };
        put(0x06, records_, 4);
        put(0x0A, blocks_, 2);
        put(0x0C, blocks_, 2);
        put(0x0E, blocks_ > 0 ? 1 : 0, 2);
        put(0x10, blocks_, 2);
        put(0x3A, blocks_, 2);
        if (!file_.seek(0))
            cannotWrite(path_, file_.errorString());
        putBytes(header_.constData(), header_.size());
        if (!file_.flush() || ::fsync(file_.handle()) != 0)
            cannotWrite(path_, kNotWholly);
        // What is put in place is a table that reads back whole.
        const ParadoxHeader written = checkParadoxHeader(file_, partial_);
        if (written.records != records_ ||
            file_.size() != header_.size() + static_cast<qint64>(blocks_) * block_.size())
            cannotWrite(path_, kNotWholly);
        file_.close();
        if (::rename(QFile::encodeName(partial_).constData(), QFile::encodeName(path_).constData()) != 0)
            cannotWrite(path_, QStringLiteral("the table cannot be put in place"));
        done_ = true;
    }

private:
    static constexpr int kBlockHead = 6; // next block, previous block, bytes in use less one record
    static constexpr int kLargestBlock = 32 * 0x400;

    // pxlib writes the header of the table with the column names as its fields; it is read back
    // here, and the blocks follow it.
    void create(const QVariantList& names) {
        QFile::remove(partial_);
        columns_ = names.size();
        {
            pxdoc_t* doc = PX_new();
            if (!doc)
                cannotWrite(path_, QStringLiteral("the table cannot be made"));
            auto* fields = static_cast<pxfield_t*>(
                doc->malloc(doc, std::max<qsizetype>(1, columns_) * sizeof(pxfield_t), "fields"));
            for (qsizetype c = 0; c < columns_; ++c) {
                const QByteArray name = names.at(c).toString().toLatin1().left(25);
                auto* copy =
                    static_cast<char*>(doc->malloc(doc, static_cast<size_t>(name.size()) + 1, "name"));
                std::memcpy(copy, name.constData(), static_cast<size_t>(name.size()) + 1);
                fields[c] = {copy, pxfAlpha, kParadoxTextLength, 0};
            }
            if (PX_create_file(doc, fields, static_cast<int>(columns_),
                               QFile::encodeName(partial_).constData(), pxfFileTypNonIndexDB) < 0) {
                PX_delete(doc);
                cannotWrite(path_, QStringLiteral("the table cannot be made"));
            }
            PX_set_value(doc, "codepage", 1252);
            PX_set_tablename(doc, kExportTable);
            PX_close(doc);
            PX_delete(doc);
        }
        if (!file_.open(QIODevice::ReadWrite))
            cannotWrite(path_, file_.errorString());
        const ParadoxHeader made = checkParadoxHeader(file_, partial_);
        if (made.records != 0 || made.blocks != 0 || !file_.seek(0))
            cannotWrite(path_, QStringLiteral("the table cannot be made"));
        header_ = file_.read(made.headerSize);
        // The largest blocks of the format: its 65,535 blocks then hold the most rows.
        header_[0x05] = static_cast<char>(kLargestBlock / 0x400);
        recordSize_ = made.recordSize;
        perBlock_ = (kLargestBlock - kBlockHead) / made.recordSize;
        if (header_.size() != made.headerSize || perBlock_ < 1 || !file_.resize(made.headerSize) ||
            !file_.seek(made.headerSize))
            cannotWrite(path_, QStringLiteral("the table cannot be made"));
        block_ = QByteArray(kLargestBlock, '\0');
    }

    // Writes the block being filled, linked to the one before and to next (0 for the last), and
    // starts the next one.
    void putBlock(int next) {
        const int number = blocks_ + 1;
        const auto word = [this](int at, int value) {
            block_[at] = static_cast<char>(value & 0xFF);
            block_[at + 1] = static_cast<char>((value >> 8) & 0xFF);
        };
        word(0, next);
        word(2, number - 1);
        word(4, (inBlock_ - 1) * recordSize_);
        putBytes(block_.constData(), block_.size());
        block_.fill('\0');
        blocks_ = number;
        inBlock_ = 0;
        if (blocks_ >= 0xFFFF)
            cannotWrite(path_, QStringLiteral("the table would hold more blocks than a Paradox table can"));
    }

    // A short write says nothing of its cause: a full disk is the likely one.
    void putBytes(const char* data, qint64 size) {
        if (file_.write(data, size) != size)
            cannotWrite(path_, kNotWholly);
    }

    // A text in code page 1252, cut to the field, zero bytes after it as pxlib pads.
    static void putText(char* field, const QString& text) {
        const QString cut = text.left(kParadoxTextLength);
        const bool latin1 = std::all_of(cut.begin(), cut.end(), [](QChar c) {
            return c.unicode() < 0x80 || (c.unicode() >= 0xA0 && c.unicode() <= 0xFF);
        });
        // The code page has its own letters in 0x80..0x9F; Latin-1 is the same page elsewhere.
        const QByteArray bytes = latin1 ? cut.toLatin1() : encodeText(cut, CharacterSet::Ansi);
        std::memcpy(field, bytes.constData(),
                    static_cast<size_t>(std::min<qsizetype>(bytes.size(), kParadoxTextLength)));
    }

    QString path_;
    QString partial_;
    QFile file_;
    bool done_ = false;
    qsizetype columns_ = 0;
    QByteArray header_;
    QByteArray block_;
    int recordSize_ = 0;
    int perBlock_ = 0;
    int inBlock_ = 0;
    int blocks_ = 0;
    qint64 records_ = 0;
};

// The first write names the columns and makes the table; the rows are committed at finish.
class OdbcSink final : public ExportSink {
public:
    explicit OdbcSink(const ExportTarget& t) : connection_(dataSourceConnection(t.dataSource)) {}
    void write(const QVariantList& values) override {
        if (writer_) {
            writer_->write(values);
            return;
        }
        QStringList columns;
        for (const QVariant& v : values)
            columns << v.toString();
        writer_ = std::make_unique<OdbcTableWriter>(connection_, QString::fromLatin1(kExportTable), columns);
    }
    void finish() override {
        if (writer_)
            writer_->commit();
    }

private:
    QString connection_;
    std::unique_ptr<OdbcTableWriter> writer_;
};

} // namespace

std::unique_ptr<ExportSink> makeParadoxSink(const ExportTarget& target) {
    return std::make_unique<ParadoxSink>(target);
}

std::unique_ptr<ExportSink> makeOdbcSink(const ExportTarget& target) {
    return std::make_unique<OdbcSink>(target);
}

QString fittedToCell(const QString& text) {
    qsizetype points = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (points == kWorkbookCellLimit)
            return text.left(i);
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        ++points;
    }
    return text;
}

std::unique_ptr<ExportSink> makeTextSink(const ExportTarget& target) {
    return std::make_unique<TextSink>(target);
}

std::unique_ptr<ExportSink> makeWorkbookSink(const ExportTarget& target) {
    return std::make_unique<WorkbookSink>(target);
}

} // namespace lexo::exchange

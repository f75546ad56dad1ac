#include "ExportSinks.h"

#include "DelimitedText.h"
#include "ExchangeError.h"
#include "OdbcSource.h"
#include "TextCodec.h"

#include <xlsxwriter.h>

// pxlib's header has no C++ guard.
extern "C" {
#include <paradox.h>
}

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstring>
#include <vector>

namespace lexo::exchange {

namespace {

[[noreturn]] void cannotWrite(const QString& path, const QString& why) {
    throw ExchangeError(shell::RuntimeError::PathFileAccess, QStringLiteral("%1: %2").arg(path, why));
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
        if (workbook_close(book) != LXW_NO_ERROR) {
            QFile::remove(partial_);
            cannotWrite(path_, QStringLiteral("the workbook cannot be written"));
        }
        QFile::remove(path_);
        if (!QFile::rename(partial_, path_))
            cannotWrite(path_, QStringLiteral("the workbook cannot be put in place"));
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
// write is the header line: the column names.
class ParadoxSink final : public ExportSink {
public:
    explicit ParadoxSink(const ExportTarget& t)
        : path_(paradoxExportPath(t.path)), partial_(path_ + QStringLiteral(".partial")) {
        // Only the file the user chose to replace is replaced.
        if (QFileInfo::exists(path_) &&
            QFileInfo(path_).absoluteFilePath() != QFileInfo(t.path).absoluteFilePath())
            cannotWrite(path_, QStringLiteral("the table exists already"));
    }
    ~ParadoxSink() override {
        close();
        if (!done_)
            QFile::remove(partial_);
    }
    ParadoxSink(const ParadoxSink&) = delete;
    ParadoxSink& operator=(const ParadoxSink&) = delete;

    void write(const QVariantList& values) override {
        if (!doc_) {
            create(values);
            return;
        }
        std::fill(record_.begin(), record_.end(), '\0');
        for (qsizetype c = 0; c < values.size() && c < columns_; ++c) {
            const QVariant& v = values.at(c);
            if (v.isNull())
                continue;
            QByteArray bytes = encodeText(v.toString().left(kParadoxTextLength), CharacterSet::Ansi);
            bytes.truncate(kParadoxTextLength);
            PX_put_data_alpha(doc_, record_.data() + c * kParadoxTextLength, kParadoxTextLength,
                              bytes.data());
        }
        if (PX_put_record(doc_, record_.data()) < 0)
            cannotWrite(path_, QStringLiteral("a row cannot be written"));
    }
    void finish() override {
        if (!doc_)
            create({});
        close();
        QFile::remove(path_);
        if (!QFile::rename(partial_, path_))
            cannotWrite(path_, QStringLiteral("the table cannot be put in place"));
        done_ = true;
    }

private:
    void create(const QVariantList& names) {
        QFile::remove(partial_);
        doc_ = PX_new();
        if (!doc_)
            cannotWrite(path_, QStringLiteral("the table cannot be made"));
        columns_ = names.size();
        auto* fields = static_cast<pxfield_t*>(
            doc_->malloc(doc_, std::max<qsizetype>(1, columns_) * sizeof(pxfield_t), "fields"));
        for (qsizetype c = 0; c < columns_; ++c) {
            const QByteArray name = names.at(c).toString().toLatin1().left(25);
            auto* copy = static_cast<char*>(doc_->malloc(doc_, static_cast<size_t>(name.size()) + 1, "name"));
            std::memcpy(copy, name.constData(), static_cast<size_t>(name.size()) + 1);
            fields[c] = {copy, pxfAlpha, kParadoxTextLength, 0};
        }
        if (PX_create_file(doc_, fields, static_cast<int>(columns_), QFile::encodeName(partial_).constData(),
                           pxfFileTypNonIndexDB) < 0) {
            PX_delete(doc_);
            doc_ = nullptr;
            cannotWrite(path_, QStringLiteral("the table cannot be made"));
        }
        open_ = true;
        PX_set_value(doc_, "codepage", 1252);
        PX_set_tablename(doc_, kExportTable);
        record_.assign(static_cast<std::size_t>(std::max(1, PX_get_recordsize(doc_))), '\0');
    }
    void close() {
        if (open_)
            PX_close(doc_);
        open_ = false;
        if (doc_)
            PX_delete(doc_);
        doc_ = nullptr;
    }

    QString path_;
    QString partial_;
    pxdoc_t* doc_ = nullptr;
    bool open_ = false;
    bool done_ = false;
    qsizetype columns_ = 0;
    std::vector<char> record_;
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

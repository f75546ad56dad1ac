#include "ExportSinks.h"

#include "DelimitedText.h"
#include "ExchangeError.h"

#include <xlsxwriter.h>

#include <QFile>
#include <QSaveFile>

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
            const lxw_error e = number ? worksheet_write_number(sheet_, row_, col, v.toDouble(), nullptr)
                                       : worksheet_write_string(sheet_, row_, col,
                                                                v.toString().toUtf8().constData(), nullptr);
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

private:
    QString path_;
    QString partial_;
    lxw_workbook* book_ = nullptr;
    lxw_worksheet* sheet_ = nullptr;
    lxw_row_t row_ = 0;
};

} // namespace

std::unique_ptr<ExportSink> makeTextSink(const ExportTarget& target) {
    return std::make_unique<TextSink>(target);
}

std::unique_ptr<ExportSink> makeWorkbookSink(const ExportTarget& target) {
    return std::make_unique<WorkbookSink>(target);
}

} // namespace lexo::exchange

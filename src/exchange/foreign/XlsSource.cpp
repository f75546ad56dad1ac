#include "XlsSource.h"

#include "ExchangeError.h"
#include "ForeignTextLimit.h"

#include <freexl.h>

#include <QFile>

namespace lexo::exchange {

namespace {

// The open workbook, closed on every path.
class Workbook {
public:
    explicit Workbook(const QString& path) {
        if (freexl_open(QFile::encodeName(path).constData(), &handle_) != FREEXL_OK)
            throw ExchangeError(shell::RuntimeError::FileNotFound,
                                QStringLiteral("%1 is no Excel workbook.").arg(path));
    }
    ~Workbook() { freexl_close(handle_); }
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;
    const void* get() const { return handle_; }

    QStringList sheets() const {
        unsigned int count = 0;
        freexl_get_info(handle_, FREEXL_BIFF_SHEET_COUNT, &count);
        QStringList names;
        for (unsigned int i = 0; i < count; ++i) {
            const char* name = nullptr;
            if (freexl_get_worksheet_name(handle_, static_cast<unsigned short>(i), &name) == FREEXL_OK &&
                name)
                names << QString::fromUtf8(name);
        }
        return names;
    }

private:
    const void* handle_ = nullptr;
};

QVariant cellValue(const void* h, unsigned int row, unsigned short column) {
    FreeXL_CellValue v;
    if (freexl_get_cell_value(h, row, column, &v) != FREEXL_OK)
        return {};
    switch (v.type) {
    case FREEXL_CELL_INT:
        return v.value.int_value;
    case FREEXL_CELL_DOUBLE:
        return v.value.double_value;
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        return QString::fromUtf8(v.value.text_value);
    default:
        return {};
    }
}

} // namespace

XlsSource::XlsSource(QString path) : path_(std::move(path)) {}

QStringList XlsSource::tableNames(TableKind kind) const {
    if (kind == TableKind::Views)
        return {};
    return Workbook(path_).sheets();
}

ForeignTable XlsSource::readTable(const QString& name) const {
    const Workbook book(path_);
    const qsizetype index = book.sheets().indexOf(name);
    if (index < 0 ||
        freexl_select_active_worksheet(book.get(), static_cast<unsigned short>(index)) != FREEXL_OK)
        throw ExchangeError(shell::RuntimeError::Internal,
                            QStringLiteral("The workbook has no sheet %1.").arg(name));
    unsigned int rows = 0;
    unsigned short columns = 0;
    freexl_worksheet_dimensions(book.get(), &rows, &columns);
    ForeignTable table;
    for (unsigned short c = 0; c < columns; ++c) {
        const QString n = cellValue(book.get(), 0, c).toString().trimmed();
        table.columns << (n.isEmpty() ? QStringLiteral("F%1").arg(c + 1) : n);
    }
    ForeignTextBudget budget(name);
    for (unsigned int r = 1; r < rows; ++r) {
        QVariantList row;
        for (unsigned short c = 0; c < columns; ++c)
            row.push_back(cellValue(book.get(), r, c));
        budget.countRow(row);
        table.rows.push_back(std::move(row));
    }
    return table;
}

} // namespace lexo::exchange

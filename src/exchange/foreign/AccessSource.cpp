#include "AccessSource.h"

#include "ExchangeError.h"
#include "ForeignTextLimit.h"

#include <mdbtools.h>

#include <QFile>

#include <memory>
#include <vector>

namespace lexo::exchange {

namespace {

class AccessFile {
public:
    explicit AccessFile(const QString& path)
        : mdb_(mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS)) {
        if (!mdb_ || !mdb_read_catalog(mdb_, MDB_TABLE))
            throw ExchangeError(shell::RuntimeError::FileNotFound,
                                QStringLiteral("%1 is no Access database.").arg(path));
        // Dates as ISO-8601 text and yes/no as numbers, as the collection files keep them.
        mdb_set_date_fmt(mdb_, "%Y-%m-%d %H:%M:%S");
        mdb_set_boolean_fmt_numbers(mdb_);
    }
    ~AccessFile() {
        if (mdb_)
            mdb_close(mdb_);
    }
    AccessFile(const AccessFile&) = delete;
    AccessFile& operator=(const AccessFile&) = delete;
    MdbHandle* get() const { return mdb_; }

    QStringList tables() const {
        QStringList names;
        for (unsigned int i = 0; i < mdb_->num_catalog; ++i) {
            auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb_->catalog, i));
            if (entry->object_type == MDB_TABLE && !mdb_is_system_table(entry))
                names << QString::fromUtf8(entry->object_name);
        }
        return names;
    }

private:
    MdbHandle* mdb_;
};

struct TableCloser {
    void operator()(MdbTableDef* t) const { mdb_free_tabledef(t); }
};

// A memo's whole text. mdbtools converts a value into a buffer of the handle's bind size and
// cuts what is longer, so the size is set from the memo's own length (UCS-2 or compressed,
// at most four bytes of UTF-8 per byte) for this one value.
QVariant memoText(MdbHandle* mdb, const MdbColumn& column) {
    if (column.cur_value_len < MDB_MEMO_OVERHEAD)
        return {};
    const unsigned char* at = mdb->pg_buf + column.cur_value_start;
    const quint32 header = static_cast<quint32>(at[0]) | static_cast<quint32>(at[1]) << 8 |
                           static_cast<quint32>(at[2]) << 16 | static_cast<quint32>(at[3]) << 24;
    // A damaged length asks for no more than any dictionary text needs.
    constexpr std::size_t kLongest = std::size_t{16} << 20;
    const std::size_t length = std::min<std::size_t>(
        header & 0x80000000U ? static_cast<std::size_t>(column.cur_value_len) : header & 0x3FFFFFFFU,
        kLongest);
    const std::size_t old = mdb->bind_size;
    mdb_set_bind_size(mdb, std::max<std::size_t>(length * 4 + 1, MDB_BIND_SIZE));
    char* text =
        mdb_col_to_string(mdb, mdb->pg_buf, column.cur_value_start, column.col_type, column.cur_value_len);
    mdb_set_bind_size(mdb, old);
    if (!text)
        return {};
    const QString value = QString::fromUtf8(text);
    g_free(text);
    return value.isEmpty() ? QVariant() : QVariant(value);
}

} // namespace

AccessSource::AccessSource(QString path) : path_(std::move(path)) {}

QStringList AccessSource::tableNames(TableKind kind) const {
    if (kind == TableKind::Views)
        return {};
    return AccessFile(path_).tables();
}

ForeignTable AccessSource::readTable(const QString& name) const {
    const AccessFile file(path_);
    if (!file.tables().contains(name))
        throw ExchangeError(shell::RuntimeError::Internal,
                            QStringLiteral("The database has no table %1.").arg(name));
    QByteArray tableName = name.toUtf8();
    std::unique_ptr<MdbTableDef, TableCloser> table(
        mdb_read_table_by_name(file.get(), tableName.data(), MDB_TABLE));
    if (!table || !mdb_read_columns(table.get()))
        throw ExchangeError(shell::RuntimeError::Internal,
                            QStringLiteral("The table %1 cannot be read.").arg(name));
    mdb_rewind_table(table.get());
    ForeignTable out;
    const unsigned int columns = table->num_cols;
    std::vector<QByteArray> buffers(columns, QByteArray(MDB_BIND_SIZE, '\0'));
    std::vector<int> lengths(columns, 0);
    std::vector<const MdbColumn*> memos(columns, nullptr);
    for (unsigned int c = 0; c < columns; ++c) {
        auto* column = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, c));
        out.columns << QString::fromUtf8(column->name);
        if (column->col_type == MDB_MEMO)
            memos[c] = column;
        else
            mdb_bind_column(table.get(), static_cast<int>(c) + 1, buffers[c].data(), &lengths[c]);
    }
    ForeignTextBudget budget(name);
    while (mdb_fetch_row(table.get())) {
        QVariantList row;
        row.reserve(columns);
        for (unsigned int c = 0; c < columns; ++c) {
            if (memos[c])
                row.push_back(memoText(file.get(), *memos[c]));
            else
                row.push_back(lengths[c] > 0 ? QVariant(QString::fromUtf8(buffers[c].constData(), lengths[c]))
                                             : QVariant());
        }
        budget.countRow(row);
        out.rows.push_back(std::move(row));
    }
    return out;
}

} // namespace lexo::exchange

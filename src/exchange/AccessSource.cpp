#include "AccessSource.h"

#include "ExchangeError.h"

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
    for (unsigned int c = 0; c < columns; ++c) {
        auto* column = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, c));
        out.columns << QString::fromUtf8(column->name);
        mdb_bind_column(table.get(), static_cast<int>(c) + 1, buffers[c].data(), &lengths[c]);
    }
    while (mdb_fetch_row(table.get())) {
        QVariantList row;
        for (unsigned int c = 0; c < columns; ++c)
            row.push_back(lengths[c] > 0 ? QVariant(QString::fromUtf8(buffers[c].constData(), lengths[c]))
                                         : QVariant());
        out.rows.push_back(std::move(row));
    }
    return out;
}

} // namespace lexo::exchange

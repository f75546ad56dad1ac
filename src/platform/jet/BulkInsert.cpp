#include "BulkInsert.h"

#include "DatabaseImpl.h"

#include <sqlite3.h>

#include <algorithm>
#include <unordered_map>

namespace lexo::jet {

struct BulkInsert::Impl {
    Database& owner;
    Database::Impl& db;
    int columnCount = 0;
    std::size_t rowsPerStatement = 1; // the rows whose values stay within the engine's limit
    QString table;                    // as stored
    QString into;                     // INSERT INTO "T" ("a", "b") VALUES
    Statement single;
    std::unordered_map<std::size_t, Statement> batches; // by number of rows

    Impl(Database& d, Database::Impl& di) : owner(d), db(di) {}

    QString tuples(std::size_t rows) const {
        QStringList out;
        int place = 0;
        for (std::size_t r = 0; r < rows; ++r) {
            QStringList places;
            for (int c = 0; c < columnCount; ++c)
                places << QStringLiteral("?%1").arg(++place);
            out << QLatin1Char('(') + places.join(QLatin1String(", ")) + QLatin1Char(')');
        }
        return out.join(QLatin1String(", "));
    }

    Statement& batchOf(std::size_t rows) {
        auto found = batches.find(rows);
        if (found == batches.end())
            found =
                batches
                    .emplace(rows, Statement(db.db, into + tuples(rows) + QStringLiteral(" RETURNING rowid")))
                    .first;
        return found->second;
    }

    void bindRow(Statement& s, int first, const QVariantList& values) const {
        for (int n = 0; n < columnCount; ++n)
            s.bind(first + n, n < values.size() ? values.at(n) : QVariant());
    }
};

BulkInsert::BulkInsert(Database& db, const QString& table, const QStringList& columns)
    : impl_(std::make_unique<Impl>(db, *db.impl_)) {
    const TableInfo* info = impl_->db.schema->table(QStringLiteral("main"), table);
    if (!info)
        throw JetError(ErrorCode::ObjectNotFound, QStringLiteral("Table '%1' not found.").arg(table));
    QStringList names;
    for (const QString& c : columns) {
        const int index = info->columnIndex(c);
        if (index < 0)
            throw JetError(ErrorCode::ItemNotFound,
                           QStringLiteral("Item '%1.%2' not found in this collection.").arg(table, c));
        names << quoteIdentifier(info->columns[std::size_t(index)].name);
    }
    impl_->columnCount = int(columns.size());
    const int variables = sqlite3_limit(impl_->db.db, SQLITE_LIMIT_VARIABLE_NUMBER, -1);
    impl_->rowsPerStatement = std::size_t(std::max(1, variables / std::max(1, impl_->columnCount)));
    impl_->table = info->name;
    impl_->into = QStringLiteral("INSERT INTO %1 (%2) VALUES ")
                      .arg(quoteIdentifier(info->name), names.join(QLatin1String(", ")));
    impl_->single = Statement(impl_->db.db, impl_->into + impl_->tuples(1));
}

BulkInsert::~BulkInsert() = default;

qint64 BulkInsert::nextId() const {
    Statement s(
        impl_->db.db,
        QStringLiteral("SELECT max(coalesce((SELECT seq FROM main.sqlite_sequence WHERE name = ?1), 0), "
                       "coalesce((SELECT max(rowid) FROM main.%1), 0)) + 1")
            .arg(quoteIdentifier(impl_->table)));
    s.bindText(1, impl_->table);
    s.step();
    return s.columnInt64(0);
}

qint64 BulkInsert::insert(const QVariantList& values) {
    Impl& i = *impl_;
    i.bindRow(i.single, 1, values);
    i.single.run();
    i.single.reset();
    return sqlite3_last_insert_rowid(i.db.db);
}

void BulkInsert::insertMany(const std::vector<QVariantList>& rows) {
    Impl& i = *impl_;
    if (rows.empty())
        return;
    const auto writeRows = [&i](auto begin, auto end) {
        Statement& batch = i.batchOf(std::size_t(end - begin));
        int first = 1;
        for (auto row = begin; row != end; ++row) {
            i.bindRow(batch, first, *row);
            first += i.columnCount;
        }
        batch.run(); // a failed step has reset the statement
        batch.reset();
    };
    if (rows.size() <= i.rowsPerStatement) {
        writeRows(rows.begin(), rows.end());
        return;
    }
    // More values than one statement may bind: several statements, all or none of them.
    Transaction t(i.owner);
    for (auto begin = rows.begin(); begin != rows.end();) {
        const auto end =
            begin + std::ptrdiff_t(std::min(i.rowsPerStatement, std::size_t(rows.end() - begin)));
        writeRows(begin, end);
        begin = end;
    }
    t.commit();
}

} // namespace lexo::jet

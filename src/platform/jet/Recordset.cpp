#include "Recordset.h"

#include "RecordsetImpl.h"

#include <sqlite3.h>

#include <algorithm>

namespace lexo::jet {

void throwNoCurrentRecord() {
    throw JetError(ErrorCode::NoCurrentRecord, QStringLiteral("No current record."));
}

void throwNotSupported() {
    throw JetError(ErrorCode::Generic, QStringLiteral("Operation is not supported for this type of object."));
}

namespace {

const QString kMain = QStringLiteral("main");

QString unbracket(const QString& name) {
    QString out = name.trimmed();
    out.remove(QLatin1Char('['));
    out.remove(QLatin1Char(']'));
    return out;
}

QString bareName(const QString& name) {
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.mid(dot + 1);
}

bool looksLikeSql(const QString& text) {
    static const char* const kWords[] = {"SELECT", "PARAMETERS", "TRANSFORM", "WITH", "("};
    const QString t = text.trimmed();
    for (const char* w : kWords)
        if (t.startsWith(QLatin1String(w), Qt::CaseInsensitive))
            return true;
    return false;
}

// "main.Woerterbuch", "\"main\".\"Woerterbuch\"" or "Woerterbuch" -> schema and table.
std::pair<QString, QString> splitTableName(Database::Impl& db, const QString& qualified) {
    const QString plain = unbracket(QString(qualified).remove(QLatin1Char('"')));
    const qsizetype dot = plain.indexOf(QLatin1Char('.'));
    if (dot > 0) {
        const QString schema = plain.left(dot);
        if (schema.compare(kMain, Qt::CaseInsensitive) == 0 ||
            db.aliases().contains(schema, Qt::CaseInsensitive))
            return {schema, plain.mid(dot + 1)};
    }
    return {kMain, plain};
}

Translation tableTranslation(const TableInfo& table, bool withRowid) {
    Translation t;
    t.kind = StatementKind::Select;
    QStringList columns;
    for (const auto& c : table.columns) {
        columns << quoteIdentifier(c.name);
        t.columnNames << c.name;
    }
    const QString from = quoteIdentifier(table.schema) + QLatin1Char('.') + quoteIdentifier(table.name);
    if (withRowid) {
        columns.prepend(QStringLiteral("rowid"));
        t.rowidColumn = 0;
        t.updatableTable = quoteIdentifier(table.schema) + QLatin1Char('.') + quoteIdentifier(table.name);
        t.updatableSchema = table.schema;
        t.updatableTableName = table.name;
    }
    t.sql = QStringLiteral("SELECT %1 FROM %2").arg(columns.join(QStringLiteral(", ")), from);
    return t;
}

bool hasRowid(Database::Impl& db, const TableInfo& table) {
    Statement s = db.statements->acquire(QStringLiteral("SELECT sql FROM %1.sqlite_schema WHERE name = ?1")
                                             .arg(quoteIdentifier(table.schema)));
    s.bindText(1, table.name);
    const bool withoutRowid =
        s.step() && s.columnText(0).contains(QLatin1String("WITHOUT ROWID"), Qt::CaseInsensitive);
    db.statements->release(std::move(s));
    return !withoutRowid;
}

} // namespace

std::unique_ptr<Recordset::Impl> openRecordsetImpl(Database::Impl& db, const QString& source,
                                                   RecordsetType type, const Params& params,
                                                   std::optional<QString> onUse) {
    auto rs = std::make_unique<Recordset::Impl>();
    rs->db = &db;
    rs->type = type;
    rs->params = params;
    // A statement's text is never a name: it is looked up neither as a table nor as a query.
    const bool sql = looksLikeSql(source);
    const QString name = sql ? QString() : unbracket(source);
    const TableInfo* table = sql ? nullptr : db.schema->table(kMain, name);
    const bool isTable = table && db.schema->tableNames().contains(table->name);
    if (type == RecordsetType::Table && !isTable)
        throw JetError(ErrorCode::ObjectNotFound, QStringLiteral("Table '%1' not found.").arg(source));
    if (isTable) {
        rs->translation = tableTranslation(*table, hasRowid(db, *table));
    } else {
        QString jetSql;
        TextOrigin origin = TextOrigin::Program;
        if (table)
            jetSql = QStringLiteral("SELECT * FROM [%1]").arg(table->name);
        else if (sql)
            jetSql = source;
        else if (const auto text = db.catalog.text(name)) {
            jetSql = *text;
            if (db.catalog.fromFile(name))
                origin = TextOrigin::File;
        } else
            throw JetError(
                ErrorCode::ObjectNotFound,
                QStringLiteral("The engine cannot find the input table or query '%1'.").arg(source));
        rs->translation = db.translate(jetSql, origin)->translation;
        // Opening must never run an action query.
        const StatementKind kind = rs->translation.kind;
        if (kind != StatementKind::Select && kind != StatementKind::Other)
            throw JetError(
                ErrorCode::Generic,
                QStringLiteral("Invalid operation: '%1' is not a query that returns rows.").arg(source));
    }
    const Translation& t = rs->translation;
    if ((type == RecordsetType::Dynaset || type == RecordsetType::Table) && db.mode == OpenMode::ReadWrite &&
        !t.updatableTable.isEmpty() && t.rowidColumn >= 0) {
        const auto [schema, tableName] =
            t.updatableTableName.isEmpty()
                ? splitTableName(db, t.updatableTable)
                : std::pair<QString, QString>(t.updatableSchema.isEmpty() ? kMain : t.updatableSchema,
                                              t.updatableTableName);
        if (const TableInfo* info = db.schema->table(schema, tableName)) {
            rs->base = *info;
            rs->updatable = true;
        }
    } else if (type == RecordsetType::Dynaset && db.mode == OpenMode::ReadWrite &&
               t.updatableSources.size() > 1) {
        for (const auto& source : t.updatableSources) {
            const TableInfo* info =
                db.schema->table(source.schema.isEmpty() ? kMain : source.schema, source.name);
            if (!info || source.rowidColumn < 0) {
                rs->joinTargets.clear();
                break;
            }
            rs->joinTargets.push_back({*info, source.rowidColumn});
        }
    }
    if (onUse)
        rs->pendingFind = std::move(onUse);
    else
        rs->start();
    db.recordsets.push_back(rs.get());
    return rs;
}

Recordset::Impl::~Impl() {
    if (db) {
        auto& list = db->recordsets;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        if (statement.valid())
            db->statements->release(std::move(statement));
        if (writeStatement.valid())
            db->statements->release(std::move(writeStatement));
    }
}

void Recordset::Impl::detach() {
    statement.finalize();
    writeStatement.finalize();
    db = nullptr;
}

void Recordset::Impl::requireOpen() const {
    if (!db)
        throw JetError(ErrorCode::Generic,
                       QStringLiteral("Object invalid or no longer set: the database is closed."));
}

void Recordset::Impl::start() {
    statement = db->statements->acquire(translation.sql);
    db->bindParameters(statement, translation, params);
    describeColumns();
    if (type == RecordsetType::Table && base) {
        Statement count =
            db->statements->acquire(QStringLiteral("SELECT count(*) FROM %1.%2")
                                        .arg(quoteIdentifier(base->schema), quoteIdentifier(base->name)));
        count.step();
        tableCount = count.columnInt64(0);
        db->statements->release(std::move(count));
    }
    if (type == RecordsetType::ForwardOnly) {
        if (statement.step()) {
            visited = 1;
            bof = eof = false;
        } else {
            exhausted = true;
            db->statements->release(std::move(statement));
        }
        return;
    }
    positionFirst();
}

void Recordset::Impl::startPending() {
    const QString criteria = pendingFind.value_or(QString());
    pendingFind.reset();
    start();
    if (bof && eof)
        return;
    if (!criteria.isEmpty()) {
        find(criteria, 0, +1);
        if (!noMatch)
            return;
    }
    fetchAll();
    moveTo(qint64(seq.size()));
}

void Recordset::Impl::positionFirst() {
    if (ensure(0)) {
        pos = 0;
        bof = eof = false;
    } else {
        pos = -1;
        bof = eof = true;
    }
    onDeleted = false;
}

void Recordset::Impl::describeColumns() {
    sqlite3_stmt* s = statement.get();
    const int count = statement.columnCount();
    rowidResult = translation.rowidColumn;
    // Row ids are hidden: the one of an updatable table, and those of the tables of a join.
    std::vector<bool> hidden(std::size_t(std::max(count, 0)), false);
    if (rowidResult >= 0 && rowidResult < count)
        hidden[std::size_t(rowidResult)] = true;
    for (const auto& source : translation.updatableSources)
        if (source.rowidColumn >= 0 && source.rowidColumn < count)
            hidden[std::size_t(source.rowidColumn)] = true;
    for (int r = 0; r < count; ++r)
        if (!hidden[std::size_t(r)])
            resultColumn.push_back(r);
    const bool jetNames = translation.columnNames.size() == qsizetype(resultColumn.size());
    for (std::size_t i = 0; i < resultColumn.size(); ++i) {
        const int r = resultColumn[i];
        names << (jetNames ? translation.columnNames[qsizetype(i)] : statement.columnName(r));
        const char* origin = sqlite3_column_table_name(s, r);
        originTable.push_back(origin ? QString::fromUtf8(origin) : QString());
        int column = -1;
        if (base && origin && originTable.back().compare(base->name, Qt::CaseInsensitive) == 0)
            column = base->columnIndex(QString::fromUtf8(sqlite3_column_origin_name(s, r)));
        baseColumn.push_back(column);
        maxLength.push_back(column >= 0 ? baseTable().columns[std::size_t(column)].maxLength() : 0);
        if (!exactNames.contains(names.back()))
            exactNames.insert(names.back(), int(i));
    }
    if (joinTargets.empty())
        return;
    targetOf.assign(resultColumn.size(), -1);
    for (std::size_t k = 0; k < translation.updatableSources.size(); ++k) {
        const auto& source = translation.updatableSources[k];
        const TableInfo& table = joinTargets[k].table;
        for (std::size_t j = 0; j < source.columns.size() && j < std::size_t(source.fields.size()); ++j) {
            const int visible = source.columns[j];
            const int column = table.columnIndex(source.fields[qsizetype(j)]);
            if (visible < 0 || visible >= int(resultColumn.size()) || column < 0)
                continue;
            targetOf[std::size_t(visible)] = int(k);
            baseColumn[std::size_t(visible)] = column;
            maxLength[std::size_t(visible)] = table.columns[std::size_t(column)].maxLength();
        }
    }
}

Recordset::Impl::Row Recordset::Impl::readRow() const {
    Row row;
    row.rowid = rowidResult >= 0 ? statement.columnInt64(rowidResult) : qint64(store.size());
    row.values.reserve(resultColumn.size());
    for (const int r : resultColumn)
        row.values.push_back(statement.column(r));
    for (const auto& target : joinTargets)
        row.targetRowids.push_back(statement.columnInt64(target.rowidResult));
    return row;
}

bool Recordset::Impl::fetchOne() {
    while (!exhausted) {
        bool more = false;
        try {
            more = statement.step();
        } catch (...) {
            exhausted = true;
            statement.finalize();
            throw;
        }
        if (!more) {
            exhausted = true;
            db->statements->release(std::move(statement));
            seq.insert(seq.end(), pendingAdded.begin(), pendingAdded.end());
            pendingAdded.clear();
            return false;
        }
        Row row = readRow();
        // A row written through this recordset may come again (added, or moved ahead by a
        // changed sort key): each row is listed once.
        if (rowidResult >= 0 && !storeOfRowid.emplace(row.rowid, int(store.size())).second)
            continue;
        store.push_back(std::move(row));
        seq.push_back(int(store.size()) - 1);
        return true;
    }
    return false;
}

bool Recordset::Impl::ensure(qint64 position) {
    if (position < 0)
        return false;
    while (qint64(seq.size()) <= position)
        if (!fetchOne())
            break;
    return position < qint64(seq.size());
}

void Recordset::Impl::fetchAll() {
    while (fetchOne()) {
    }
}

bool Recordset::Impl::hasCurrent() const {
    if (bof || eof || onDeleted)
        return false;
    return type == RecordsetType::ForwardOnly || (pos >= 0 && pos < qint64(seq.size()));
}

void Recordset::Impl::requireCurrent() const {
    if (!hasCurrent())
        throwNoCurrentRecord();
}

int Recordset::Impl::currentStoreIndex() const {
    return seq[std::size_t(pos)];
}

void Recordset::Impl::leaveEdit() {
    mode = EditMode::None;
    reservedCounter.reset();
}

// Moves to a position of the display order: before the first row sets BOF, past the last EOF.
void Recordset::Impl::moveTo(qint64 position) {
    leaveEdit();
    onDeleted = false;
    if (position < 0) {
        pos = -1;
        bof = true;
        eof = seq.empty() && exhausted;
        return;
    }
    if (ensure(position)) {
        pos = position;
        bof = eof = false;
        return;
    }
    pos = qint64(seq.size());
    eof = true;
    bof = seq.empty();
}

int Recordset::Impl::fieldIndex(const QString& name) const {
    if (const auto it = exactNames.constFind(name); it != exactNames.constEnd())
        return *it;
    if (const auto it = resolvedNames.constFind(name); it != resolvedNames.constEnd())
        return *it;
    const QString plain = unbracket(name);
    int found = -1;
    for (qsizetype i = 0; i < names.size() && found < 0; ++i)
        if (names[i].compare(plain, Qt::CaseInsensitive) == 0)
            found = int(i);
    if (found < 0) {
        const bool qualified = plain.contains(QLatin1Char('.'));
        const QString field = bareName(plain);
        const QString table = qualified ? plain.left(plain.lastIndexOf(QLatin1Char('.'))) : QString();
        int matches = 0;
        for (qsizetype i = 0; i < names.size(); ++i) {
            if (bareName(names[i]).compare(field, Qt::CaseInsensitive) != 0)
                continue;
            if (qualified && originTable[std::size_t(i)].compare(table, Qt::CaseInsensitive) != 0)
                continue;
            found = int(i);
            ++matches;
        }
        if (matches != 1)
            found = -1;
    }
    resolvedNames.insert(name, found);
    return found;
}

int Recordset::Impl::requireField(const QString& name) const {
    const int index = fieldIndex(name);
    if (index < 0)
        throw JetError(ErrorCode::ItemNotFound,
                       QStringLiteral("Item '%1' not found in this collection.").arg(name));
    return index;
}

void Recordset::Impl::refresh(Row& row) const {
    row.stale = false;
    if (!base)
        return;
    if (refreshSql.isEmpty()) {
        QStringList columns;
        for (const int c : baseColumn)
            if (c >= 0)
                columns << quoteIdentifier(base->columns[std::size_t(c)].name);
        if (columns.isEmpty())
            return;
        const_cast<QString&>(refreshSql) =
            QStringLiteral("SELECT %1 FROM %2.%3 WHERE rowid = ?1")
                .arg(columns.join(QStringLiteral(", ")), quoteIdentifier(base->schema),
                     quoteIdentifier(base->name));
    }
    Statement s = db->statements->acquire(refreshSql);
    s.bindInt64(1, row.rowid);
    if (s.step()) {
        int k = 0;
        for (std::size_t i = 0; i < baseColumn.size(); ++i)
            if (baseColumn[i] >= 0)
                row.values[i] = s.column(k++);
    }
    db->statements->release(std::move(s));
}

QVariant Recordset::Impl::valueAt(int index) const {
    if (index < 0 || index >= int(resultColumn.size()))
        throw JetError(ErrorCode::ItemNotFound,
                       QStringLiteral("Item %1 not found in this collection.").arg(index));
    if (mode != EditMode::None) {
        if (mode == EditMode::Add && !changed[std::size_t(index)] && base &&
            baseColumn[std::size_t(index)] >= 0 && baseColumn[std::size_t(index)] == base->rowidAlias)
            return counterValue();
        return buffer[std::size_t(index)];
    }
    requireCurrent();
    if (type == RecordsetType::ForwardOnly)
        return statement.column(resultColumn[std::size_t(index)]);
    Row& row = store[std::size_t(currentStoreIndex())];
    if (row.stale)
        refresh(row);
    return row.values[std::size_t(index)];
}

// --- Recordset ---

Recordset::Recordset() = default;
Recordset::Recordset(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Recordset::~Recordset() = default;
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;

namespace {
[[noreturn]] void throwClosed() {
    throw JetError(ErrorCode::Generic,
                   QStringLiteral("Object invalid or no longer set: the recordset is closed."));
}

inline Recordset::Impl& open(const std::unique_ptr<Recordset::Impl>& impl) {
    if (!impl) [[unlikely]]
        throwClosed();
    if (!impl->db) [[unlikely]]
        impl->requireOpen();
    if (impl->pendingFind) [[unlikely]]
        impl->startPending();
    return *impl;
}
} // namespace

bool Recordset::isOpen() const {
    return impl_ && impl_->db;
}
void Recordset::close() {
    impl_.reset();
}

bool Recordset::bof() const {
    return open(impl_).bof;
}
bool Recordset::eof() const {
    return open(impl_).eof;
}

void Recordset::moveFirst() {
    Impl& rs = open(impl_);
    if (rs.type == RecordsetType::ForwardOnly) {
        // Only a recordset still on its first row can "move" there.
        if (rs.visited > 1)
            throwNotSupported();
        if (rs.visited == 0)
            throwNoCurrentRecord();
        return;
    }
    rs.leaveEdit();
    if (!rs.ensure(0))
        throwNoCurrentRecord();
    rs.moveTo(0);
}

void Recordset::moveLast() {
    Impl& rs = open(impl_);
    if (rs.type == RecordsetType::ForwardOnly)
        throwNotSupported();
    rs.leaveEdit();
    rs.fetchAll();
    if (rs.seq.empty())
        throwNoCurrentRecord();
    rs.moveTo(qint64(rs.seq.size()) - 1);
}

void Recordset::moveNext() {
    Impl& rs = open(impl_);
    if (rs.eof)
        throwNoCurrentRecord();
    if (rs.type == RecordsetType::ForwardOnly) {
        rs.leaveEdit();
        rs.bof = false;
        if (rs.statement.step()) {
            ++rs.visited;
        } else {
            rs.eof = true;
            rs.exhausted = true;
            rs.db->statements->release(std::move(rs.statement));
        }
        return;
    }
    rs.moveTo(rs.bof ? 0 : (rs.onDeleted ? rs.pos : rs.pos + 1));
}

void Recordset::movePrevious() {
    Impl& rs = open(impl_);
    if (rs.type == RecordsetType::ForwardOnly)
        throwNotSupported();
    if (rs.bof)
        throwNoCurrentRecord();
    rs.moveTo(rs.eof ? qint64(rs.seq.size()) - 1 : rs.pos - 1);
}

void Recordset::move(qint64 rows) {
    Impl& rs = open(impl_);
    if (rs.type == RecordsetType::ForwardOnly) {
        if (rows < 0)
            throwNotSupported();
        for (qint64 i = 0; i < rows; ++i)
            moveNext();
        return;
    }
    if ((rows <= 0 && rs.bof) || (rows >= 0 && rs.eof) || (rows == 0 && !rs.hasCurrent()))
        throwNoCurrentRecord();
    qint64 from = rs.bof ? -1 : (rs.eof ? qint64(rs.seq.size()) : rs.pos);
    if (rs.onDeleted && rows > 0)
        --from;
    rs.moveTo(from + rows);
}

qint64 Recordset::recordCount() const {
    const Impl& rs = open(impl_);
    if (rs.type == RecordsetType::ForwardOnly)
        return rs.visited;
    if (rs.tableCount >= 0)
        return rs.tableCount;
    return qint64(rs.seq.size()) + qint64(rs.pendingAdded.size());
}

qint64 Recordset::absolutePosition() const {
    const Impl& rs = open(impl_);
    if (!rs.hasCurrent())
        return -1;
    return rs.type == RecordsetType::ForwardOnly ? rs.visited - 1 : rs.pos;
}

void Recordset::setAbsolutePosition(qint64 position) {
    Impl& rs = open(impl_);
    if (rs.type == RecordsetType::ForwardOnly)
        throwNotSupported();
    if (!rs.ensure(position))
        throw JetError(ErrorCode::NoCurrentRecord,
                       QStringLiteral("Position %1 is outside the recordset.").arg(position));
    rs.moveTo(position);
}

Bookmark Recordset::bookmark() const {
    const Impl& rs = open(impl_);
    if (rs.type == RecordsetType::ForwardOnly)
        throwNotSupported();
    rs.requireCurrent();
    return rs.currentStoreIndex();
}

void Recordset::setBookmark(Bookmark bookmark) {
    Impl& rs = open(impl_);
    if (rs.type == RecordsetType::ForwardOnly)
        throwNotSupported();
    auto at = std::find(rs.seq.begin(), rs.seq.end(), int(bookmark));
    if (at == rs.seq.end() &&
        std::find(rs.pendingAdded.begin(), rs.pendingAdded.end(), int(bookmark)) != rs.pendingAdded.end()) {
        rs.fetchAll();
        at = std::find(rs.seq.begin(), rs.seq.end(), int(bookmark));
    }
    if (at == rs.seq.end())
        throw JetError(ErrorCode::Generic, QStringLiteral("Not a valid bookmark."));
    rs.moveTo(at - rs.seq.begin());
}

void Recordset::findFirst(const QString& criteria) {
    open(impl_).find(criteria, 0, +1);
}

void Recordset::findNext(const QString& criteria) {
    Impl& rs = open(impl_);
    rs.find(criteria, rs.bof ? 0 : (rs.onDeleted ? rs.pos : rs.pos + 1), +1);
}

void Recordset::findLast(const QString& criteria) {
    Impl& rs = open(impl_);
    if (rs.type != RecordsetType::ForwardOnly)
        rs.fetchAll();
    rs.find(criteria, qint64(rs.seq.size()) - 1, -1);
}

void Recordset::findPrevious(const QString& criteria) {
    Impl& rs = open(impl_);
    if (rs.type != RecordsetType::ForwardOnly && rs.eof)
        rs.fetchAll();
    rs.find(criteria, rs.eof ? qint64(rs.seq.size()) - 1 : rs.pos - 1, -1);
}

bool Recordset::noMatch() const {
    return open(impl_).noMatch;
}

void Recordset::setIndex(const QString& indexName) {
    open(impl_).setIndex(indexName);
}
void Recordset::seek(SeekOp op, const QVariantList& keyValues) {
    open(impl_).seek(op, keyValues);
}

void Recordset::addNew() {
    open(impl_).addNew();
}
void Recordset::edit() {
    open(impl_).edit();
}
void Recordset::update() {
    open(impl_).update();
}
void Recordset::cancelUpdate() {
    open(impl_).cancelUpdate();
}
void Recordset::deleteCurrent() {
    open(impl_).deleteCurrent();
}

Bookmark Recordset::lastModified() const {
    const Impl& rs = open(impl_);
    if (rs.lastModified < 0)
        throwNoCurrentRecord();
    return rs.lastModified;
}

int Recordset::fieldCount() const {
    return int(open(impl_).names.size());
}

QString Recordset::fieldName(int index) const {
    const Impl& rs = open(impl_);
    if (index < 0 || index >= rs.names.size())
        throw JetError(ErrorCode::ItemNotFound,
                       QStringLiteral("Item %1 not found in this collection.").arg(index));
    return rs.names[index];
}

QStringList Recordset::fieldNames() const {
    return open(impl_).names;
}
bool Recordset::hasField(const QString& name) const {
    return open(impl_).fieldIndex(name) >= 0;
}

QVariant Recordset::value(const QString& name) const {
    const Impl& rs = open(impl_);
    return rs.valueAt(rs.requireField(name));
}

QVariant Recordset::value(int index) const {
    return open(impl_).valueAt(index);
}

// Typed reads look at the column's value once; a value that is not of the asked type takes
// the boxed value's conversion, so both reads give the same answer.
bool Recordset::isNull(int index) const {
    const Impl& rs = open(impl_);
    if (const int c = rs.liveColumn(index); c >= 0)
        return sqlite3_value_type(sqlite3_column_value(rs.statement.get(), c)) == SQLITE_NULL;
    return rs.valueAt(index).isNull();
}

qint64 Recordset::int64Value(int index) const {
    const Impl& rs = open(impl_);
    if (const int c = rs.liveColumn(index); c >= 0) {
        sqlite3_value* v = sqlite3_column_value(rs.statement.get(), c);
        switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER:
            return sqlite3_value_int64(v);
        case SQLITE_NULL:
            return 0;
        default:
            return rs.statement.column(c).toLongLong();
        }
    }
    return rs.valueAt(index).toLongLong();
}

QString Recordset::textValue(int index) const {
    const Impl& rs = open(impl_);
    if (const int c = rs.liveColumn(index); c >= 0) {
        sqlite3_value* v = sqlite3_column_value(rs.statement.get(), c);
        switch (sqlite3_value_type(v)) {
        case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
            return text ? QString::fromUtf8(text, sqlite3_value_bytes(v)) : QString();
        }
        case SQLITE_NULL:
            return QString();
        default:
            return rs.statement.column(c).toString();
        }
    }
    return rs.valueAt(index).toString();
}

std::optional<QByteArrayView> Recordset::utf8Text(int index) const {
    const Impl& rs = open(impl_);
    if (const int c = rs.liveColumn(index); c >= 0) {
        sqlite3_value* v = sqlite3_column_value(rs.statement.get(), c);
        if (sqlite3_value_type(v) != SQLITE_TEXT)
            return std::nullopt;
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
        return text ? QByteArrayView(text, sqlite3_value_bytes(v)) : QByteArrayView();
    }
    const QVariant v = rs.valueAt(index);
    if (v.typeId() != QMetaType::QString)
        return std::nullopt;
    rs.utf8Scratch.resize(std::max(rs.utf8Scratch.size(), std::size_t(index) + 1));
    QByteArray& bytes = rs.utf8Scratch[std::size_t(index)];
    bytes = v.toString().toUtf8();
    return QByteArrayView(bytes);
}

void Recordset::setValue(const QString& name, const QVariant& value) {
    Impl& rs = open(impl_);
    rs.setValue(rs.requireField(name), value);
}

void Recordset::setValue(int index, const QVariant& value) {
    open(impl_).setValue(index, value);
}

} // namespace lexo::jet

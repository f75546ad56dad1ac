#include "RecordsetImpl.h"

#include <sqlite3.h>

#include <algorithm>

namespace lexo::jet {

namespace {

QString qualified(const TableInfo& t) {
    return quoteIdentifier(t.schema) + QLatin1Char('.') + quoteIdentifier(t.name);
}

[[noreturn]] void throwUpdateWithoutEdit() {
    throw JetError(ErrorCode::UpdateWithoutEdit,
                   QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
}

} // namespace

void Recordset::Impl::requireUpdatable() const {
    if (!updatable)
        throw JetError(ErrorCode::NotUpdatable, QStringLiteral("Database or object is read-only."));
}

const TableInfo& Recordset::Impl::baseTable() const {
    if (!base)
        throw JetError(ErrorCode::NotUpdatable, QStringLiteral("Database or object is read-only."));
    return *base;
}

void Recordset::Impl::requireEditable() const {
    if (joinTargets.empty())
        requireUpdatable();
}

void Recordset::Impl::addNew() {
    requireUpdatable();
    mode = EditMode::Add;
    buffer.assign(names.size(), QVariant());
    changed.assign(names.size(), false);
    reservedCounter.reset();
}

void Recordset::Impl::edit() {
    requireEditable();
    requireCurrent();
    Row& row = store[std::size_t(currentStoreIndex())];
    if (row.stale)
        refresh(row);
    buffer = row.values;
    changed.assign(names.size(), false);
    mode = EditMode::Edit;
}

void Recordset::Impl::cancelUpdate() {
    if (mode == EditMode::None)
        throwUpdateWithoutEdit();
    leaveEdit();
}

void Recordset::Impl::setValue(int index, const QVariant& value) {
    if (index < 0 || index >= int(names.size()))
        throw JetError(ErrorCode::ItemNotFound,
                       QStringLiteral("Item %1 not found in this collection.").arg(index));
    if (mode == EditMode::None) {
        requireEditable();
        throwUpdateWithoutEdit();
    }
    const std::size_t i = std::size_t(index);
    if (baseColumn[i] < 0)
        throw JetError(ErrorCode::NotUpdatable,
                       QStringLiteral("Field '%1' cannot be updated.").arg(names[index]));
    // Jet refuses text longer than the field at the assignment already.
    if (maxLength[i] > 0 && value.typeId() == QMetaType::QString && value.toString().size() > maxLength[i])
        throw JetError(
            ErrorCode::ValueTooLong,
            QStringLiteral(
                "The field '%1.%2' is too small to accept the amount of data you attempted to add.")
                .arg(baseTable().name, baseTable().columns[std::size_t(baseColumn[i])].name))
            .withField(baseTable().name + u'.' + baseTable().columns[std::size_t(baseColumn[i])].name,
                       maxLength[i]);
    buffer[i] = value;
    changed[i] = true;
}

// The counter of a row being added, shown at once as Jet did. Reading it reserves the number
// (the table's sequence is moved past it), so no other insert takes it; a cancelled AddNew
// leaves the number unused, as Jet's counters did.
QVariant Recordset::Impl::counterValue() const {
    if (reservedCounter)
        return QVariant(qlonglong(*reservedCounter));
    const QString table = qualified(baseTable());
    qint64 next = 1;
    {
        Statement s = db->statements->acquire(QStringLiteral("SELECT max(rowid) FROM %1").arg(table));
        s.step();
        next = s.columnInt64(0) + 1;
        db->statements->release(std::move(s));
    }
    if (baseTable().autoIncrement) {
        const QString sequence = quoteIdentifier(baseTable().schema) + QStringLiteral(".sqlite_sequence");
        Statement s =
            db->statements->acquire(QStringLiteral("SELECT seq FROM %1 WHERE name = ?1").arg(sequence));
        s.bindText(1, baseTable().name);
        const bool known = s.step();
        if (known)
            next = std::max(next, s.columnInt64(0) + 1);
        db->statements->release(std::move(s));
        Statement put = db->statements->acquire(
            known ? QStringLiteral("UPDATE %1 SET seq = ?2 WHERE name = ?1").arg(sequence)
                  : QStringLiteral("INSERT INTO %1 (name, seq) VALUES (?1, ?2)").arg(sequence));
        put.bindText(1, baseTable().name);
        put.bindInt64(2, next);
        put.run();
        db->statements->release(std::move(put));
    }
    reservedCounter = next;
    return QVariant(qlonglong(next));
}

void Recordset::Impl::prepareWrite(const std::vector<int>& bound, bool counterReserved) {
    QStringList columns;
    for (const int i : bound)
        columns << quoteIdentifier(baseTable().columns[std::size_t(baseColumn[std::size_t(i)])].name);
    QString sql;
    if (mode == EditMode::Add) {
        QStringList marks;
        for (qsizetype k = 0; k < columns.size(); ++k)
            marks << QStringLiteral("?%1").arg(k + 1);
        if (counterReserved) {
            columns << quoteIdentifier(baseTable().columns[std::size_t(baseTable().rowidAlias)].name);
            marks << QStringLiteral("?%1").arg(columns.size());
        }
        sql = columns.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(qualified(baseTable()))
                                : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                      .arg(qualified(baseTable()), columns.join(QLatin1Char(',')),
                                           marks.join(QLatin1Char(',')));
    } else {
        QStringList sets;
        for (qsizetype k = 0; k < columns.size(); ++k)
            sets << QStringLiteral("%1 = ?%2").arg(columns[k]).arg(k + 1);
        sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?%3")
                  .arg(qualified(baseTable()), sets.join(QStringLiteral(", ")))
                  .arg(columns.size() + 1);
    }
    if (writeStatement.valid())
        db->statements->release(std::move(writeStatement));
    writeStatement = db->statements->acquire(sql);
    writeMode = mode;
    writeCounter = counterReserved;
    writeColumns = bound;
}

void Recordset::Impl::update() {
    if (mode == EditMode::None)
        throwUpdateWithoutEdit();
    if (mode == EditMode::Edit && !joinTargets.empty())
        return updateJoin();
    requireUpdatable();
    std::vector<int> bound; // visible columns, in the order of the parameters
    for (std::size_t i = 0; i < changed.size(); ++i)
        if (changed[i] && baseColumn[i] >= 0)
            bound.push_back(int(i));
    const bool counterReserved = mode == EditMode::Add && reservedCounter && baseTable().rowidAlias >= 0;
    if (mode == EditMode::Edit && bound.empty()) {
        lastModified = currentStoreIndex();
        leaveEdit();
        return;
    }
    // One prepared statement serves a run of rows that set the same fields.
    const bool sameShape = writeStatement.valid() && writeMode == mode && writeCounter == counterReserved &&
                           writeColumns == bound;
    if (!sameShape)
        prepareWrite(bound, counterReserved);
    writeStatement.reset();
    for (std::size_t k = 0; k < bound.size(); ++k)
        writeStatement.bind(int(k) + 1, buffer[std::size_t(bound[k])]);
    if (counterReserved)
        writeStatement.bindInt64(int(bound.size()) + 1, reservedCounter.value_or(0));
    if (mode == EditMode::Edit)
        writeStatement.bindInt64(int(bound.size()) + 1, store[std::size_t(currentStoreIndex())].rowid);
    try {
        writeStatement.run();
    } catch (...) {
        writeStatement.reset();
        throw; // the edit stays open, as Jet's did, so the caller can correct it or cancel
    }
    writeStatement.reset();
    if (mode == EditMode::Edit) {
        const int index = currentStoreIndex();
        Row& row = store[std::size_t(index)];
        row.values = buffer;
        row.stale = true;
        lastModified = index;
    } else {
        Row row;
        row.rowid = sqlite3_last_insert_rowid(db->db);
        row.values = std::move(buffer);
        row.stale = true;
        storeOfRowid.emplace(row.rowid, int(store.size()));
        store.push_back(std::move(row));
        const int index = int(store.size()) - 1;
        if (exhausted) {
            seq.push_back(index);
        } else {
            pendingAdded.push_back(index);
        }
        if (tableCount >= 0)
            ++tableCount;
        lastModified = index;
    }
    leaveEdit();
    buffer.clear();
}

// Edit through a join writes each changed field to its own table, all or nothing.
void Recordset::Impl::updateJoin() {
    const int index = currentStoreIndex();
    Row& row = store[std::size_t(index)];
    db->exec(QStringLiteral("SAVEPOINT __jet_join_edit"));
    try {
        for (std::size_t k = 0; k < joinTargets.size(); ++k) {
            QStringList sets;
            std::vector<int> bound;
            for (std::size_t i = 0; i < changed.size(); ++i)
                if (changed[i] && targetOf[i] == int(k)) {
                    bound.push_back(int(i));
                    sets << QStringLiteral("%1 = ?%2")
                                .arg(quoteIdentifier(
                                    joinTargets[k].table.columns[std::size_t(baseColumn[i])].name))
                                .arg(bound.size());
                }
            if (bound.empty())
                continue;
            Statement s = db->statements->acquire(
                QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?%3")
                    .arg(qualified(joinTargets[k].table), sets.join(QStringLiteral(", ")))
                    .arg(bound.size() + 1));
            for (std::size_t b = 0; b < bound.size(); ++b)
                s.bind(int(b) + 1, buffer[std::size_t(bound[b])]);
            s.bindInt64(int(bound.size()) + 1, row.targetRowids[k]);
            s.run();
            db->statements->release(std::move(s));
        }
        db->exec(QStringLiteral("RELEASE __jet_join_edit"));
    } catch (...) {
        db->exec(QStringLiteral("ROLLBACK TO __jet_join_edit"));
        db->exec(QStringLiteral("RELEASE __jet_join_edit"));
        throw; // the edit stays open
    }
    row.values = buffer;
    lastModified = index;
    leaveEdit();
}

void Recordset::Impl::deleteCurrent() {
    requireUpdatable();
    requireCurrent();
    leaveEdit();
    const int index = currentStoreIndex();
    Statement s = db->statements->acquire(
        QStringLiteral("DELETE FROM %1 WHERE rowid = ?1").arg(qualified(baseTable())));
    s.bindInt64(1, store[std::size_t(index)].rowid);
    s.run();
    db->statements->release(std::move(s));
    seq.erase(seq.begin() + pos);
    onDeleted = true;
    if (tableCount > 0)
        --tableCount;
}

} // namespace lexo::jet

#pragma once

#include "DatabaseImpl.h"
#include "Recordset.h"
#include "SchemaCache.h"
#include "Statement.h"

#include <QHash>

#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace lexo::jet {

// With onUse set, the statement runs when a method first needs the rows, positioned by the
// criteria it holds (Database::openRecordsetOnUse).
std::unique_ptr<Recordset::Impl> openRecordsetImpl(Database::Impl& db, const QString& source,
                                                   RecordsetType type, const Params& params,
                                                   std::optional<QString> onUse = std::nullopt);

// The cursor behind a Recordset. ForwardOnly reads straight from the statement; the other
// types keep the rows read so far (read lazily, as navigation needs them), so that moving back,
// bookmarks and finds work.
struct Recordset::Impl {
    struct Row {
        qint64 rowid = 0;
        std::vector<QVariant> values;
        bool stale = false;               // written by us: re-read from the table on next access
        std::vector<qint64> targetRowids; // rows of the join's tables, when editing through a join
    };
    // A table of a join whose fields can be edited, found by its hidden row id.
    struct JoinTarget {
        TableInfo table;
        int rowidResult = -1;
    };
    enum class EditMode { None, Add, Edit };

    Database::Impl* db = nullptr;
    RecordsetType type = RecordsetType::Dynaset;
    Statement statement;
    Translation translation; // what runs; for a table, built here
    Params params;
    bool exhausted = false;

    // Columns.
    QStringList names;                // Jet names, in order
    std::vector<int> resultColumn;    // visible column -> statement column
    std::vector<QString> originTable; // base table a column comes from ("" for expressions)
    std::vector<int> baseColumn;      // visible column -> column of the updatable table, -1 if none
    std::vector<int> maxLength;       // TEXT(n) of the base column, 0 when unlimited
    QHash<QString, int> exactNames;
    mutable QHash<QString, int> resolvedNames;
    int rowidResult = -1;

    // Writing back.
    std::optional<TableInfo> base;
    bool updatable = false;              // one base table: AddNew, Edit, Delete
    std::vector<JoinTarget> joinTargets; // a join: Edit only
    std::vector<int> targetOf;           // visible column -> join target, -1 if none

    // Cached rows (not ForwardOnly).
    mutable std::vector<Row> store;
    std::vector<int> seq;                         // display order: indexes into store
    std::vector<int> pendingAdded;                // rows added before the statement was read to its end
    std::unordered_map<qint64, int> storeOfRowid; // rows read or added, by rowid (when there is one)

    // Position: pos indexes seq; bof/eof as Jet reports them; after Delete the cursor sits
    // on the gap the row left at pos.
    qint64 pos = -1;
    bool bof = true;
    bool eof = true;
    bool onDeleted = false;
    qint64 visited = 0; // ForwardOnly
    qint64 tableCount = -1;

    // Editing.
    EditMode mode = EditMode::None;
    std::vector<QVariant> buffer;
    std::vector<bool> changed;
    mutable std::optional<qint64> reservedCounter;
    Bookmark lastModified = -1;
    Statement writeStatement; // kept for a run of rows that write the same fields
    EditMode writeMode = EditMode::None;
    bool writeCounter = false;
    std::vector<int> writeColumns;

    bool noMatch = false;
    std::optional<QString> pendingFind; // not run yet: the criteria of the row to start on
    QString indexName;
    std::vector<int> indexColumns; // base columns of the current index
    QStringList indexCollations;
    QString refreshSql;
    mutable std::vector<QByteArray>
        utf8Scratch; // utf8Text of a row not read straight from the statement, by field

    ~Impl();
    void detach();
    void requireOpen() const;

    // Set-up (Recordset.cpp).
    void start();
    void startPending();
    void describeColumns();
    Row readRow() const;
    bool fetchOne();
    bool ensure(qint64 position);
    void fetchAll();
    void positionFirst();

    // Navigation.
    bool hasCurrent() const;
    void requireCurrent() const;
    int currentStoreIndex() const;
    void leaveEdit();
    void moveTo(qint64 position);
    int fieldIndex(const QString& name) const;
    int requireField(const QString& name) const;
    QVariant valueAt(int index) const;
    // The statement column of a field whose current value is the statement's own (a forward-only
    // row outside an edit), -1 otherwise.
    int liveColumn(int index) const {
        return type == RecordsetType::ForwardOnly && mode == EditMode::None && !bof && !eof && !onDeleted &&
                       index >= 0 && index < int(resultColumn.size())
                   ? resultColumn[std::size_t(index)]
                   : -1;
    }
    void refresh(Row& row) const;

    // Finds and Seek (RecordsetFind.cpp).
    void find(const QString& criteria, qint64 start, int direction);
    void setIndex(const QString& name);
    void seek(SeekOp op, const QVariantList& keys);
    qint64 positionOfRowid(qint64 rowid);

    // Editing (RecordsetEdit.cpp).
    void requireUpdatable() const;
    void requireEditable() const;
    // The one table the recordset writes to and seeks in; refused as read-only without one.
    const TableInfo& baseTable() const;
    void updateJoin();
    void addNew();
    void edit();
    void update();
    void prepareWrite(const std::vector<int>& bound, bool counterReserved);
    void cancelUpdate();
    void deleteCurrent();
    void setValue(int index, const QVariant& value);
    QVariant counterValue() const;
};

[[noreturn]] void throwNoCurrentRecord();
[[noreturn]] void throwNotSupported();

} // namespace lexo::jet

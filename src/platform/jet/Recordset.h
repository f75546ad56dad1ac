#pragma once

#include "JetError.h"
#include "Params.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

namespace lexo::jet {

class Database;

// Table: a base table opened by name (Seek works); Dynaset: updatable when its source is one
// base table; Snapshot: read-only; ForwardOnly: read-only, MoveNext only, fastest.
enum class RecordsetType { Table, Dynaset, Snapshot, ForwardOnly };

enum class SeekOp { Equal, Greater, GreaterOrEqual, Less, LessOrEqual };

using Bookmark = qint64;

// A cursor over the rows of a table, a saved query or a SELECT, with Jet's navigation and
// editing rules. Move-only; the rows it reads stay valid while the Database lives.
class Recordset {
public:
    Recordset();
    ~Recordset();
    Recordset(Recordset&&) noexcept;
    Recordset& operator=(Recordset&&) noexcept;

    bool isOpen() const;
    void close();

    bool bof() const;
    bool eof() const;
    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    void move(qint64 rows);
    // As Jet reports it: rows visited so far until MoveLast, then all (0 when empty); a Table
    // recordset knows its count at once.
    qint64 recordCount() const;
    qint64 absolutePosition() const; // -1 when there is no current row
    void setAbsolutePosition(qint64 position);
    Bookmark bookmark() const;
    void setBookmark(Bookmark bookmark);

    // Criteria are Jet expressions over the recordset's fields ("Begriff = 'x'").
    void findFirst(const QString& criteria);
    void findNext(const QString& criteria);
    void findLast(const QString& criteria);
    void findPrevious(const QString& criteria);
    bool noMatch() const;
    // Table recordsets: seek on an index (its name as created, or "PrimaryKey").
    void setIndex(const QString& indexName);
    void seek(SeekOp op, const QVariantList& keyValues);

    void addNew();
    void edit();
    void update();
    void cancelUpdate();
    void deleteCurrent();
    // After Update: the bookmark of the row added or changed last.
    Bookmark lastModified() const;

    int fieldCount() const;
    QString fieldName(int index) const;
    QStringList fieldNames() const;
    bool hasField(const QString& name) const;
    // Names match without regard to case; Jet names ("Table.Field") are accepted as well as
    // bare names where unique. Throws ErrorCode::ItemNotFound for an unknown name.
    QVariant value(const QString& name) const;
    QVariant value(int index) const;
    // Typed reads for callers that walk many rows: the same answers as value(index).isNull(),
    // .toLongLong() and .toString(), read straight from the statement where the row is its own.
    bool isNull(int index) const;
    qint64 int64Value(int index) const;
    QString textValue(int index) const;
    // For walks that compare or gather many texts: the column's text as UTF-8 bytes, without a
    // QString; std::nullopt when value(index) is not a QString (Null, a number, a blob). The
    // view is valid until the cursor moves.
    std::optional<QByteArrayView> utf8Text(int index) const;
    void setValue(const QString& name, const QVariant& value);
    void setValue(int index, const QVariant& value);

    struct Impl;

private:
    explicit Recordset(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
    friend class Database;
    friend class QueryDef;
};

} // namespace lexo::jet

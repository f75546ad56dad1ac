#include "RelatedRows.h"

#include "PrintRow.h"

#include "jet/Database.h"

#include <QStringList>

namespace lexo::publish {

namespace {

UrlRow urlRow(const jet::Recordset& rs, int first) {
    return {rs.textValue(first), rs.textValue(first + 1), rs.textValue(first + 2),
            rs.value(first + 3).toInt()};
}

CrossReference crossReference(const jet::Recordset& rs, int first) {
    return {rs.textValue(first), rs.int64Value(first + 1)};
}

AttachmentRow attachmentRow(const jet::Recordset& rs, int first) {
    return {optText(rs, first), optText(rs, first + 1), optText(rs, first + 2)};
}

ExampleRow exampleRow(const jet::Recordset& rs, int first) {
    return {optText(rs, first), optText(rs, first + 1)};
}

// The rows of one owner: the statement reads the row's fields from column 0 on.
template <class Row, class Read>
std::vector<Row> ownRows(jet::Database& db, const QString& sql, const jet::Params& params, Read read) {
    std::vector<Row> rows;
    for (jet::Recordset rs = db.openRecordset(sql, jet::RecordsetType::ForwardOnly, params); !rs.eof();
         rs.moveNext())
        rows.push_back(read(rs, 0));
    return rows;
}

// A whole table by owner: the statement reads the owner in column 0, then the row's fields.
template <class Row, class Read>
QHash<qint64, std::vector<Row>> rowsByOwner(jet::Database& db, const QString& sql, Read read) {
    QHash<qint64, std::vector<Row>> byOwner;
    jet::Recordset rs = db.openRecordset(sql, jet::RecordsetType::ForwardOnly);
    for (; !rs.eof(); rs.moveNext())
        if (!rs.isNull(0))
            byOwner[rs.int64Value(0)].push_back(read(rs, 1));
    return byOwner;
}

template <class Row, class Read>
std::vector<Row> ownerRows(std::optional<QHash<qint64, std::vector<Row>>>& cache, jet::Database& db,
                           const QString& tableSql, qint64 owner, Read read) {
    if (!cache)
        cache = rowsByOwner<Row>(db, tableSql, read);
    return cache->value(owner);
}

// A table of rows of an entry: its fields, read in the order of its key.
struct EntryTable {
    const char* fields;
    const char* table;
    const char* key;
};

template <class Row, class Read>
std::vector<Row> entryRows(jet::Database& db, RelatedReads reads,
                           std::optional<QHash<qint64, std::vector<Row>>>& cache, const EntryTable& t,
                           qint64 entryId, Read read) {
    const QString fields = QString::fromLatin1(t.fields);
    const QString table = QString::fromLatin1(t.table);
    const QString key = QString::fromLatin1(t.key);
    if (reads == RelatedReads::PerEntry)
        return ownRows<Row>(
            db,
            QStringLiteral("PARAMETERS pId Long; SELECT %1 FROM %2 WHERE ID_Woerterbuch = pId "
                           "ORDER BY %3")
                .arg(fields, table, key),
            {{QStringLiteral("pId"), entryId}}, read);
    return ownerRows(cache, db,
                     QStringLiteral("SELECT ID_Woerterbuch, %1 FROM %2 ORDER BY ID_Woerterbuch, %3")
                         .arg(fields, table, key),
                     entryId, read);
}

// A table's rows of the range's entries, by owner, in the order the whole-table read gives them.
template <class Row, class Read>
QHash<qint64, std::vector<Row>> rangeRowsByOwner(jet::Database& db, const QList<qint64>& entries,
                                                 const EntryTable& t, Read read) {
    const QString sql =
        QStringLiteral(
            "PARAMETERS pIds LongList; SELECT ID_Woerterbuch, %1 FROM %2 WHERE ID_Woerterbuch IN (pIds) "
            "ORDER BY ID_Woerterbuch, %3")
            .arg(QString::fromLatin1(t.fields), QString::fromLatin1(t.table), QString::fromLatin1(t.key));
    QHash<qint64, std::vector<Row>> byOwner;
    for (jet::Recordset rs = db.openRecordset(sql, jet::RecordsetType::ForwardOnly,
                                              {{QStringLiteral("pIds"), QVariant::fromValue(entries)}});
         !rs.eof(); rs.moveNext())
        byOwner[rs.int64Value(0)].push_back(read(rs, 1));
    return byOwner;
}

const EntryTable kUrls{"URLName, URL, URLNotiz, Rating", "URL", "ID_URL"};
const EntryTable kCrossReferences{"Querverweis, ID_WoerterbuchQV", "Querverweis", "ID_Querverweis"};
const EntryTable kAttachments{"AttachmentName, Attachment, AttachmentNotiz", "Attachment", "ID_Attachment"};

} // namespace

RelatedRows::RelatedRows(jet::Database& db, RelatedReads reads) : db_(db), reads_(reads) {}

template <class Row>
std::vector<Row> RelatedRows::inRanges(QHash<qint64, std::vector<Row>> RangeRows::*rows, qint64 owner) const {
    const auto it = (range_.*rows).constFind(owner);
    if (it != (range_.*rows).constEnd())
        return *it;
    return (rangeBefore_.*rows).value(owner);
}

void RelatedRows::readRange(const QList<qint64>& entries, QHash<qint64, std::vector<ExampleRow>> examples) {
    RangeRows rows;
    rows.urls = rangeRowsByOwner<UrlRow>(db_, entries, kUrls, urlRow);
    rows.crossReferences = rangeRowsByOwner<CrossReference>(db_, entries, kCrossReferences, crossReference);
    rows.attachments = rangeRowsByOwner<AttachmentRow>(db_, entries, kAttachments, attachmentRow);
    rows.examples = std::move(examples);
    rangeBefore_ = std::move(range_);
    range_ = std::move(rows);
}

void RelatedRows::readRange(const QList<qint64>& entries) {
    // In the order the whole-table read gives them.
    QHash<qint64, std::vector<ExampleRow>> examples;
    for (jet::Recordset rs = db_.openRecordset(
             QStringLiteral(
                 "PARAMETERS pIds LongList; SELECT WortBedBsp.ID_Wortbedeutung, WortBedBsp.Beispiel, "
                 "WortBedBsp.Beispieluebersetzung FROM Wortbedeutung INNER JOIN WortBedBsp ON "
                 "Wortbedeutung.ID_Wortbedeutung = WortBedBsp.ID_Wortbedeutung WHERE "
                 "Wortbedeutung.ID_Woerterbuch IN (pIds) ORDER BY WortBedBsp.ID_Wortbedeutung, "
                 "WortBedBsp.ID_WortbedBsp"),
             jet::RecordsetType::ForwardOnly, {{QStringLiteral("pIds"), QVariant::fromValue(entries)}});
         !rs.eof(); rs.moveNext())
        examples[rs.int64Value(0)].push_back(exampleRow(rs, 1));
    readRange(entries, std::move(examples));
}

std::vector<UrlRow> RelatedRows::urls(qint64 entryId) {
    if (reads_ == RelatedReads::ByRange)
        return inRanges(&RangeRows::urls, entryId);
    return entryRows(db_, reads_, urls_, kUrls, entryId, urlRow);
}

std::vector<CrossReference> RelatedRows::crossReferences(qint64 entryId) {
    if (reads_ == RelatedReads::ByRange)
        return inRanges(&RangeRows::crossReferences, entryId);
    return entryRows(db_, reads_, crossReferences_, kCrossReferences, entryId, crossReference);
}

std::vector<AttachmentRow> RelatedRows::attachments(qint64 entryId) {
    if (reads_ == RelatedReads::ByRange)
        return inRanges(&RangeRows::attachments, entryId);
    if (reads_ == RelatedReads::PerEntry)
        return readAttachments(db_, entryId);
    return ownerRows(attachments_, db_,
                     QStringLiteral("SELECT ID_Woerterbuch, AttachmentName, Attachment, AttachmentNotiz "
                                    "FROM Attachment ORDER BY ID_Woerterbuch, ID_Attachment"),
                     entryId, attachmentRow);
}

std::vector<ExampleRow> RelatedRows::examples(qint64 meaningId) {
    if (reads_ == RelatedReads::ByRange)
        return inRanges(&RangeRows::examples, meaningId);
    if (reads_ == RelatedReads::PerEntry)
        return readExamples(db_, meaningId);
    // As WortbedBspParam reads them: the examples of meanings that exist, in the order they were made.
    return ownerRows(
        examples_, db_,
        QStringLiteral("SELECT WortBedBsp.ID_Wortbedeutung, WortBedBsp.Beispiel, "
                       "WortBedBsp.Beispieluebersetzung FROM Wortbedeutung INNER JOIN WortBedBsp "
                       "ON Wortbedeutung.ID_Wortbedeutung = WortBedBsp.ID_Wortbedeutung "
                       "ORDER BY WortBedBsp.ID_Wortbedeutung, WortBedBsp.ID_WortbedBsp"),
        meaningId, exampleRow);
}

} // namespace lexo::publish

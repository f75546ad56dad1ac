#pragma once

#include "AttachmentWriter.h"
#include "ExampleWriter.h"

#include "jet/Params.h"

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace lexo::jet {
class Database;
}

namespace lexo::publish {

struct UrlRow {
    QString name;
    QString url;
    QString note;
    int rating = 0;
};

struct CrossReference {
    QString text;
    qint64 target = 0;
};

// How a run reads the related rows: a query per entry (a run over one entry), each table once,
// the first time it is asked (a run over many), or the rows of each range of entries as the
// selection reaches it (readRange).
enum class RelatedReads { PerEntry, WholeTables, ByRange };

// The related rows an entry's output needs from one collection: its URLs, cross-references and
// attachments, and the examples of its meanings. Either way they come in the same order: by
// the row's key within its owner.
class RelatedRows {
public:
    RelatedRows(jet::Database& db, RelatedReads reads);

    std::vector<UrlRow> urls(qint64 entryId);
    std::vector<CrossReference> crossReferences(qint64 entryId);
    std::vector<AttachmentRow> attachments(qint64 entryId);
    std::vector<ExampleRow> examples(qint64 meaningId);

    // ByRange: the rows of a range's entries (its main entries and sub-entries, by id), and the
    // examples of their meanings (read with the selection). The range before stays at hand, as
    // its last entry is written after the next range is read.
    void readRange(const QList<qint64>& entries, QHash<qint64, std::vector<ExampleRow>> examples);
    // The same with the examples of their meanings read here.
    void readRange(const QList<qint64>& entries);

private:
    template <class Row> using ByOwner = std::optional<QHash<qint64, std::vector<Row>>>;
    struct RangeRows {
        QHash<qint64, std::vector<UrlRow>> urls;
        QHash<qint64, std::vector<CrossReference>> crossReferences;
        QHash<qint64, std::vector<AttachmentRow>> attachments;
        QHash<qint64, std::vector<ExampleRow>> examples;
    };
    template <class Row>
    std::vector<Row> inRanges(QHash<qint64, std::vector<Row>> RangeRows::*rows, qint64 owner) const;

    jet::Database& db_;
    RelatedReads reads_;
    ByOwner<UrlRow> urls_;
    ByOwner<CrossReference> crossReferences_;
    ByOwner<AttachmentRow> attachments_;
    ByOwner<ExampleRow> examples_;
    RangeRows range_;
    RangeRows rangeBefore_;
};

} // namespace lexo::publish

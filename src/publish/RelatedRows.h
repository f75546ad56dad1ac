#pragma once

#include "AttachmentWriter.h"
#include "ExampleWriter.h"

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

// How a run reads the related rows: a query per entry (a run over one entry), or each table
// once, the first time it is asked (a run over many).
enum class RelatedReads { PerEntry, WholeTables };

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

private:
    template <class Row> using ByOwner = std::optional<QHash<qint64, std::vector<Row>>>;

    jet::Database& db_;
    RelatedReads reads_;
    ByOwner<UrlRow> urls_;
    ByOwner<CrossReference> crossReferences_;
    ByOwner<AttachmentRow> attachments_;
    ByOwner<ExampleRow> examples_;
};

} // namespace lexo::publish

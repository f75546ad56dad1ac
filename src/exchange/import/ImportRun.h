#pragma once

#include "exchange/common/ImportChoices.h"
#include "exchange/foreign/ForeignSource.h"
#include "shell/AssignmentChoice.h"

#include "database/flat/FlatProgressSink.h"
#include "database/flat/FlatRowRefresh.h"
#include "database/rows/EntrySortKey.h"

#include <QDateTime>
#include <QString>

#include <cstddef>

namespace lexo::jet {
class Database;
}

namespace lexo::exchange {

// Everything the run reads besides the source rows.
struct ImportRunSettings {
    CollectionKind kind = CollectionKind::Dictionary;
    LinkImportOption option = LinkImportOption::Remark;
    ImportColumns columns;
    shell::ChosenAssignments assignments;
    QString ignoreAtSort; // Sprache.IgnoreAtSort
    QString dbPath;       // written into DatabaseName
    QDateTime now;        // creation and change stamp of every new entry
    // Rows written per batch; a batch beyond what one statement binds is split by the writer.
    std::size_t batchSize = 256;
};

// A row the checks refuse: the value the prompt names and the dialog text that follows it.
struct RowRefusal {
    QString value;
    int textNumber = 0;
};

enum class RowCheck { Accept, SkipSilently, Ask };
struct RowCheckResult {
    RowCheck check = RowCheck::Accept;
    RowRefusal refusal;
};

// The checks in their order: a Null term, or one that is empty after trimming its blanks, skips
// silently; a missing meaning or URL, a value longer than 250 and a double quote ask.
RowCheckResult checkImportRow(const QVariantList& row, const ImportRunSettings& settings);

// What an accepted row becomes: the values the run stores, trimmed and split as they are written.
struct ImportedValues {
    QString term;          // Begriff
    database::SortKey key; // PraefixBegriff, SortBegriff
    QString metaSearch;    // MetaSuche
    QVariant remark;       // Bemerkung; Null when the entry gets none
    QString second;        // Wortbedeutung or URL
    QString urlName;       // URLName, empty text without a column
    QString urlNote;       // URLNotiz, empty text without a column or value
};
ImportedValues importedValues(const QVariantList& row, const ImportRunSettings& settings);

enum class RowDecision { Skip, Stop };

// What the run asks of its window: the answer for a refused row, the progress of each row and
// the progress of the flat-table refresh at the end.
class ImportRunHost {
public:
    virtual ~ImportRunHost() = default;
    virtual RowDecision refused(const RowRefusal& refusal) = 0;
    // Before row `row` (counted from 1, never beyond total) is looked at.
    virtual void progress(qint64 row, qint64 total) = 0;
    virtual database::FlatProgressSink& flatProgress() = 0;
    virtual void flatRowFailed(const jet::JetError& error) = 0;
};

// A run without a screen (tests, benchmarks, batch callers): every refused row is skipped.
class SilentImportRunHost final : public ImportRunHost {
public:
    RowDecision refused(const RowRefusal&) override { return RowDecision::Skip; }
    void progress(qint64, qint64) override {}
    database::FlatProgressSink& flatProgress() override { return flat_; }
    void flatRowFailed(const jet::JetError&) override {}

private:
    database::SilentFlatProgress flat_;
};

enum class ImportEnd {
    Finished,    // the source was read to its end; the flat rows of the new entries are refreshed
    Stopped,     // No at a row prompt: the entries stored before stay, no flat refresh
    NoTermColumn // nothing imported
};

struct ImportOutcome {
    ImportEnd end = ImportEnd::Finished;
    qint64 total = 0;          // the source's row count (with the rows it could not read)
    qint64 read = 0;           // rows looked at before the end or the stop
    qint64 stored = 0;         // new entries
    qint64 skippedNoTerm = 0;  // Null or blank term
    qint64 skippedRefused = 0; // Yes at a row prompt
    qint64 unread = 0;         // rows the source promised but could not deliver
};

// Adds a main entry for each accepted row (meaning, link or remark, assignments). One
// transaction and one set of prepared statements: on any failure nothing is kept and
// jet::JetError is thrown.
ImportOutcome runImport(jet::Database& db, const ForeignTable& source, const ImportRunSettings& settings,
                        ImportRunHost& host);

} // namespace lexo::exchange

#include "FlatTableBuild.h"

#include "FlatEntrySource.h"
#include "FlatMeaningSource.h"
#include "FlatReportStamp.h"
#include "FlatRowWriter.h"

#include "jet/Database.h"
#include "jet/JetDate.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <vector>

namespace lexo::database {

namespace {

struct BuildCancelled {};

struct Plan {
    std::vector<std::int32_t> ids; // to refresh, ascending
    qint64 total = 0;              // rows of the query, as the progress bar counts them
};

// The rows of AllWords (entries) or ViewBegriffWortbedeutung2 (meanings: those whose entry
// exists), with the change time of their entry; the same joins without the sort, which only
// the old progress order needed. A change time that is no date counts as changed, Null as not.
// A full build needs no change times.
Plan planOf(jet::Database& db, FlatTable table, const std::optional<QDateTime>& since) {
    const QString changed = since ? QStringLiteral(", Woerterbuch.DateTimeStampLastChange") : QString();
    const QString sql =
        table == FlatTable::Entries
            ? QStringLiteral("SELECT Woerterbuch.ID_Woerterbuch") + changed +
                  QStringLiteral(" FROM Woerterbuch;")
            : QStringLiteral("SELECT Wortbedeutung.ID_Wortbedeutung") + changed +
                  QStringLiteral(" FROM Woerterbuch INNER JOIN Wortbedeutung"
                                 " ON Woerterbuch.ID_Woerterbuch = Wortbedeutung.ID_Woerterbuch;");
    Plan plan;
    jet::Recordset rs = db.openRecordset(sql, jet::RecordsetType::ForwardOnly);
    for (; !rs.eof(); rs.moveNext()) {
        ++plan.total;
        if (since) {
            if (rs.isNull(1))
                continue;
            const auto when = jet::parseJetDate(rs.textValue(1));
            if (when && *when < *since)
                continue;
        }
        plan.ids.push_back(std::int32_t(rs.int64Value(0)));
    }
    std::sort(plan.ids.begin(), plan.ids.end());
    plan.ids.erase(std::unique(plan.ids.begin(), plan.ids.end()), plan.ids.end());
    return plan;
}

class ProgressScope {
public:
    ProgressScope(FlatProgressSink& sink, FlatTable table, qint64 total) : sink_(sink) {
        sink_.begin(table, total);
    }
    ~ProgressScope() { sink_.end(); }
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;

private:
    FlatProgressSink& sink_;
};

void reportRowError(const FlatRowErrorHandler& onRowError, const jet::JetError& e) {
    if (onRowError)
        onRowError(e);
}

bool isEmpty(const WoerterbuchFlatRow& r) {
    return r.sachgebiete.isEmpty() && r.abkSachgebiete.isEmpty() && r.eigenschaften.isEmpty() &&
           r.abkEigenschaften.isEmpty() && r.querverweise.isEmpty() && r.urls.isEmpty();
}
bool isEmpty(const WortbedeutungFlatRow& r) {
    return r.eigenschaften.isEmpty() && r.abkEigenschaften.isEmpty() && r.sachgebiete.isEmpty() &&
           r.abkSachgebiete.isEmpty() && r.beispiele.isEmpty() && r.uebersetzungen.isEmpty();
}

// New rows with nothing to list and consecutive ids (fresh imports are mostly that) go in as
// one statement per run; a run that fails is written row by row, so each refused row is
// reported as before.
template <typename Row> class EmptyRun {
public:
    EmptyRun(FlatRowWriter& writer, FlatTable table, const FlatRowErrorHandler& onRowError)
        : writer_(writer), table_(table), onRowError_(onRowError) {}

    void add(std::int32_t id) {
        if (count_ > 0 && (id != last_ + 1 || count_ >= kLongest))
            flush();
        if (count_ == 0)
            first_ = id;
        last_ = id;
        ++count_;
    }

    void flush() {
        if (count_ == 0)
            return;
        const std::int32_t first = first_;
        const std::int32_t last = last_;
        count_ = 0;
        try {
            writer_.writeEmpty(table_, first, last);
            return;
        } catch (const jet::JetError&) {
            // The run could not be written at once: its rows go one at a time below.
        }
        for (std::int32_t id = first; id <= last; ++id) {
            Row row;
            idOf(row) = id;
            try {
                writer_.write(row, std::nullopt);
            } catch (const jet::JetError& e) {
                reportRowError(onRowError_, e);
            }
        }
    }

private:
    // Keeps the progress steady: the rows of a run are written in one go.
    static constexpr int kLongest = 2000;

    static std::int32_t& idOf(WoerterbuchFlatRow& r) { return r.idWoerterbuch; }
    static std::int32_t& idOf(WortbedeutungFlatRow& r) { return r.idWortbedeutung; }

    FlatRowWriter& writer_;
    FlatTable table_;
    const FlatRowErrorHandler& onRowError_;
    std::int32_t first_ = 0;
    std::int32_t last_ = 0;
    int count_ = 0;
};

// New rows with something to list go in many to a statement; a batch that fails is written
// row by row, so each refused row is reported as before.
template <typename Row> class NewRowBatch {
public:
    NewRowBatch(FlatRowWriter& writer, const FlatRowErrorHandler& onRowError)
        : writer_(writer), onRowError_(onRowError) {}

    void add(Row row) {
        rows_.push_back(std::move(row));
        if (rows_.size() >= kRows)
            flush();
    }

    void flush() {
        if (rows_.empty())
            return;
        std::vector<Row> rows;
        rows.swap(rows_);
        try {
            writer_.insertMany(rows);
            return;
        } catch (const jet::JetError&) {
        }
        for (const Row& row : rows) {
            try {
                writer_.write(row, std::nullopt);
            } catch (const jet::JetError& e) {
                reportRowError(onRowError_, e);
            }
        }
    }

private:
    static constexpr std::size_t kRows = 64;

    FlatRowWriter& writer_;
    const FlatRowErrorHandler& onRowError_;
    std::vector<Row> rows_;
};

template <typename Source>
void refreshRows(jet::Database& db, FlatTable table, const Plan& plan, bool full, FlatProgressSink& progress,
                 const FlatRowErrorHandler& onRowError) {
    FlatRowWriter writer(db);
    // A full build starts from an empty table, so every row is new.
    const QHash<std::int32_t, qint64> keys =
        full ? QHash<std::int32_t, qint64>() : writer.firstRowKeys(table);
    Source source(db, FlatScope::all());
    using Row = decltype(source.rowFor(0));
    // Rows are written in the order of the ids: at most one of the two runs waits at a time.
    EmptyRun<Row> empty(writer, table, onRowError);
    NewRowBatch<Row> batch(writer, onRowError);
    qint64 done = 0;
    for (const std::int32_t id : plan.ids) {
        progress.step(++done, plan.total);
        if (progress.cancelled())
            throw BuildCancelled{};
        auto row = source.rowFor(id);
        const auto key = keys.find(id);
        if (key == keys.end() && isEmpty(row)) {
            batch.flush();
            empty.add(id);
            continue;
        }
        empty.flush();
        if (key == keys.end()) {
            batch.add(std::move(row));
            continue;
        }
        batch.flush();
        try {
            writer.write(row, std::optional<qint64>(*key));
        } catch (const jet::JetError& e) {
            reportRowError(onRowError, e);
        }
    }
    batch.flush();
    empty.flush();
}

// One table's build inside the caller's transaction; true when its query had rows.
bool buildTable(jet::Database& db, FlatTable table, const std::optional<QDateTime>& since,
                FlatProgressSink& progress, const FlatRowErrorHandler& onRowError) {
    const bool full = !since;
    const auto empty = [&] {
        if (full)
            db.execute(table == FlatTable::Entries ? QStringLiteral("delete * from WoerterbuchFlat;")
                                                   : QStringLiteral("delete * from WortbedeutungFlat;"));
    };
    const Plan plan = planOf(db, table, since);
    if (plan.total == 0) {
        empty();
        return false;
    }
    // Shown before the table is emptied, which takes a while in a large collection.
    ProgressScope shown(progress, table, plan.total);
    empty();
    if (table == FlatTable::Entries)
        refreshRows<FlatEntrySource>(db, table, plan, full, progress, onRowError);
    else
        refreshRows<FlatMeaningSource>(db, table, plan, full, progress, onRowError);
    return true;
}

FlatBuildOutcome build(jet::Database& db, FlatBuildMode mode, std::initializer_list<FlatTable> tables,
                       FlatProgressSink& progress, const FlatRowErrorHandler& onRowError) {
    jet::Transaction transaction(db);
    // Read once for every table of the run, so a later table sees the same changes.
    const std::optional<QDateTime> since = mode == FlatBuildMode::Full ? std::nullopt : readReportStamp(db);
    bool foundRows = false;
    try {
        for (const FlatTable table : tables)
            foundRows = buildTable(db, table, since, progress, onRowError) || foundRows;
    } catch (const BuildCancelled&) {
        return FlatBuildOutcome::Cancelled;
    }
    if (foundRows)
        writeReportStamp(db, reportStampNow());
    transaction.commit();
    return foundRows ? FlatBuildOutcome::Built : FlatBuildOutcome::NoRows;
}

} // namespace

FlatBuildOutcome BuildWoerterbuchFlat(jet::Database& db, FlatBuildMode mode, FlatProgressSink& progress,
                                      const FlatRowErrorHandler& onRowError) {
    return build(db, mode, {FlatTable::Entries}, progress, onRowError);
}

FlatBuildOutcome BuildWortbedeutungFlat(jet::Database& db, FlatBuildMode mode, FlatProgressSink& progress,
                                        const FlatRowErrorHandler& onRowError) {
    return build(db, mode, {FlatTable::Meanings}, progress, onRowError);
}

FlatBuildOutcome BuildFlatTables(jet::Database& db, FlatBuildMode mode, FlatProgressSink& progress,
                                 const FlatRowErrorHandler& onRowError) {
    return build(db, mode, {FlatTable::Entries, FlatTable::Meanings}, progress, onRowError);
}

FlatRowCounts flatRowCounts(jet::Database& db) {
    return {db.scalar(QStringLiteral("SELECT Count(*) FROM WoerterbuchFlat")).toLongLong(),
            db.scalar(QStringLiteral("SELECT Count(*) FROM WortbedeutungFlat")).toLongLong()};
}

} // namespace lexo::database

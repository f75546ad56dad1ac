#pragma once

#include "DerivedRowSteps.h"
#include "ViewCatalogue.h"
#include "ViewRow.h"

#include <QDateTime>
#include <QString>

#include <functional>

namespace lexo::jet {
class Database;
}

namespace lexo::views {

enum class WriteBackOutcome { Written, EmptyTerm, FirstMeaningAdded, NothingToAdd };

struct WriteBackSettings {
    QString ignoreAtSort; // characters split off as a term's prefix
    QString dbPath;       // the collection's path, for a new meaning's DatabaseName
};

// Writes an edited row of a data view back to its base tables with the entry's derived values:
// prefix and sort key (re-keying its sub-entries from the final key), flat report rows, the
// article step, search text and change time stamp. Each write is one transaction: a failure
// leaves the file as it was and passes the error on.
class ViewWriteBack {
public:
    ViewWriteBack(jet::Database& db, const ViewDefinition& view, WriteBackSettings settings,
                  DerivedRowSteps steps = defaultDerivedRowSteps());

    // The row as edited. An empty term is refused and nothing is written.
    WriteBackOutcome write(const ViewRow& row);
    // View 10: the typed text becomes the entry's first meaning; the entry's derived values
    // follow. Nothing for an empty text.
    WriteBackOutcome addFirstMeaning(const ViewRow& row, const QString& meaning);

    // The change time stamp as the text field keeps it: short date, a blank, long time.
    static QString changeTimeStamp(const QDateTime& when);
    // The search text of an entry: "//" and each meaning, each example with "//" and its
    // translation, then "////" and the term. Null parts count as empty.
    static QString searchText(jet::Database& db, qint64 entryId, const QString& term);

    // For tests: the clock of the time stamp.
    void setClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }

private:
    void writeViewFields(const ViewRow& row, const QString& key);
    void writeDerived(const ViewRow& row, qint64 entryId, const QString& term, const QString& prefix,
                      bool hasSubEntries);
    void rekeySubEntries(qint64 entryId);

    jet::Database& db_;
    const ViewDefinition& view_;
    WriteBackSettings settings_;
    DerivedRowSteps steps_;
    std::function<QDateTime()> clock_;
};

} // namespace lexo::views

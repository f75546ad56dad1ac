#pragma once

#include "TrainingRow.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QVariant>

#include <vector>

namespace lexo::jet {
class Database;
}

namespace lexo::trainer {

// How a scored answer was judged.
enum class AnswerVerdict { Right, Wrong };

// The time stamps a round writes: its start (the general date-and-time text) and the day.
struct RoundStamp {
    QString roundStart;
    QDate today;
};

// The training history Vokabeltraining of the open collection. Rows are found by the texts of
// their pair, compared as the collection compares text; the values are always bound.
class TrainingHistory {
public:
    explicit TrainingHistory(jet::Database& db) : db_(db) {}

    // Creates the table with its key when the collection lacks it; true when it was created.
    bool ensureTable();
    // Empties the history.
    void deleteAll();

    // The selection's marks, in one transaction: every row leaves the previous round, then the
    // pairs of the new round get ZuletztRichtig -1; pairs without a row are added.
    void markRound(const std::vector<HistoryPair>& pairs);

    // Writes a scored answer onto the pair's row when that row is marked for the running round;
    // false (nothing written) when no marked row has that pair.
    bool recordAnswer(const HistoryPair& pair, AnswerVerdict verdict, const RoundStamp& stamp);

    // The end of a round without re-training: the pairs still marked wrong get 0 and 0 and the
    // round's stamps, in one transaction. Returns the rows written.
    int writeBackWrong(const RoundStamp& stamp);

    // The right-answer counts by pair key (see pairKey); Null where a row has no count.
    QHash<QString, QVariant> rightCounts() const;
    static QString pairKey(const QString& begriff, const QString& wortbedeutung);

    // "dd.mm.yyyy".
    static QString dayText(const QDate& day);

private:
    jet::Database& db_;
};

} // namespace lexo::trainer

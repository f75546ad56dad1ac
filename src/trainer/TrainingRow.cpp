#include "TrainingRow.h"

namespace lexo::trainer {

namespace {

const QVariant& termSide(const TrainingRow& row, TrainingMode mode) {
    return mode.examples() ? row.beispiel : row.begriff;
}

const QVariant& meaningSide(const TrainingRow& row, TrainingMode mode) {
    return mode.examples() ? row.beispieluebersetzung : row.wortbedeutung;
}

} // namespace

QString questionOf(const TrainingRow& row, TrainingMode mode) {
    return (mode.reverse() ? meaningSide(row, mode) : termSide(row, mode)).toString();
}

QString answerOf(const TrainingRow& row, TrainingMode mode) {
    return (mode.reverse() ? termSide(row, mode) : meaningSide(row, mode)).toString();
}

HistoryPair pairOf(const TrainingRow& row, TrainingMode mode) {
    return {termSide(row, mode).toString(), meaningSide(row, mode).toString()};
}

QVariant choiceFieldOf(const TrainingRow& row, TrainingMode mode) {
    return mode.reverse() ? termSide(row, mode) : meaningSide(row, mode);
}

} // namespace lexo::trainer

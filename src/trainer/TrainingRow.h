#pragma once

#include <QString>
#include <QVariant>

#include <vector>

namespace lexo::trainer {

// One row of the training source: an entry's term with one meaning and one example (the
// example fields are Null where the meaning has none).
struct TrainingRow {
    qint64 entryId = 0;
    QVariant begriff;
    QVariant wortbedeutung;
    QVariant beispiel;
    QVariant beispieluebersetzung;
};

using TrainingRows = std::vector<TrainingRow>;

// What is asked: terms or example sentences, and in which direction.
enum class QuestionKind { Terms, Examples };
enum class Direction { Forward, Reverse };

struct TrainingMode {
    QuestionKind kind = QuestionKind::Terms;
    Direction direction = Direction::Forward;

    bool examples() const { return kind == QuestionKind::Examples; }
    bool reverse() const { return direction == Direction::Reverse; }
};

// The two texts that name a row of the history, whatever the direction.
struct HistoryPair {
    QString begriff;
    QString wortbedeutung;
};

// Null or empty text.
inline bool isBlankValue(const QVariant& v) {
    return v.isNull() || v.toString().isEmpty();
}

// The question, the expected answer and the history pair of a row in a mode.
QString questionOf(const TrainingRow& row, TrainingMode mode);
QString answerOf(const TrainingRow& row, TrainingMode mode);
HistoryPair pairOf(const TrainingRow& row, TrainingMode mode);
// The field that supplies a choice: the answer side of the mode (Null stays Null).
QVariant choiceFieldOf(const TrainingRow& row, TrainingMode mode);

} // namespace lexo::trainer

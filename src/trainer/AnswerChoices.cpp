#include "AnswerChoices.h"

#include "OffsetWalk.h"

namespace lexo::trainer {

namespace {

enum class Verdict { Accept, Restart, Continue };

Verdict judge(const TrainingRow& row, const ChoiceRequest& request, const QuestionLookup& lookup) {
    if (request.mode.examples() && (isBlankValue(row.beispiel) || isBlankValue(row.beispieluebersetzung)))
        return Verdict::Continue;
    const QVariant choice = choiceFieldOf(row, request.mode);
    // A Null choice cannot be shown; the walk goes on from this row as for a missing example.
    if (choice.isNull())
        return Verdict::Continue;
    if (choice.toString() == request.expected)
        return Verdict::Restart;
    const QVariant asked = lookup ? lookup(row) : QVariant();
    if (!asked.isNull() && request.shownQuestion.trimmed() == asked.toString())
        return Verdict::Restart;
    return Verdict::Accept;
}

} // namespace

void orderingPass(QStringList& choices) {
    for (qsizetype j = 0; j + 1 < choices.size(); ++j)
        if (QString::compare(choices[j], choices[j + 1], Qt::CaseSensitive) > 0)
            choices.swapItemsAt(j, j + 1);
}

QStringList buildChoices(const TrainingRows& rows, const ChoiceRequest& request, const QuestionLookup& lookup,
                         RandomSource& random) {
    QStringList choices{request.expected};
    random.reseed();
    OffsetWalk walk(random, static_cast<qint64>(rows.size()));
    bool exhausted = false;
    while (!exhausted && choices.size() < request.count) {
        for (;;) {
            const std::optional<qint64> at = walk.step();
            if (!at) {
                exhausted = true;
                break;
            }
            const TrainingRow& row = rows[*at];
            const Verdict verdict = judge(row, request, lookup);
            if (verdict == Verdict::Restart)
                walk.restart();
            if (verdict != Verdict::Accept)
                continue;
            choices << choiceFieldOf(row, request.mode).toString();
            break;
        }
    }
    orderingPass(choices);
    for (QString& c : choices)
        c = c.trimmed();
    return choices;
}

} // namespace lexo::trainer

#include "TrainingSource.h"

#include "TrainingHistory.h"

#include "filter/QueryRewriter.h"
#include "jet/Database.h"
#include "jet/Recordset.h"

#include <QHash>
#include <QSet>

namespace lexo::trainer {

namespace {

TrainingRows readRows(jet::Database& db, const QString& statement) {
    TrainingRows rows;
    jet::Recordset rs = db.openRecordset(statement, jet::RecordsetType::Snapshot);
    for (; !rs.eof(); rs.moveNext())
        rows.push_back({rs.value(QStringLiteral("ID_Woerterbuch")).toLongLong(),
                        rs.value(QStringLiteral("Begriff")), rs.value(QStringLiteral("Wortbedeutung")),
                        rs.value(QStringLiteral("Beispiel")),
                        rs.value(QStringLiteral("Beispieluebersetzung"))});
    return rows;
}

filter::FilterContext withoutTrainingSet(filter::FilterContext context) {
    context.trainer = filter::TrainerChoice::None;
    return context;
}

TrainingRows readMeaningView(jet::Database& db, const filter::FilterContext& context) {
    const QString text = db.queryDefText(QString::fromLatin1(kMeaningSourceName));
    return readRows(db, filter::rewriteQuery(text, context).statement);
}

// The stored text of SQLTemp, as the other lists of the program leave it for the next caller.
QString throughSqlTemp(jet::Database& db, const QString& statement) {
    const QString name = QStringLiteral("SQLTemp");
    if (db.hasQueryDef(name))
        db.setQueryDefText(name, statement);
    else
        db.createQueryDef(name, statement);
    return db.queryDefText(name);
}

bool keep(const std::optional<QVariant>& richtig, filter::TrainerChoice choice) {
    switch (choice) {
    case filter::TrainerChoice::NotFiveTimesRight:
        return !(richtig && !richtig->isNull() && richtig->toInt() >= 5);
    case filter::TrainerChoice::NeverRight:
        return richtig && !richtig->isNull() && richtig->toInt() == 0;
    case filter::TrainerChoice::NeverTrained:
        return !richtig.has_value();
    case filter::TrainerChoice::None:
        break;
    }
    return true;
}

TrainingRows restrictToTrainingSet(jet::Database& db, const TrainingRows& rows,
                                   filter::TrainerChoice choice) {
    if (choice == filter::TrainerChoice::None)
        return rows;
    const TrainingHistory history(db);
    const QHash<QString, QVariant> counts = history.rightCounts();
    TrainingRows out;
    for (const TrainingRow& row : rows) {
        std::optional<QVariant> richtig;
        if (!row.begriff.isNull() && !row.wortbedeutung.isNull()) {
            const auto it = counts.constFind(
                TrainingHistory::pairKey(row.begriff.toString(), row.wortbedeutung.toString()));
            if (it != counts.constEnd())
                richtig = it.value();
        }
        if (keep(richtig, choice))
            out.push_back(row);
    }
    return out;
}

} // namespace

SourceKind chooseSourceKind(QString& attributeText, QString& subjectText, const QString& allAttributes,
                            const QString& allSubjects) {
    if (attributeText.isEmpty())
        attributeText = allAttributes;
    if (subjectText.isEmpty())
        subjectText = allSubjects;
    return attributeText == allAttributes && subjectText == allSubjects ? SourceKind::Meanings
                                                                        : SourceKind::Lists;
}

SourceKind chooseSourceKind(const filter::FilterState& state, QString& attributeText, QString& subjectText,
                            const QString& allAttributes, const QString& allSubjects) {
    const SourceKind kind = chooseSourceKind(attributeText, subjectText, allAttributes, allSubjects);
    return state.attributes.isEmpty() && state.subjects.isEmpty() ? kind : SourceKind::Lists;
}

TrainingSource loadTrainingSource(jet::Database& db, SourceKind kind, const filter::FilterContext& context) {
    TrainingSource source;
    source.kind = kind;
    const filter::FilterContext plain = withoutTrainingSet(context);
    if (kind == SourceKind::Meanings) {
        source.name = QString::fromLatin1(kMeaningSourceName);
        source.rows = readMeaningView(db, context);
        source.lookupRows =
            context.trainer == filter::TrainerChoice::None ? source.rows : readMeaningView(db, plain);
        source.meaningRows = source.lookupRows;
        return source;
    }
    source.name = QString::fromLatin1(kListSourceName);
    const QString text = throughSqlTemp(db, QStringLiteral("select * from ExportView2"));
    source.lookupRows = readRows(db, filter::rewriteQuery(text, plain).statement);
    source.rows = restrictToTrainingSet(db, source.lookupRows, context.trainer);
    source.meaningRows = readMeaningView(db, plain);
    return source;
}

int distinctQuestionCount(const TrainingRows& rows, QuestionKind kind) {
    QSet<QString> seen;
    bool nullSeen = false;
    for (const TrainingRow& row : rows) {
        const QVariant& v = kind == QuestionKind::Examples ? row.beispiel : row.begriff;
        if (v.isNull())
            nullSeen = true;
        else
            seen.insert(v.toString().toCaseFolded());
    }
    return static_cast<int>(seen.size()) + (nullSeen ? 1 : 0);
}

} // namespace lexo::trainer

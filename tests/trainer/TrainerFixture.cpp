#include "TrainerFixture.h"

#include "RowSupport.h"

#include "CollectionTemplate.h"

#include <QDateTime>

namespace lexo::trainer::fixture {

TrainingRows termRows(int count) {
    TrainingRows rows;
    for (int i = 0; i < count; ++i)
        rows.push_back(
            {i + 1, QStringLiteral("t%1").arg(i), QStringLiteral("m%1").arg(i), QVariant(), QVariant()});
    return rows;
}

void TrainerCollection::SetUp() {
    ASSERT_TRUE(dir_.isValid());
    db_ = testsupport::newCollection(dir_.filePath(QStringLiteral("dict.lxd")));
}

void TrainerCollection::TearDown() {
    db_.reset();
}

using testsupport::addRow;

qint64 TrainerCollection::addEntry(const QString& term) {
    const qint64 id = addRow(db(), QStringLiteral("Woerterbuch"),
                             {{"Begriff", term},
                              {"SortBegriff", term.toLower()},
                              {"Ebene", 1},
                              {"Prioritaet", 0},
                              {"DatabaseName", "DICT.LXD"},
                              {"DateTimeStamp", QDateTime(QDate(2026, 12, 1), QTime(9, 0))}});
    testsupport::linkToMainEntry(db(), id, id);
    return id;
}

qint64 TrainerCollection::addMeaning(qint64 entry, const QString& meaning) {
    return addRow(db(), QStringLiteral("Wortbedeutung"),
                  {{"ID_Woerterbuch", entry}, {"Wortbedeutung", meaning}});
}

void TrainerCollection::addExample(qint64 meaning, const QVariant& example, const QVariant& translation) {
    addRow(db(), QStringLiteral("WortBedBsp"),
           {{"ID_Wortbedeutung", meaning}, {"Beispiel", example}, {"Beispieluebersetzung", translation}});
}

qint64 TrainerCollection::addAttribute(const QString& name) {
    return addRow(db(), QStringLiteral("WKategorie"), {{"Kategorie", name}});
}

void TrainerCollection::assignAttribute(qint64 meaning, qint64 attribute) {
    addRow(db(), QStringLiteral("relWortbedWKat"),
           {{"ID_Wortbedeutung", meaning}, {"ID_WKategorie", attribute}});
}

void TrainerCollection::addHistory(const QString& begriff, const QString& wortbedeutung,
                                   const QVariant& richtig, const QVariant& zuletzt) {
    addRow(db(), QStringLiteral("Vokabeltraining"),
           {{"Begriff", begriff},
            {"Wortbedeutung", wortbedeutung},
            {"Richtig", richtig},
            {"ZuletztRichtig", zuletzt}});
}

std::optional<std::pair<QVariant, QVariant>> TrainerCollection::historyOf(const QString& begriff,
                                                                          const QString& wortbedeutung) {
    jet::Recordset rs = db().openRecordset(
        QStringLiteral(
            "PARAMETERS pB Text, pW Text; SELECT Richtig, ZuletztRichtig FROM Vokabeltraining WHERE "
            "Begriff = pB AND Wortbedeutung = pW"),
        jet::RecordsetType::Snapshot, jet::Params{{"pB", begriff}, {"pW", wortbedeutung}});
    if (rs.eof())
        return std::nullopt;
    return std::make_pair(rs.value(0), rs.value(1));
}

int TrainerCollection::historyRows() {
    return db().scalar(QStringLiteral("SELECT Count(*) FROM Vokabeltraining")).toInt();
}

} // namespace lexo::trainer::fixture

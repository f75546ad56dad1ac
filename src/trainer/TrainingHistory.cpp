#include "TrainingHistory.h"

#include "jet/Database.h"
#include "jet/Recordset.h"

namespace lexo::trainer {

namespace {

const QString kTable = QStringLiteral("Vokabeltraining");

jet::Params pairParams(const HistoryPair& pair) {
    return jet::Params{{QStringLiteral("pBegriff"), pair.begriff},
                       {QStringLiteral("pWortbedeutung"), pair.wortbedeutung}};
}

} // namespace

bool TrainingHistory::ensureTable() {
    if (db_.hasTable(kTable))
        return false;
    jet::Transaction t(db_);
    db_.execute(QStringLiteral("CREATE TABLE [Vokabeltraining] ("
                               "[Begriff] TEXT( 250),"
                               "[Wortbedeutung] TEXT(250),"
                               "[Richtig] Long, "
                               "[ZuletztRichtig] Long, "
                               "[ZuletztTrainiert] TEXT(50),"
                               "[ZuletztTrainiertDatum] TEXT(12) "
                               ")"));
    db_.execute(QStringLiteral(
        "CREATE UNIQUE INDEX [PrimaryKey] ON [Vokabeltraining] ([Begriff], [Wortbedeutung]) WITH PRIMARY"));
    for (const QString& field : db_.fieldNames(kTable))
        if (field == QLatin1String("Begriff") || field == QLatin1String("Wortbedeutung"))
            db_.setFieldProperty(kTable, field, QStringLiteral("AllowZeroLength"), true);
    t.commit();
    return true;
}

void TrainingHistory::deleteAll() {
    db_.execute(QStringLiteral("delete * from Vokabeltraining"));
}

void TrainingHistory::markRound(const std::vector<HistoryPair>& pairs) {
    jet::Transaction t(db_);
    db_.execute(QStringLiteral("UPDATE  Vokabeltraining SET ZuletztRichtig = Null;"));
    for (const HistoryPair& pair : pairs) {
        const int marked = db_.execute(
            QStringLiteral("PARAMETERS pBegriff Text, pWortbedeutung Text; UPDATE Vokabeltraining SET "
                           "ZuletztRichtig = -1 WHERE Begriff = pBegriff AND Wortbedeutung = pWortbedeutung"),
            pairParams(pair));
        if (marked == 0)
            db_.execute(
                QStringLiteral("PARAMETERS pBegriff Text, pWortbedeutung Text; INSERT INTO Vokabeltraining "
                               "(Begriff, Wortbedeutung, Richtig, ZuletztRichtig) VALUES (pBegriff, "
                               "pWortbedeutung, Null, -1)"),
                pairParams(pair));
    }
    t.commit();
}

bool TrainingHistory::recordAnswer(const HistoryPair& pair, AnswerVerdict verdict, const RoundStamp& stamp) {
    const QString where = QStringLiteral(" WHERE Begriff = pBegriff AND Wortbedeutung = pWortbedeutung AND "
                                         "ZuletztRichtig = -1");
    const QString declare = QStringLiteral("PARAMETERS pBegriff Text, pWortbedeutung Text");
    jet::Transaction t(db_);
    jet::Recordset rs =
        db_.openRecordset(declare + QStringLiteral("; SELECT Richtig FROM Vokabeltraining") + where,
                          jet::RecordsetType::Snapshot, pairParams(pair));
    if (rs.eof())
        return false;
    const QVariant before = rs.value(0);
    rs.close();
    const int richtig = verdict == AnswerVerdict::Right ? (before.isNull() ? 1 : before.toInt() + 1) : -1;
    const int zuletzt = verdict == AnswerVerdict::Right ? 1 : -1;
    jet::Params p = pairParams(pair);
    p.set(QStringLiteral("pRichtig"), richtig);
    p.set(QStringLiteral("pZuletzt"), zuletzt);
    p.set(QStringLiteral("pTrainiert"), stamp.roundStart);
    p.set(QStringLiteral("pDatum"), dayText(stamp.today));
    db_.execute(
        declare +
            QStringLiteral(", pRichtig Long, pZuletzt Long, pTrainiert Text, pDatum Text; "
                           "UPDATE Vokabeltraining SET Richtig = pRichtig, ZuletztRichtig = pZuletzt, "
                           "ZuletztTrainiert = pTrainiert, ZuletztTrainiertDatum = pDatum") +
            where,
        p);
    t.commit();
    return true;
}

int TrainingHistory::writeBackWrong(const RoundStamp& stamp) {
    jet::Transaction t(db_);
    const int n = db_.execute(
        QStringLiteral("PARAMETERS pTrainiert Text, pDatum Text; UPDATE Vokabeltraining SET Richtig = 0, "
                       "ZuletztRichtig = 0, ZuletztTrainiert = pTrainiert, ZuletztTrainiertDatum = pDatum "
                       "WHERE ZuletztRichtig = -1"),
        jet::Params{{QStringLiteral("pTrainiert"), stamp.roundStart},
                    {QStringLiteral("pDatum"), dayText(stamp.today)}});
    t.commit();
    return n;
}

QHash<QString, QVariant> TrainingHistory::rightCounts() const {
    QHash<QString, QVariant> out;
    jet::Recordset rs =
        db_.openRecordset(QStringLiteral("SELECT Begriff, Wortbedeutung, Richtig FROM Vokabeltraining"),
                          jet::RecordsetType::ForwardOnly);
    for (; !rs.eof(); rs.moveNext())
        out.insert(pairKey(rs.value(0).toString(), rs.value(1).toString()), rs.value(2));
    return out;
}

QString TrainingHistory::pairKey(const QString& begriff, const QString& wortbedeutung) {
    return begriff.toCaseFolded() + QChar(0x1f) + wortbedeutung.toCaseFolded();
}

QString TrainingHistory::dayText(const QDate& day) {
    return day.toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace lexo::trainer

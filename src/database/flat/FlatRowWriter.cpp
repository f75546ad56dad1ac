#include "FlatRowWriter.h"

#include "jet/BulkInsert.h"
#include "jet/Database.h"

namespace lexo::database {

namespace {

const QString kEntryInsert = QStringLiteral(
    "INSERT INTO WoerterbuchFlat (ID_Woerterbuch, SachgebieteZumBegriff, AbkSachgebieteZumBegriff,"
    " EigenschaftenZumBegriff, AbkEigenschaftenZumBegriff, Querverweise, URLs)"
    " VALUES (pID, pText1, pText2, pText3, pText4, pText5, pText6);");
const QString kEntryUpdate =
    QStringLiteral("UPDATE WoerterbuchFlat SET ID_Woerterbuch = pID, SachgebieteZumBegriff = pText1,"
                   " AbkSachgebieteZumBegriff = pText2, EigenschaftenZumBegriff = pText3,"
                   " AbkEigenschaftenZumBegriff = pText4, Querverweise = pText5, URLs = pText6"
                   " WHERE ID_WoerterbuchFlat = pKey;");
const QString kMeaningInsert = QStringLiteral(
    "INSERT INTO WortbedeutungFlat (ID_Wortbedeutung, EigenschaftenZurWortbedeutung,"
    " AbkEigenschaftenZurWortbedeutung, SachgebieteZurWortbedeutung, AbkSachgebieteZurWortbedeutung,"
    " Beispiele, Beispieluebersetzungen)"
    " VALUES (pID, pText1, pText2, pText3, pText4, pText5, pText6);");
const QString kMeaningUpdate = QStringLiteral(
    "UPDATE WortbedeutungFlat SET ID_Wortbedeutung = pID, EigenschaftenZurWortbedeutung = pText1,"
    " AbkEigenschaftenZurWortbedeutung = pText2, SachgebieteZurWortbedeutung = pText3,"
    " AbkSachgebieteZurWortbedeutung = pText4, Beispiele = pText5, Beispieluebersetzungen = pText6"
    " WHERE ID_WortbedeutungFlat = pKey;");
const QString kEntryEmptyRange = QStringLiteral(
    "PARAMETERS pFrom Long, pTo Long; INSERT INTO WoerterbuchFlat (ID_Woerterbuch, SachgebieteZumBegriff,"
    " AbkSachgebieteZumBegriff, EigenschaftenZumBegriff, AbkEigenschaftenZumBegriff, Querverweise, URLs)"
    " SELECT ID_Woerterbuch, '', '', '', '', '', '' FROM Woerterbuch"
    " WHERE ID_Woerterbuch BETWEEN pFrom AND pTo ORDER BY ID_Woerterbuch;");
const QString kMeaningEmptyRange = QStringLiteral(
    "PARAMETERS pFrom Long, pTo Long; INSERT INTO WortbedeutungFlat (ID_Wortbedeutung,"
    " EigenschaftenZurWortbedeutung, AbkEigenschaftenZurWortbedeutung, SachgebieteZurWortbedeutung,"
    " AbkSachgebieteZurWortbedeutung, Beispiele, Beispieluebersetzungen)"
    " SELECT ID_Wortbedeutung, '', '', '', '', '', '' FROM Wortbedeutung"
    " WHERE ID_Wortbedeutung BETWEEN pFrom AND pTo ORDER BY ID_Wortbedeutung;");

const QString kEntryFirstKey =
    QStringLiteral("SELECT Min(ID_WoerterbuchFlat) FROM WoerterbuchFlat WHERE ID_Woerterbuch = pID;");
const QString kMeaningFirstKey =
    QStringLiteral("SELECT Min(ID_WortbedeutungFlat) FROM WortbedeutungFlat WHERE ID_Wortbedeutung = pID;");
const QString kEntryFirstKeys = QStringLiteral(
    "SELECT ID_Woerterbuch, Min(ID_WoerterbuchFlat) FROM WoerterbuchFlat GROUP BY ID_Woerterbuch;");
const QString kMeaningFirstKeys = QStringLiteral(
    "SELECT ID_Wortbedeutung, Min(ID_WortbedeutungFlat) FROM WortbedeutungFlat GROUP BY ID_Wortbedeutung;");

// Zero-length text, never Null: a default QString must still reach the file as "".
QVariant text(const QString& value) {
    return value.isNull() ? QVariant(QString(QLatin1String(""))) : QVariant(value);
}

jet::Params rowParams(std::int32_t id, std::optional<qint64> key, const QString& t1, const QString& t2,
                      const QString& t3, const QString& t4, const QString& t5, const QString& t6) {
    jet::Params p{{QStringLiteral("pID"), id},          {QStringLiteral("pText1"), text(t1)},
                  {QStringLiteral("pText2"), text(t2)}, {QStringLiteral("pText3"), text(t3)},
                  {QStringLiteral("pText4"), text(t4)}, {QStringLiteral("pText5"), text(t5)},
                  {QStringLiteral("pText6"), text(t6)}};
    if (key)
        p.set(QStringLiteral("pKey"), *key);
    return p;
}

const QStringList kEntryColumns{QStringLiteral("ID_Woerterbuch"),
                                QStringLiteral("SachgebieteZumBegriff"),
                                QStringLiteral("AbkSachgebieteZumBegriff"),
                                QStringLiteral("EigenschaftenZumBegriff"),
                                QStringLiteral("AbkEigenschaftenZumBegriff"),
                                QStringLiteral("Querverweise"),
                                QStringLiteral("URLs")};
const QStringList kMeaningColumns{QStringLiteral("ID_Wortbedeutung"),
                                  QStringLiteral("EigenschaftenZurWortbedeutung"),
                                  QStringLiteral("AbkEigenschaftenZurWortbedeutung"),
                                  QStringLiteral("SachgebieteZurWortbedeutung"),
                                  QStringLiteral("AbkSachgebieteZurWortbedeutung"),
                                  QStringLiteral("Beispiele"),
                                  QStringLiteral("Beispieluebersetzungen")};

QVariantList values(const WoerterbuchFlatRow& r) {
    return {r.idWoerterbuch,       text(r.sachgebiete),      text(r.abkSachgebiete),
            text(r.eigenschaften), text(r.abkEigenschaften), text(r.querverweise),
            text(r.urls)};
}
QVariantList values(const WortbedeutungFlatRow& r) {
    return {r.idWortbedeutung,      text(r.eigenschaften), text(r.abkEigenschaften), text(r.sachgebiete),
            text(r.abkSachgebiete), text(r.beispiele),     text(r.uebersetzungen)};
}

template <typename Row> std::vector<QVariantList> valuesOf(const std::vector<Row>& rows) {
    std::vector<QVariantList> out;
    out.reserve(rows.size());
    for (const Row& r : rows)
        out.push_back(values(r));
    return out;
}

} // namespace

FlatRowWriter::FlatRowWriter(jet::Database& db) : db_(db) {}

FlatRowWriter::~FlatRowWriter() = default;

void FlatRowWriter::insertMany(const std::vector<WoerterbuchFlatRow>& rows) {
    if (!entryInserts_)
        entryInserts_ =
            std::make_unique<jet::BulkInsert>(db_, QStringLiteral("WoerterbuchFlat"), kEntryColumns);
    entryInserts_->insertMany(valuesOf(rows));
}

void FlatRowWriter::insertMany(const std::vector<WortbedeutungFlatRow>& rows) {
    if (!meaningInserts_)
        meaningInserts_ =
            std::make_unique<jet::BulkInsert>(db_, QStringLiteral("WortbedeutungFlat"), kMeaningColumns);
    meaningInserts_->insertMany(valuesOf(rows));
}

std::optional<qint64> FlatRowWriter::firstRowKey(FlatTable table, std::int32_t id) {
    const QVariant key = db_.scalar(table == FlatTable::Entries ? kEntryFirstKey : kMeaningFirstKey,
                                    {{QStringLiteral("pID"), id}});
    if (key.isNull())
        return std::nullopt;
    return key.toLongLong();
}

QHash<std::int32_t, qint64> FlatRowWriter::firstRowKeys(FlatTable table) {
    QHash<std::int32_t, qint64> keys;
    jet::Recordset rs = db_.openRecordset(table == FlatTable::Entries ? kEntryFirstKeys : kMeaningFirstKeys,
                                          jet::RecordsetType::ForwardOnly);
    for (; !rs.eof(); rs.moveNext())
        if (!rs.value(0).isNull())
            keys.insert(rs.value(0).toInt(), rs.value(1).toLongLong());
    return keys;
}

void FlatRowWriter::write(const WoerterbuchFlatRow& row, std::optional<qint64> key) {
    db_.execute(key ? kEntryUpdate : kEntryInsert,
                rowParams(row.idWoerterbuch, key, row.sachgebiete, row.abkSachgebiete, row.eigenschaften,
                          row.abkEigenschaften, row.querverweise, row.urls));
}

void FlatRowWriter::write(const WortbedeutungFlatRow& row, std::optional<qint64> key) {
    db_.execute(key ? kMeaningUpdate : kMeaningInsert,
                rowParams(row.idWortbedeutung, key, row.eigenschaften, row.abkEigenschaften, row.sachgebiete,
                          row.abkSachgebiete, row.beispiele, row.uebersetzungen));
}

void FlatRowWriter::writeEmpty(FlatTable table, std::int32_t from, std::int32_t to) {
    db_.execute(table == FlatTable::Entries ? kEntryEmptyRange : kMeaningEmptyRange,
                {{QStringLiteral("pFrom"), from}, {QStringLiteral("pTo"), to}});
}

} // namespace lexo::database

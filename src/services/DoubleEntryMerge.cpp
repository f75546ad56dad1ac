#include "DoubleEntryMerge.h"

#include "database/flat/FlatReportStamp.h"
#include "database/rows/EntrySortKey.h"

#include "jet/Database.h"
#include "jet/JetDate.h"

#include "shell/SharedCodes.h"

namespace lexo::services {

namespace {

using jet::Params;

class Merger {
public:
    Merger(jet::Database& db, const DoubleMergeSettings& settings) : db_(db), settings_(settings) {}

    void merge(std::int32_t survivor, std::int32_t dbl);

private:
    int run(const char* sql) { return db_.execute(QString::fromLatin1(sql), params_); }
    void takeRemarkAndPicture();
    void moveMeanings();
    void moveEntryRows();
    void moveSubEntriesAndReferences();
    void rekeySubEntries(const QVariant& main);

    jet::Database& db_;
    const DoubleMergeSettings& settings_;
    Params params_;
};

void Merger::takeRemarkAndPicture() {
    jet::Recordset both = db_.openRecordset(
        QStringLiteral(
            "SELECT ID_Woerterbuch, Bemerkung, Bild FROM Woerterbuch WHERE ID_Woerterbuch IN (pS, pD);"),
        jet::RecordsetType::ForwardOnly, params_);
    QVariant remark[2], picture[2];
    const qint64 s = params_.value(QStringLiteral("pS")).toLongLong();
    for (; !both.eof(); both.moveNext()) {
        const int i = both.value(0).toLongLong() == s ? 0 : 1;
        remark[i] = both.value(1);
        picture[i] = both.value(2);
    }
    both.close();
    if (!remark[1].isNull())
        db_.execute(QStringLiteral("UPDATE Woerterbuch SET Bemerkung = pRemark WHERE ID_Woerterbuch = pS;"),
                    {{QStringLiteral("pS"), s},
                     {QStringLiteral("pRemark"), remark[0].toString() + QStringLiteral("\r\n") +
                                                     settings_.remarkSeparator + QStringLiteral(" \r\n") +
                                                     remark[1].toString()}});
    if (!picture[1].isNull() && picture[0].isNull())
        db_.execute(QStringLiteral("UPDATE Woerterbuch SET Bild = pPicture WHERE ID_Woerterbuch = pS;"),
                    {{QStringLiteral("pS"), s}, {QStringLiteral("pPicture"), picture[1]}});
}

// The double's meanings whose text the survivor lacks move; what hangs under the others moves
// to the survivor's first meaning, where that one does not have it already.
void Merger::moveMeanings() {
    run("UPDATE Wortbedeutung SET ID_Woerterbuch = pS WHERE ID_Woerterbuch = pD AND Wortbedeutung NOT IN"
        " (SELECT Wortbedeutung FROM Wortbedeutung WHERE ID_Woerterbuch = pS AND Wortbedeutung IS NOT "
        "NULL);");
    const QVariant target = db_.scalar(
        QStringLiteral("SELECT MIN(ID_Wortbedeutung) FROM Wortbedeutung WHERE ID_Woerterbuch = pS;"),
        params_);
    if (target.isNull())
        return;
    params_.set(QStringLiteral("pT"), target);
    run("UPDATE relWortbedSachgebiet SET ID_Wortbedeutung = pT WHERE ID_Wortbedeutung IN"
        " (SELECT ID_Wortbedeutung FROM Wortbedeutung WHERE ID_Woerterbuch = pD) AND ID_Sachgebiet NOT IN"
        " (SELECT ID_Sachgebiet FROM relWortbedSachgebiet WHERE ID_Wortbedeutung = pT);");
    run("UPDATE relWortbedWKat SET ID_Wortbedeutung = pT WHERE ID_Wortbedeutung IN"
        " (SELECT ID_Wortbedeutung FROM Wortbedeutung WHERE ID_Woerterbuch = pD) AND ID_WKategorie NOT IN"
        " (SELECT ID_WKategorie FROM relWortbedWKat WHERE ID_Wortbedeutung = pT);");
    run("UPDATE WortBedBsp SET ID_Wortbedeutung = pT WHERE ID_Wortbedeutung IN"
        " (SELECT ID_Wortbedeutung FROM Wortbedeutung WHERE ID_Woerterbuch = pD);");
}

void Merger::moveEntryRows() {
    run("UPDATE relWoertSachgebiet SET ID_Woerterbuch = pS WHERE ID_Woerterbuch = pD AND ID_WSachgebiet NOT "
        "IN"
        " (SELECT ID_WSachgebiet FROM relWoertSachgebiet WHERE ID_Woerterbuch = pS);");
    run("UPDATE relWoertWKat SET ID_Woerterbuch = pS WHERE ID_Woerterbuch = pD AND ID_WKategorie NOT IN"
        " (SELECT ID_WKategorie FROM relWoertWKat WHERE ID_Woerterbuch = pS);");
    run("UPDATE URL SET ID_Woerterbuch = pS WHERE ID_Woerterbuch = pD;");
    run("UPDATE Attachment SET ID_Woerterbuch = pS WHERE ID_Woerterbuch = pD;");
    // A reference of the double to the survivor, or to a target the survivor already refers to,
    // would be a self-reference or a second one; it goes with the double.
    run("UPDATE Querverweis SET ID_Woerterbuch = pS WHERE ID_Woerterbuch = pD AND ID_WoerterbuchQV <> pS"
        " AND ID_WoerterbuchQV NOT IN (SELECT ID_WoerterbuchQV FROM Querverweis WHERE ID_Woerterbuch = pS);");
}

// Sub-entries of the double get the survivor's main entry as their parent (the survivor itself
// when it was a sub-entry of the double, which then becomes a main entry); references to the
// double point to the survivor, unless their owner already has one to it.
void Merger::moveSubEntriesAndReferences() {
    const qint64 s = params_.value(QStringLiteral("pS")).toLongLong();
    const qint64 d = params_.value(QStringLiteral("pD")).toLongLong();
    QVariant main = db_.scalar(
        QStringLiteral("SELECT ID_Woerterbuch1 FROM Woerterbuch WHERE ID_Woerterbuch = pS;"), params_);
    if (main.isNull() || main.toLongLong() == 0 || main.toLongLong() == d) {
        db_.execute(QStringLiteral(
                        "UPDATE Woerterbuch SET ID_Woerterbuch1 = pS, Ebene = 1 WHERE ID_Woerterbuch = pS;"),
                    params_);
        main = s;
    }
    params_.set(QStringLiteral("pM"), main);
    if (run("UPDATE Woerterbuch SET ID_Woerterbuch1 = pM, Ebene = 2 WHERE ID_Woerterbuch1 = pD"
            " AND ID_Woerterbuch <> pD AND ID_Woerterbuch <> pM;") > 0) {
        run("UPDATE Woerterbuch SET Unterbegriff = TRUE WHERE ID_Woerterbuch = pM;");
        rekeySubEntries(main);
    }
    run("UPDATE Querverweis SET ID_WoerterbuchQV = pS WHERE ID_WoerterbuchQV = pD AND ID_Woerterbuch <> pS"
        " AND ID_Woerterbuch <> pD AND ID_Woerterbuch NOT IN"
        " (SELECT ID_Woerterbuch FROM Querverweis WHERE ID_WoerterbuchQV = pS);");
    run("DELETE FROM Querverweis WHERE ID_WoerterbuchQV = pD;");
}

// The sub-entries of the main entry sort under its key again.
void Merger::rekeySubEntries(const QVariant& main) {
    const QString parentKey =
        db_.scalar(QStringLiteral("SELECT SortBegriff FROM Woerterbuch WHERE ID_Woerterbuch = pM;"), params_)
            .toString();
    struct Key {
        qint64 id;
        QString key;
    };
    std::vector<Key> keys;
    jet::Recordset rs = db_.openRecordset(
        QStringLiteral(
            "SELECT ID_Woerterbuch, Prioritaet, Begriff FROM Woerterbuch WHERE ID_Woerterbuch1 = pM"
            " AND ID_Woerterbuch <> pM;"),
        jet::RecordsetType::ForwardOnly, {{QStringLiteral("pM"), main}});
    for (; !rs.eof(); rs.moveNext()) {
        const QVariant priority = rs.value(1);
        const database::SubEntryKey sub{
            parentKey, priority.isNull() ? std::nullopt : std::optional<qint64>(priority.toLongLong())};
        keys.push_back({rs.value(0).toLongLong(),
                        database::entrySortKey(rs.value(2).toString(), settings_.ignoredAtSort, sub).key});
    }
    rs.close();
    for (const Key& k : keys)
        db_.execute(QStringLiteral("UPDATE Woerterbuch SET SortBegriff = pKey WHERE ID_Woerterbuch = pId;"),
                    {{QStringLiteral("pKey"), k.key}, {QStringLiteral("pId"), k.id}});
}

void Merger::merge(std::int32_t survivor, std::int32_t dbl) {
    params_ = Params{{QStringLiteral("pS"), survivor}, {QStringLiteral("pD"), dbl}};
    takeRemarkAndPicture();
    if (settings_.kind == shell::DictionaryKind::Dictionary)
        moveMeanings();
    moveEntryRows();
    const QVariant parent = db_.scalar(
        QStringLiteral("SELECT ID_Woerterbuch1 FROM Woerterbuch WHERE ID_Woerterbuch = pD;"), params_);
    moveSubEntriesAndReferences();
    run("DELETE FROM Woerterbuch WHERE ID_Woerterbuch = pD;");
    // A parent whose last sub-entry the double was no longer has sub-entries.
    if (!parent.isNull() && parent.toLongLong() != dbl) {
        params_.set(QStringLiteral("pP"), parent);
        run("UPDATE Woerterbuch SET Unterbegriff = FALSE WHERE ID_Woerterbuch = pP AND NOT EXISTS"
            " (SELECT ID_Woerterbuch FROM Woerterbuch WHERE ID_Woerterbuch1 = pP AND ID_Woerterbuch <> pP);");
    }
    db_.execute(
        QStringLiteral("UPDATE Woerterbuch SET DateTimeStampLastChange = pNow WHERE ID_Woerterbuch = pS;"),
        {{QStringLiteral("pS"), survivor},
         {QStringLiteral("pNow"), jet::toIsoDateTime(database::reportStampNow())}});
}

} // namespace

int mergeDoubleEntries(jet::Database& db, const DoubleCriterion& criterion,
                       const DoubleMergeSettings& settings, const DoubleStep& step) {
    const std::vector<DoubleEntry> entries = entriesBySortKey(db);
    jet::Transaction t(db);
    Merger merger(db, settings);
    const qint64 total = static_cast<qint64>(entries.size());
    qint64 done = 0;
    QString groupTerm;
    std::int32_t survivor = 0;
    int merged = 0;
    for (const DoubleEntry& e : entries) {
        if (step)
            step(++done, total);
        if (groupTerm.isEmpty() || !criterion.holds(e.term, groupTerm)) {
            groupTerm = e.term;
            survivor = e.id;
            continue;
        }
        merger.merge(survivor, e.id);
        ++merged;
    }
    t.commit();
    return merged;
}

} // namespace lexo::services

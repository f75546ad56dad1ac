#include "RulesFixture.h"

#include "CollectionTemplate.h"

using namespace lexo;

void RulesFixture::SetUp() {
    ASSERT_TRUE(dir_.isValid());
    path_ = dir_.filePath(QStringLiteral("rules.lxd"));
    db_ = testsupport::newCollection(path_);
    dbp_ = db_.get();
}

std::int32_t RulesFixture::addEntry(const QString& term, std::int32_t parent, const QString& remark) {
    db().execute(
        QStringLiteral("INSERT INTO Woerterbuch (Begriff, Ebene, ID_Woerterbuch1, SortBegriff, Bemerkung, "
                       "DateTimeStamp, Unterbegriff, InBearbeitung) VALUES (pB, pE, pP, pB, pR, pD, 0, 0)"),
        {{"pB", term},
         {"pE", parent == 0 ? 1 : 2},
         {"pP", parent == 0 ? QVariant() : QVariant(parent)},
         {"pR", remark.isNull() ? QVariant() : QVariant(remark)},
         {"pD", QStringLiteral("2026-12-01 10:00:00")}});
    const auto id = static_cast<std::int32_t>(db().lastInsertId());
    if (parent == 0)
        db().execute(
            QStringLiteral("UPDATE Woerterbuch SET ID_Woerterbuch1 = pId WHERE ID_Woerterbuch = pId"),
            {{"pId", id}});
    return id;
}

std::int32_t RulesFixture::addAttribute(const QString& name) {
    db().execute(QStringLiteral("INSERT INTO WKategorie (Kategorie) VALUES (pN)"), {{"pN", name}});
    return static_cast<std::int32_t>(db().lastInsertId());
}

std::int32_t RulesFixture::addSubject(const QString& name) {
    db().execute(QStringLiteral("INSERT INTO WSachgebiet (Sachgebiet) VALUES (pN)"), {{"pN", name}});
    return static_cast<std::int32_t>(db().lastInsertId());
}

namespace {
QVariant orNull(const std::optional<QString>& v) {
    return v ? QVariant(*v) : QVariant();
}
QVariant orNull(const std::optional<qint64>& v) {
    return v ? QVariant(*v) : QVariant();
}
} // namespace

std::int32_t RulesFixture::addRule(const QString& name, rules::SaveMode mode,
                                   const std::vector<rules::RuleVariant>& variants) {
    db().execute(QStringLiteral("INSERT INTO Regeln (RegelName, AnzahlVarianten, SichernZuUnterObjekt, "
                                "SichernZuBemerkung) VALUES (pN, pC, pS, pR)"),
                 {{"pN", name},
                  {"pC", int(variants.size())},
                  {"pS", mode == rules::SaveMode::SubEntries ? -1 : 0},
                  {"pR", mode == rules::SaveMode::Remark ? -1 : 0}});
    const auto rule = static_cast<std::int32_t>(db().lastInsertId());
    for (const rules::RuleVariant& v : variants)
        db().execute(
            QStringLiteral(
                "INSERT INTO RegelVarianten (RegelID, ErsetzenZeichenfolge, ErsetzenInnerhalbAnzahl, "
                "ErsetzenDurchZeichenfolge, VoranStellText, NachStellText, ErsetzenText, "
                "ErsetzenAnzahlZeichen, ErsetzeAnfang, ErsetzeMitte, ErsetzeEnde, VariantenPrioritaet) "
                "VALUES (pR, pS, pW, pD, pV, pZ, pT, pN, pA, pM, pE, pP)"),
            {{"pR", rule},
             {"pS", orNull(v.search)},
             {"pW", orNull(v.searchWithin)},
             {"pD", orNull(v.searchReplace)},
             {"pV", orNull(v.front)},
             {"pZ", orNull(v.back)},
             {"pT", orNull(v.positionText)},
             {"pN", orNull(v.positionCount)},
             {"pA", v.atStart ? -1 : 0},
             {"pM", v.inMiddle ? -1 : 0},
             {"pE", v.atEnd ? -1 : 0},
             {"pP", orNull(v.priority)}});
    return rule;
}

std::vector<std::int32_t> RulesFixture::variantIds(std::int32_t ruleId) {
    std::vector<std::int32_t> ids;
    jet::Recordset rs = db().openRecordset(
        QStringLiteral(
            "SELECT RegelVariantenID FROM RegelVarianten WHERE RegelID = pR ORDER BY RegelVariantenID"),
        jet::RecordsetType::Snapshot, {{"pR", ruleId}});
    for (; !rs.eof(); rs.moveNext())
        ids.push_back(rs.value(0).toInt());
    return ids;
}

void RulesFixture::giveAttribute(std::int32_t variantId, std::int32_t attributeId, const QVariant& value) {
    db().execute(
        QStringLiteral("INSERT INTO RelRegelVariantenWKat (RegelVariantenID, ID_WKategorie, KategorieWert) "
                       "VALUES (pV, pA, pW)"),
        {{"pV", variantId}, {"pA", attributeId}, {"pW", value}});
}

void RulesFixture::giveSubject(std::int32_t variantId, std::int32_t subjectId) {
    db().execute(
        QStringLiteral(
            "INSERT INTO RelRegelVariantenWSachgebiet (RegelVariantenID, ID_Sachgebiet) VALUES (pV, pS)"),
        {{"pV", variantId}, {"pS", subjectId}});
}

qint64 RulesFixture::count(const QString& jetSql, const jet::Params& params) {
    return db().scalar(jetSql, params).toLongLong();
}

QVariant RulesFixture::field(const QString& jetSql, const jet::Params& params) {
    return db().scalar(jetSql, params);
}

rules::RuleVariant frontBack(const QString& front, const QString& back, std::optional<qint64> priority) {
    rules::RuleVariant v;
    v.front = front;
    v.back = back;
    v.priority = priority;
    return v;
}

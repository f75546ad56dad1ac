#include "RuleStore.h"

#include "jet/Database.h"
#include "jet/QueryDef.h"

namespace lexo::rules {

namespace {

std::optional<QString> text(const jet::Recordset& rs, const char* field) {
    const QVariant v = rs.value(QLatin1String(field));
    return v.isNull() ? std::nullopt : std::optional<QString>(v.toString());
}

std::optional<qint64> number(const jet::Recordset& rs, const char* field) {
    const QVariant v = rs.value(QLatin1String(field));
    return v.isNull() ? std::nullopt : std::optional<qint64>(v.toLongLong());
}

bool flag(const jet::Recordset& rs, const char* field) {
    return rs.value(QLatin1String(field)).toInt() != 0;
}

QVariant orNull(const std::optional<qint64>& value) {
    return value ? QVariant(*value) : QVariant();
}

int yesNo(bool value) {
    return value ? -1 : 0;
}

// A link of a variant to an attribute or a subject area, made once: the lookup and the insert
// share one transaction and the parameters pVariant and pId.
LinkAdd addLinkOnce(jet::Database& db, const QString& lookup, const QString& insert, std::int32_t variantId,
                    std::int32_t id) {
    const jet::Params ids{{QStringLiteral("pVariant"), variantId}, {QStringLiteral("pId"), id}};
    jet::Transaction t(db);
    if (!db.scalar(lookup, ids).isNull())
        return LinkAdd::AlreadyThere;
    db.execute(insert, ids);
    t.commit();
    return LinkAdd::Added;
}

RuleVariant readVariant(const jet::Recordset& rs, std::int32_t ruleId) {
    RuleVariant v;
    v.id = rs.value(QStringLiteral("RegelVariantenID")).toInt();
    v.ruleId = ruleId;
    v.search = text(rs, "ErsetzenZeichenfolge");
    v.searchWithin = number(rs, "ErsetzenInnerhalbAnzahl");
    v.searchReplace = text(rs, "ErsetzenDurchZeichenfolge");
    v.front = text(rs, "VoranStellText");
    v.back = text(rs, "NachStellText");
    v.positionText = text(rs, "ErsetzenText");
    v.positionCount = number(rs, "ErsetzenAnzahlZeichen");
    v.atStart = flag(rs, "ErsetzeAnfang");
    v.inMiddle = flag(rs, "ErsetzeMitte");
    v.atEnd = flag(rs, "ErsetzeEnde");
    v.priority = number(rs, "VariantenPrioritaet");
    return v;
}

[[noreturn]] void noRow(const QString& what) {
    throw jet::JetError(jet::ErrorCode::NoCurrentRecord, what);
}

} // namespace

std::vector<RuleListItem> RuleStore::rules() const {
    std::vector<RuleListItem> out;
    jet::Recordset rs = db_.openRecordset(QStringLiteral("ViewRegeln1"), jet::RecordsetType::Snapshot);
    for (; !rs.eof(); rs.moveNext())
        out.push_back(
            {rs.value(QStringLiteral("RegelID")).toInt(), rs.value(QStringLiteral("RegelName")).toString()});
    return out;
}

RuleHeader RuleStore::rule(std::int32_t ruleId) const {
    jet::Recordset rs = db_.openRecordset(QStringLiteral("SELECT * FROM Regeln WHERE RegelID = pRule"),
                                          jet::RecordsetType::Snapshot, {{QStringLiteral("pRule"), ruleId}});
    if (rs.eof())
        noRow(QStringLiteral("The rule does not exist."));
    RuleHeader h;
    h.id = ruleId;
    h.name = rs.value(QStringLiteral("RegelName")).toString();
    h.variantCount = static_cast<std::int16_t>(rs.value(QStringLiteral("AnzahlVarianten")).toInt());
    h.toSubEntries = flag(rs, "SichernZuUnterObjekt");
    h.toRemark = flag(rs, "SichernZuBemerkung");
    return h;
}

bool RuleStore::nameTakenByRuleWithVariants(const QString& name) const {
    const QString wanted = name.trimmed();
    jet::Recordset rs = db_.openRecordset(QStringLiteral("ViewRegelEingabe1"), jet::RecordsetType::Snapshot);
    for (; !rs.eof(); rs.moveNext())
        if (rs.value(QStringLiteral("RegelName")).toString().trimmed().compare(wanted, Qt::CaseSensitive) ==
            0)
            return true;
    return false;
}

bool RuleStore::nameTaken(const QString& name) const {
    // The file's collation compares without regard to case.
    return !db_.scalar(QStringLiteral("SELECT RegelID FROM Regeln WHERE RegelName = pName"),
                       {{QStringLiteral("pName"), name}})
                .isNull();
}

std::int32_t RuleStore::createRule(const RuleHeader& header) {
    jet::Transaction t(db_);
    db_.execute(QStringLiteral("INSERT INTO Regeln (RegelName, AnzahlVarianten, SichernZuUnterObjekt, "
                               "SichernZuBemerkung) VALUES (pName, pCount, pSub, pRemark)"),
                {{QStringLiteral("pName"), header.name},
                 {QStringLiteral("pCount"), header.variantCount},
                 {QStringLiteral("pSub"), yesNo(header.toSubEntries)},
                 {QStringLiteral("pRemark"), yesNo(header.toRemark)}});
    const auto ruleId = static_cast<std::int32_t>(db_.lastInsertId());
    for (int i = 0; i < header.variantCount; ++i)
        db_.execute(
            QStringLiteral("INSERT INTO RegelVarianten (RegelID, ErsetzeAnfang, ErsetzeMitte, ErsetzeEnde) "
                           "VALUES (pRule, 0, 0, 0)"),
            {{QStringLiteral("pRule"), ruleId}});
    t.commit();
    return ruleId;
}

void RuleStore::updateRule(const RuleHeader& header) {
    db_.execute(
        QStringLiteral("UPDATE Regeln SET RegelName = pName, AnzahlVarianten = pCount, "
                       "SichernZuUnterObjekt = pSub, SichernZuBemerkung = pRemark WHERE RegelID = pRule"),
        {{QStringLiteral("pName"), header.name},
         {QStringLiteral("pCount"), header.variantCount},
         {QStringLiteral("pSub"), yesNo(header.toSubEntries)},
         {QStringLiteral("pRemark"), yesNo(header.toRemark)},
         {QStringLiteral("pRule"), header.id}});
}

void RuleStore::deleteRule(std::int32_t ruleId) {
    db_.execute(QStringLiteral("DELETE * FROM Regeln WHERE RegelID = pRule"),
                {{QStringLiteral("pRule"), ruleId}});
}

std::vector<std::int32_t> RuleStore::variantIds(std::int32_t ruleId) const {
    std::vector<std::int32_t> ids;
    jet::Recordset rs = db_.openRecordset(
        QStringLiteral(
            "SELECT RegelVariantenID FROM RegelVarianten WHERE RegelID = pRule ORDER BY RegelVariantenID"),
        jet::RecordsetType::Snapshot, {{QStringLiteral("pRule"), ruleId}});
    for (; !rs.eof(); rs.moveNext())
        ids.push_back(rs.value(0).toInt());
    return ids;
}

std::vector<RuleVariant> RuleStore::variantsByPriority(std::int32_t ruleId) const {
    jet::QueryDef q = db_.queryDef(QStringLiteral("ViewRegelEingabeParamOrderByPrioritaet1"));
    q.setParameter(QStringLiteral("lRegelID"), ruleId);
    jet::Recordset rs = q.openRecordset(jet::RecordsetType::Snapshot);
    std::vector<RuleVariant> out;
    for (; !rs.eof(); rs.moveNext())
        out.push_back(readVariant(rs, ruleId));
    return out;
}

RuleVariant RuleStore::variant(std::int32_t ruleId, std::int32_t variantId) const {
    jet::Recordset rs = db_.openRecordset(
        QStringLiteral("SELECT * FROM RegelVarianten WHERE RegelID = pRule AND RegelVariantenID = pVariant"),
        jet::RecordsetType::Snapshot,
        {{QStringLiteral("pRule"), ruleId}, {QStringLiteral("pVariant"), variantId}});
    if (rs.eof())
        noRow(QStringLiteral("The variant does not exist."));
    return readVariant(rs, ruleId);
}

void RuleStore::saveVariant(std::int32_t ruleId, std::int32_t variantId, const VariantWrite& w) {
    QString sql = QStringLiteral(
        "UPDATE RegelVarianten SET ErsetzenZeichenfolge = pSearch, ErsetzenInnerhalbAnzahl = pWithin, "
        "ErsetzenDurchZeichenfolge = pReplace, VoranStellText = pFront, ErsetzenText = pPosText, "
        "ErsetzeAnfang = pStart, ErsetzeMitte = pMiddle, ErsetzeEnde = pEnd, NachStellText = pBack");
    jet::Params p{{QStringLiteral("pSearch"), w.search},
                  {QStringLiteral("pWithin"), orNull(w.searchWithin)},
                  {QStringLiteral("pReplace"), w.searchReplace},
                  {QStringLiteral("pFront"), w.front},
                  {QStringLiteral("pPosText"), w.positionText},
                  {QStringLiteral("pStart"), yesNo(w.atStart)},
                  {QStringLiteral("pMiddle"), yesNo(w.inMiddle)},
                  {QStringLiteral("pEnd"), yesNo(w.atEnd)},
                  {QStringLiteral("pBack"), w.back},
                  {QStringLiteral("pRule"), ruleId},
                  {QStringLiteral("pVariant"), variantId}};
    if (w.positionCountOrKeep) {
        sql += QStringLiteral(", ErsetzenAnzahlZeichen = pCount");
        p.set(QStringLiteral("pCount"), *w.positionCountOrKeep);
    }
    if (w.priorityOrKeep) {
        sql += QStringLiteral(", VariantenPrioritaet = pPriority");
        p.set(QStringLiteral("pPriority"), *w.priorityOrKeep);
    }
    sql += QStringLiteral(" WHERE RegelID = pRule AND RegelVariantenID = pVariant");
    if (db_.execute(sql, p) == 0)
        noRow(QStringLiteral("The variant does not exist."));
}

std::vector<VariantAttribute> RuleStore::attributes(std::int32_t variantId) const {
    jet::QueryDef q = db_.queryDef(QStringLiteral("RegelVariantenEigenschaftWertParam"));
    q.setParameter(QStringLiteral("lRegelVariantenID"), variantId);
    jet::Recordset rs = q.openRecordset(jet::RecordsetType::Snapshot);
    std::vector<VariantAttribute> out;
    for (; !rs.eof(); rs.moveNext())
        out.push_back({rs.value(QStringLiteral("ID_WKategorie")).toInt(),
                       rs.value(QStringLiteral("Kategorie")).toString(), text(rs, "KategorieWert")});
    return out;
}

std::vector<VariantSubject> RuleStore::subjects(std::int32_t variantId) const {
    jet::QueryDef q = db_.queryDef(QStringLiteral("RegelVariantenSachgebietParam"));
    q.setParameter(QStringLiteral("lRegelVariantenID"), variantId);
    jet::Recordset rs = q.openRecordset(jet::RecordsetType::Snapshot);
    std::vector<VariantSubject> out;
    for (; !rs.eof(); rs.moveNext())
        out.push_back({rs.value(QStringLiteral("WSachgebiet.ID_Sachgebiet")).toInt(),
                       rs.value(QStringLiteral("Sachgebiet")).toString()});
    return out;
}

LinkAdd RuleStore::addAttribute(std::int32_t variantId, std::int32_t attributeId) {
    return addLinkOnce(
        db_,
        QStringLiteral("SELECT ID_WKategorie FROM RelRegelVariantenWKat "
                       "WHERE RegelVariantenID = pVariant AND ID_WKategorie = pId"),
        QStringLiteral(
            "INSERT INTO RelRegelVariantenWKat (RegelVariantenID, ID_WKategorie) VALUES (pVariant, pId)"),
        variantId, attributeId);
}

void RuleStore::removeAttribute(std::int32_t variantId, std::int32_t attributeId) {
    db_.execute(
        QStringLiteral(
            "DELETE * FROM RelRegelVariantenWKat WHERE RegelVariantenID = pVariant AND ID_WKategorie = pId"),
        {{QStringLiteral("pVariant"), variantId}, {QStringLiteral("pId"), attributeId}});
}

void RuleStore::setAttributeValue(std::int32_t variantId, std::int32_t attributeId, const QString& value) {
    db_.execute(QStringLiteral("UPDATE RelRegelVariantenWKat SET KategorieWert = pValue "
                               "WHERE RegelVariantenID = pVariant AND ID_WKategorie = pId"),
                {{QStringLiteral("pValue"), value.isEmpty() ? QVariant() : QVariant(value)},
                 {QStringLiteral("pVariant"), variantId},
                 {QStringLiteral("pId"), attributeId}});
}

LinkAdd RuleStore::addSubject(std::int32_t variantId, std::int32_t subjectId) {
    return addLinkOnce(
        db_,
        QStringLiteral("SELECT ID_Sachgebiet FROM RelRegelVariantenWSachgebiet "
                       "WHERE RegelVariantenID = pVariant AND ID_Sachgebiet = pId"),
        QStringLiteral("INSERT INTO RelRegelVariantenWSachgebiet (RegelVariantenID, ID_Sachgebiet) "
                       "VALUES (pVariant, pId)"),
        variantId, subjectId);
}

void RuleStore::removeSubject(std::int32_t variantId, std::int32_t subjectId) {
    db_.execute(QStringLiteral("DELETE * FROM RelRegelVariantenWSachgebiet WHERE RegelVariantenID = pVariant "
                               "AND ID_Sachgebiet = pId"),
                {{QStringLiteral("pVariant"), variantId}, {QStringLiteral("pId"), subjectId}});
}

} // namespace lexo::rules

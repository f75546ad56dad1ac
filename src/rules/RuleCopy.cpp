#include "RuleCopy.h"

#include "RuleStore.h"

#include "jet/Database.h"

namespace lexo::rules {

namespace {

QVariant orNull(const std::optional<QString>& v) {
    return v ? QVariant(*v) : QVariant();
}

QVariant orNull(const std::optional<qint64>& v) {
    return v ? QVariant(*v) : QVariant();
}

std::int32_t insertVariant(jet::Database& db, std::int32_t ruleId, const RuleVariant& v) {
    db.execute(
        QStringLiteral(
            "INSERT INTO RegelVarianten (RegelID, ErsetzenZeichenfolge, ErsetzenInnerhalbAnzahl, "
            "ErsetzenDurchZeichenfolge, VoranStellText, NachStellText, ErsetzenText, ErsetzenAnzahlZeichen, "
            "ErsetzeAnfang, ErsetzeMitte, ErsetzeEnde, VariantenPrioritaet) VALUES (pRule, pSearch, pWithin, "
            "pReplace, pFront, pBack, pPosText, pCount, pStart, pMiddle, pEnd, pPriority)"),
        {{QStringLiteral("pRule"), ruleId},
         {QStringLiteral("pSearch"), orNull(v.search)},
         {QStringLiteral("pWithin"), orNull(v.searchWithin)},
         {QStringLiteral("pReplace"), orNull(v.searchReplace)},
         {QStringLiteral("pFront"), orNull(v.front)},
         {QStringLiteral("pBack"), orNull(v.back)},
         {QStringLiteral("pPosText"), orNull(v.positionText)},
         {QStringLiteral("pCount"), orNull(v.positionCount)},
         {QStringLiteral("pStart"), v.atStart ? -1 : 0},
         {QStringLiteral("pMiddle"), v.inMiddle ? -1 : 0},
         {QStringLiteral("pEnd"), v.atEnd ? -1 : 0},
         {QStringLiteral("pPriority"), orNull(v.priority)}});
    return static_cast<std::int32_t>(db.lastInsertId());
}

void copyAssignments(jet::Database& db, const RuleStore& store, std::int32_t from, std::int32_t to) {
    for (const VariantAttribute& a : store.attributes(from))
        db.execute(QStringLiteral(
                       "INSERT INTO RelRegelVariantenWKat (RegelVariantenID, ID_WKategorie, KategorieWert) "
                       "VALUES (pVariant, pId, pValue)"),
                   {{QStringLiteral("pVariant"), to},
                    {QStringLiteral("pId"), a.attributeId},
                    {QStringLiteral("pValue"), orNull(a.value)}});
    for (const VariantSubject& s : store.subjects(from))
        db.execute(
            QStringLiteral("INSERT INTO RelRegelVariantenWSachgebiet (RegelVariantenID, ID_Sachgebiet) "
                           "VALUES (pVariant, pId)"),
            {{QStringLiteral("pVariant"), to}, {QStringLiteral("pId"), s.subjectId}});
}

} // namespace

RuleCopyOutcome copyRule(jet::Database& db, std::int32_t sourceRuleId, const QString& newName) {
    RuleStore store(db);
    if (store.nameTaken(newName))
        return {RuleCopyOutcome::Result::NameTaken, 0};
    RuleHeader header = store.rule(sourceRuleId);
    jet::Transaction t(db);
    db.execute(
        QStringLiteral(
            "INSERT INTO Regeln (RegelName, AnzahlVarianten, SichernZuUnterObjekt, SichernZuBemerkung) "
            "VALUES (pName, pCount, pSub, pRemark)"),
        {{QStringLiteral("pName"), newName},
         {QStringLiteral("pCount"), header.variantCount},
         {QStringLiteral("pSub"), header.toSubEntries ? -1 : 0},
         {QStringLiteral("pRemark"), header.toRemark ? -1 : 0}});
    const auto newId = static_cast<std::int32_t>(db.lastInsertId());
    for (std::int32_t sourceVariant : store.variantIds(sourceRuleId)) {
        const std::int32_t copy = insertVariant(db, newId, store.variant(sourceRuleId, sourceVariant));
        copyAssignments(db, store, sourceVariant, copy);
    }
    t.commit();
    return {RuleCopyOutcome::Result::Copied, newId};
}

} // namespace lexo::rules

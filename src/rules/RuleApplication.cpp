#include "RuleApplication.h"

#include "Derivation.h"
#include "RuleStore.h"

#include "database/flat/FlatRowRefresh.h"
#include "database/rows/EntrySortKey.h"

#include "jet/Database.h"
#include "jet/JetDate.h"

namespace lexo::rules {

namespace {

constexpr int kRemarkLimit = 70;
const QString kCrLf = QStringLiteral("\r\n");

struct DerivedVariant {
    RuleVariant variant;
    QString form;
};

void appendBracketed(QString& m, const std::vector<VariantAttribute>& attributes) {
    for (std::size_t i = 0; i < attributes.size(); ++i) {
        if (i == 0)
            m += QStringLiteral(" (");
        const VariantAttribute& attribute = attributes[i];
        m += attribute.name;
        if (attribute.value)
            m += QStringLiteral(": ") + *attribute.value;
        m += i + 1 == attributes.size() ? QStringLiteral(")") : QStringLiteral(", ");
    }
}

void appendBracketed(QString& m, const std::vector<VariantSubject>& subjects) {
    for (std::size_t j = 0; j < subjects.size(); ++j) {
        if (j == 0)
            m += QStringLiteral(" (");
        m += subjects[j].name;
        m += j + 1 == subjects.size() ? QStringLiteral(")") : QStringLiteral(", ");
    }
}

struct EntryRow {
    std::int32_t id = 0;
    std::int32_t parentId = 0;
    QString remark;
};

EntryRow readEntry(jet::Database& db, std::int32_t id) {
    jet::Recordset rs = db.openRecordset(QStringLiteral("BegriffParam"), jet::RecordsetType::Snapshot,
                                         {{QStringLiteral("lWortID"), id}});
    if (rs.eof())
        throw jet::JetError(jet::ErrorCode::NoCurrentRecord, QStringLiteral("The entry does not exist."));
    return {id, rs.value(QStringLiteral("ID_Woerterbuch1")).toInt(),
            rs.value(QStringLiteral("Bemerkung")).toString()};
}

std::int32_t insertSubEntry(jet::Database& db, const RuleApplicationRequest& r, const DerivedVariant& d) {
    const QString prefix = database::termPrefix(d.form, r.ignoreAtSort);
    const QString boxPrefix = database::termPrefix(r.termBoxText, r.ignoreAtSort);
    const QString key = r.termBoxText.mid(boxPrefix.size()) + QLatin1Char('1') + d.form.mid(prefix.size());
    const QString stamp = jet::toIsoDateTime(r.now);
    db.execute(
        QStringLiteral(
            "INSERT INTO Woerterbuch (ID_Woerterbuch1, Ebene, Unterbegriff, Prioritaet, DateTimeStamp, "
            "DateTimeStampLastChange, DatabaseName, PraefixBegriff, SortBegriff, Begriff, MetaSuche) "
            "VALUES (pParent, 2, 0, pPriority, pStamp, pChanged, pPath, pPrefix, pKey, pTerm, pMeta)"),
        {{QStringLiteral("pParent"), r.entryId},
         {QStringLiteral("pPriority"), d.variant.priority ? QVariant(*d.variant.priority) : QVariant()},
         {QStringLiteral("pStamp"), stamp},
         {QStringLiteral("pChanged"), stamp},
         {QStringLiteral("pPath"), r.databasePath.toUpper()},
         {QStringLiteral("pPrefix"), prefix},
         {QStringLiteral("pKey"), key},
         {QStringLiteral("pTerm"), d.form},
         {QStringLiteral("pMeta"), QStringLiteral("////") + d.form}});
    return static_cast<std::int32_t>(db.lastInsertId());
}

void assignFromVariant(jet::Database& db, const RuleStore& store, std::int32_t entryId,
                       std::int32_t variantId) {
    for (const VariantAttribute& a : store.attributes(variantId))
        db.execute(QStringLiteral("INSERT INTO relWoertWKat (ID_Woerterbuch, ID_WKategorie, KategorieWert) "
                                  "VALUES (pEntry, pId, pValue)"),
                   {{QStringLiteral("pEntry"), entryId},
                    {QStringLiteral("pId"), a.attributeId},
                    {QStringLiteral("pValue"), a.value ? QVariant(*a.value) : QVariant()}});
    for (const VariantSubject& s : store.subjects(variantId))
        db.execute(
            QStringLiteral(
                "INSERT INTO relWoertSachgebiet (ID_Woerterbuch, ID_WSachgebiet) VALUES (pEntry, pId)"),
            {{QStringLiteral("pEntry"), entryId}, {QStringLiteral("pId"), s.subjectId}});
}

void refreshFlatRow(jet::Database& db, std::int32_t entryId) {
    std::optional<jet::JetError> failure;
    database::UpdateWoerterbuchFlatRow(db, entryId, [&](const jet::JetError& e) { failure = e; });
    if (failure)
        throw *failure;
}

std::vector<std::int32_t> makeSubEntries(jet::Database& db, const RuleApplicationRequest& r,
                                         const std::vector<DerivedVariant>& derived) {
    db.execute(QStringLiteral("UPDATE Woerterbuch SET Unterbegriff = -1 WHERE ID_Woerterbuch = pEntry"),
               {{QStringLiteral("pEntry"), r.entryId}});
    RuleStore store(db);
    std::vector<std::int32_t> ids;
    for (const DerivedVariant& d : derived) {
        const std::int32_t id = insertSubEntry(db, r, d);
        assignFromVariant(db, store, id, d.variant.id);
        refreshFlatRow(db, id);
        ids.push_back(id);
    }
    return ids;
}

QString remarkOf(const RuleStore& store, const QString& oldRemark,
                 const std::vector<DerivedVariant>& derived) {
    std::vector<RemarkItem> items;
    items.reserve(derived.size());
    for (const DerivedVariant& d : derived)
        items.push_back({d.form, store.attributes(d.variant.id), store.subjects(d.variant.id)});
    return appendToRemark(oldRemark, items);
}

} // namespace

QString appendToRemark(const QString& oldRemark, const std::vector<RemarkItem>& items) {
    QString m = oldRemark.isEmpty() ? QString() : oldRemark + kCrLf;
    const qsizetype base = m.size();
    qsizetype limit = kRemarkLimit;
    for (std::size_t k = 1; k <= items.size(); ++k) {
        const RemarkItem& item = items[k - 1];
        m += item.form + QLatin1Char(' ');
        appendBracketed(m, item.attributes);
        appendBracketed(m, item.subjects);
        if (k < items.size())
            m += QStringLiteral("; ");
        if (m.size() > base + limit) {
            m += kCrLf;
            limit = kRemarkLimit * qsizetype(k);
        }
    }
    return m;
}

RuleApplicationOutcome applyRule(jet::Database& db, const RuleApplicationRequest& r) {
    RuleStore store(db);
    const std::vector<RuleVariant> variants = store.variantsByPriority(r.ruleId);
    if (variants.empty())
        throw jet::JetError(jet::ErrorCode::NoCurrentRecord, QStringLiteral("The rule has no variants."));
    const RuleHeader header = store.rule(r.ruleId);
    const EntryRow entry = readEntry(db, r.entryId);
    RuleApplicationOutcome out;
    if (header.toSubEntries && entry.parentId != entry.id) {
        out.result = RuleApplicationOutcome::Result::RefusedForSubEntry;
        return out;
    }
    std::vector<DerivedVariant> derived;
    derived.reserve(variants.size());
    for (const RuleVariant& v : variants)
        derived.push_back({v, deriveForm(r.baseTerm, v)});

    jet::Transaction t(db);
    if (header.toSubEntries) {
        out.newEntryIds = makeSubEntries(db, r, derived);
        out.madeSubEntries = true;
    }
    if (header.toRemark) {
        const QString remark = remarkOf(store, entry.remark, derived);
        db.execute(QStringLiteral("UPDATE Woerterbuch SET Bemerkung = pRemark WHERE ID_Woerterbuch = pEntry"),
                   {{QStringLiteral("pRemark"), remark}, {QStringLiteral("pEntry"), r.entryId}});
        out.remark = remark;
    }
    t.commit();
    return out;
}

} // namespace lexo::rules

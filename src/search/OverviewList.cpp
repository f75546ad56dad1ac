#include "OverviewList.h"

#include "jet/Database.h"

namespace lexo::search {

namespace {

const QString kPageParameters = QStringLiteral("PARAMETERS pKey Text, pId Long; ");
const QString kMemberParameters = QStringLiteral("PARAMETERS pGroup Long, pKey Text, pId Long; ");
// After the last row of the page before: the index on the sort key finds the start.
const QString kAfterKey =
    QStringLiteral(" w.SortBegriff >= pKey AND (w.SortBegriff > pKey OR w.ID_Woerterbuch > pId) ");
const QString kEntryOrder = QStringLiteral(" ORDER BY w.SortBegriff, w.ID_Woerterbuch");

// Each attribute or subject area with the number of entries it is assigned to; the count walks
// the assignment table's index on the group's id.
QString groupListSql(OverviewMode mode) {
    if (mode == OverviewMode::Attributes)
        return QStringLiteral(
            "SELECT k.ID_WKategorie AS ID, k.Kategorie AS Caption, (SELECT Count(*) FROM relWoertWKat AS r "
            "WHERE r.ID_WKategorie = k.ID_WKategorie) AS Members FROM WKategorie AS k ORDER BY k.Kategorie");
    return QStringLiteral(
        "SELECT s.ID_Sachgebiet AS ID, s.Sachgebiet AS Caption, (SELECT Count(*) FROM relWoertSachgebiet AS "
        "r "
        "WHERE r.ID_WSachgebiet = s.ID_Sachgebiet) AS Members FROM WSachgebiet AS s ORDER BY s.Sachgebiet");
}

QString crossReferenceEntriesSql() {
    return kPageParameters +
           QStringLiteral(
               "SELECT w.ID_Woerterbuch AS ID, w.Begriff AS Caption, w.SortBegriff, w.DatabaseName "
               "FROM Woerterbuch AS w WHERE") +
           kAfterKey +
           QStringLiteral("AND EXISTS (SELECT q.ID_Querverweis FROM Querverweis AS q "
                          "WHERE q.ID_Woerterbuch = w.ID_Woerterbuch)") +
           kEntryOrder;
}

QString assignedEntriesSql(OverviewMode mode) {
    const QString join =
        mode == OverviewMode::Attributes
            ? QStringLiteral("INNER JOIN relWoertWKat AS r ON r.ID_Woerterbuch = w.ID_Woerterbuch "
                             "WHERE r.ID_WKategorie = pGroup AND")
            : QStringLiteral("INNER JOIN relWoertSachgebiet AS r ON r.ID_Woerterbuch = "
                             "w.ID_Woerterbuch WHERE r.ID_WSachgebiet = pGroup AND");
    const QString detail =
        mode == OverviewMode::Attributes ? QStringLiteral("r.KategorieWert") : QStringLiteral("''");
    return kMemberParameters + QStringLiteral("SELECT w.ID_Woerterbuch AS ID, w.Begriff AS Caption, ") +
           detail + QStringLiteral(" AS Detail, w.SortBegriff, w.DatabaseName FROM Woerterbuch AS w ") +
           join + kAfterKey + kEntryOrder;
}

QString crossReferencesSql() {
    return QStringLiteral("PARAMETERS pGroup Long; SELECT q.ID_WoerterbuchQV AS ID, q.Querverweis AS Caption "
                          "FROM Querverweis AS q WHERE q.ID_Woerterbuch = pGroup ORDER BY q.Querverweis");
}

// Reads up to limit entry rows; one row more tells whether a further page exists.
NodePage readEntryPage(jet::Database& db, const QString& sql, const jet::Params& params, int collection,
                       int limit) {
    NodePage page;
    jet::Recordset rs = db.openRecordset(sql, jet::RecordsetType::ForwardOnly, params);
    const bool withDetail = rs.hasField(QStringLiteral("Detail"));
    PageKey last;
    for (; !rs.eof(); rs.moveNext()) {
        if (static_cast<int>(page.nodes.size()) >= limit) {
            page.next = last;
            break;
        }
        OverviewNode node;
        node.id = rs.value(QStringLiteral("ID")).toInt();
        node.caption = rs.value(QStringLiteral("Caption")).toString();
        if (withDetail)
            node.detail = rs.value(QStringLiteral("Detail")).toString();
        node.databaseName = rs.value(QStringLiteral("DatabaseName")).toString();
        node.collection = collection;
        node.isEntry = true;
        last = PageKey{rs.value(QStringLiteral("SortBegriff")).toString(), node.id};
        page.nodes.push_back(std::move(node));
    }
    return page;
}

jet::Params pageParams(const PageKey& after) {
    return jet::Params{{QStringLiteral("pKey"), after.sortKey}, {QStringLiteral("pId"), after.id}};
}

} // namespace

OverviewList::OverviewList(std::vector<OpenCollection> collections, OverviewMode mode)
    : collections_(std::move(collections)), mode_(mode) {}

NodePage OverviewList::groups(int collection, const PageKey& after, int limit) const {
    jet::Database& db = *collections_.at(static_cast<std::size_t>(collection)).db;
    if (mode_ == OverviewMode::CrossReferences)
        return readEntryPage(db, crossReferenceEntriesSql(), pageParams(after), collection, limit);
    NodePage page;
    jet::Recordset rs = db.openRecordset(groupListSql(mode_), jet::RecordsetType::ForwardOnly);
    for (; !rs.eof(); rs.moveNext())
        page.nodes.push_back({rs.value(QStringLiteral("ID")).toInt(),
                              rs.value(QStringLiteral("Caption")).toString(), QString(), QString(),
                              collection, false, rs.value(QStringLiteral("Members")).toInt()});
    return page;
}

NodePage OverviewList::members(const OverviewNode& group, const PageKey& after, int limit) const {
    jet::Database& db = *collections_.at(static_cast<std::size_t>(group.collection)).db;
    if (mode_ != OverviewMode::CrossReferences) {
        jet::Params params = pageParams(after);
        params.set(QStringLiteral("pGroup"), group.id);
        return readEntryPage(db, assignedEntriesSql(mode_), params, group.collection, limit);
    }
    // An entry has few cross-references: they come whole. Their target lies in the same file.
    NodePage page;
    jet::Recordset rs = db.openRecordset(crossReferencesSql(), jet::RecordsetType::ForwardOnly,
                                         jet::Params{{QStringLiteral("pGroup"), group.id}});
    for (; !rs.eof(); rs.moveNext()) {
        OverviewNode node;
        const QVariant target = rs.value(QStringLiteral("ID"));
        node.id = target.toInt();
        node.isEntry = !target.isNull() && node.id != 0;
        node.caption = rs.value(QStringLiteral("Caption")).toString();
        node.databaseName = group.databaseName;
        node.collection = group.collection;
        page.nodes.push_back(std::move(node));
    }
    return page;
}

} // namespace lexo::search

#include "DerivedRowSteps.h"

#include "jet/Database.h"

namespace lexo::views {

void stripLeadingArticle(jet::Database& db, qint64 entryId) {
    const jet::Params id{{QStringLiteral("pId"), entryId}};
    const QVariant key = db.scalar(
        QStringLiteral("SELECT SortBegriff FROM Woerterbuch WHERE Ebene = 1 AND ID_Woerterbuch = pId"), id);
    if (key.isNull())
        return;
    const QString original = key.toString();
    QString result = original;
    jet::Recordset articles = db.openRecordset(QStringLiteral("select distinct artikel from WArtikel;"),
                                               jet::RecordsetType::ForwardOnly);
    for (; !articles.eof(); articles.moveNext()) {
        const QString article = articles.value(0).toString();
        if (!article.isEmpty() && original.startsWith(article + QLatin1Char(' ')))
            result = original.mid(article.size() + 1).trimmed();
    }
    if (result == original)
        return;
    db.execute(QStringLiteral("UPDATE Woerterbuch SET SortBegriff = pKey WHERE ID_Woerterbuch = pId"),
               jet::Params{{QStringLiteral("pKey"), result.isEmpty() ? QVariant() : QVariant(result)},
                           {QStringLiteral("pId"), entryId}});
}

DerivedRowSteps defaultDerivedRowSteps() {
    DerivedRowSteps steps;
    steps.updateEntryFlatRow = [](jet::Database&, qint64) {};
    steps.updateMeaningFlatRow = [](jet::Database&, qint64) {};
    steps.updateSortBegriff = stripLeadingArticle;
    return steps;
}

} // namespace lexo::views

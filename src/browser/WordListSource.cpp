#include "WordListSource.h"

#include "filter/QueryRewriter.h"
#include "filter/SqlTemp.h"
#include "jet/Database.h"

namespace lexo::browser {

WordList openWordList(jet::Database& db, WordListOrder order, const filter::FilterContext& context) {
    const QString name = order == WordListOrder::ByDate ? QStringLiteral("AllWordsOrderByDateTimeStamp")
                                                        : QStringLiteral("AllWordsOrderByBegriff");
    filter::FilterContext forBrowser = context;
    forBrowser.caller = filter::CallerWindow::Woerter;
    const filter::RewrittenQuery rewritten = filter::rewriteQuery(db.queryDefText(name), forBrowser);
    WordList list;
    list.rows = filter::openThroughSqlTemp(db, rewritten.statement, jet::RecordsetType::Dynaset);
    list.statement = rewritten.statement;
    // Counted apart, so the rows themselves are read only as far as the pages go.
    list.count =
        db.scalar(QStringLiteral("SELECT Count(*) FROM (") + rewritten.mainSelect + QStringLiteral(") AS W"))
            .toLongLong();
    for (const QString& path : forBrowser.furtherCollections)
        list.count += db.scalar(QStringLiteral("SELECT Count(*) FROM (") +
                                filter::rewriteSelectForFile(db.queryDefText(name), forBrowser, path) +
                                QStringLiteral(") AS W"))
                          .toLongLong();
    return list;
}

jet::Recordset reopenWordList(jet::Database& db, const QString& statement) {
    return filter::openThroughSqlTemp(db, statement, jet::RecordsetType::Dynaset);
}

QString countText(qint64 count, const QString& label) {
    return QLatin1Char(' ') + QString::number(count) + QLatin1Char(' ') + label;
}

} // namespace lexo::browser

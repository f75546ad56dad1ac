#include "WordListSource.h"

#include "filter/QueryRewriter.h"
#include "filter/SqlTemp.h"
#include "jet/Database.h"

namespace lexo::browser {

jet::Recordset openWordList(jet::Database& db, WordListOrder order, const filter::FilterContext& context) {
    const QString name = order == WordListOrder::ByDate ? QStringLiteral("AllWordsOrderByDateTimeStamp")
                                                         : QStringLiteral("AllWordsOrderByBegriff");
    filter::FilterContext forBrowser = context;
    forBrowser.caller = filter::CallerWindow::Woerter;
    const filter::RewrittenQuery rewritten = filter::rewriteQuery(db.queryDefText(name), forBrowser);
    jet::Recordset rs = filter::openThroughSqlTemp(db, rewritten.statement, jet::RecordsetType::Dynaset);
    if (!rs.eof())
        rs.moveLast();
    return rs;
}

QString countText(qint64 count, const QString& label) {
    return QLatin1Char(' ') + QString::number(count) + QLatin1Char(' ') + label;
}

} // namespace lexo::browser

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

namespace {

const QString kTermOrderQuery = QStringLiteral(
    "SELECT woerterbuch.*, woerterbuch.ID_Woerterbuch From woerterbuch ORDER BY woerterbuch.SortBegriff;");
const QString kPositionParameters = QStringLiteral("PARAMETERS pKey Text, pId Long; ");

// The rows from a position on (or after it), written so that the key's own bound starts the
// index range; a Null key sorts before every other.
QString fromPosition(const ListPosition& p, bool including) {
    const QString id = including ? QStringLiteral("woerterbuch.ID_Woerterbuch >= pId")
                                 : QStringLiteral("woerterbuch.ID_Woerterbuch > pId");
    if (p.nullKey)
        return QStringLiteral("(woerterbuch.SortBegriff is null and ") + id +
               QStringLiteral(") or woerterbuch.SortBegriff is not null");
    return QStringLiteral("woerterbuch.SortBegriff >= pKey and (woerterbuch.SortBegriff > pKey or ") + id +
           QLatin1Char(')');
}

jet::Params positionParams(const ListPosition& p) {
    return {{QStringLiteral("pKey"), p.nullKey ? QVariant() : QVariant(p.key)},
            {QStringLiteral("pId"), p.id}};
}

bool chosenLetter(const filter::FilterContext& context) {
    if (context.letters.allLetters && context.filter.reportLetter.isEmpty())
        return false;
    if (!context.letters.letter.trimmed().isEmpty())
        return true;
    for (const QString& e : context.letters.equivalents)
        if (!e.trimmed().isEmpty())
            return true;
    return false;
}

} // namespace

std::optional<KeyedWordList> KeyedWordList::of(jet::Database& db, WordListOrder order,
                                               const filter::FilterContext& context) {
    if (order != WordListOrder::ByTerm || !context.furtherCollections.isEmpty())
        return std::nullopt;
    const QString text = db.queryDefText(QStringLiteral("AllWordsOrderByBegriff")).trimmed();
    if (text.compare(kTermOrderQuery, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    QString query = text;
    query.insert(query.size() - 1, QStringLiteral(", woerterbuch.ID_Woerterbuch"));
    filter::FilterContext forBrowser = context;
    forBrowser.caller = filter::CallerWindow::Woerter;
    return KeyedWordList(db, query, forBrowser);
}

KeyedWordList::KeyedWordList(jet::Database& db, QString listQuery, filter::FilterContext context)
    : db_(&db), listQuery_(std::move(listQuery)), context_(std::move(context)) {
    statement_ = filter::rewriteQuery(listQuery_, context_).statement;
}

QString KeyedWordList::rewritten(const QString& rowCondition) const {
    filter::FilterContext c = context_;
    c.rowCondition = rowCondition;
    return filter::rewriteQuery(kPositionParameters + listQuery_, c).statement;
}

qint64 KeyedWordList::countOf(filter::LetterGroupPart part) const {
    filter::FilterContext c = context_;
    c.letterGroupPart = part;
    const QString select = filter::rewriteQuery(listQuery_, c).mainSelect;
    return db_->scalar(QStringLiteral("SELECT Count(*) FROM (") + select + QStringLiteral(") AS W"))
        .toLongLong();
}

qint64 KeyedWordList::count() const {
    using Group = filter::LetterGroupPart;
    // As one OR, SQLite collects the row ids of both sides before it counts.
    if (chosenLetter(context_))
        return countOf(Group::Letters) + countOf(Group::SubEntries) - countOf(Group::LettersAndSubEntries);
    return countOf(Group::Whole);
}

jet::Recordset KeyedWordList::rowsFrom(const QString& rowCondition,
                                       const std::optional<ListPosition>& position, bool including) const {
    QString condition = rowCondition;
    if (position) {
        const QString from = QLatin1Char('(') + fromPosition(*position, including) + QLatin1Char(')');
        condition = condition.isEmpty() ? from : condition + QLatin1String(" and ") + from;
    }
    return db_->openRecordset(rewritten(condition), jet::RecordsetType::ForwardOnly,
                              positionParams(position.value_or(ListPosition{})));
}

std::optional<ListPosition> KeyedWordList::positionOf(std::int32_t id) const {
    jet::Recordset rs = db_->openRecordset(rewritten(QStringLiteral("woerterbuch.ID_Woerterbuch = pId")),
                                           jet::RecordsetType::ForwardOnly, positionParams({QString(), id}));
    if (rs.eof())
        return std::nullopt;
    const QVariant key = rs.value(QStringLiteral("SORTBEGRIFF"));
    return ListPosition{key.toString(), id, key.isNull()};
}

void KeyedWordList::readMainEntries(const std::optional<ListPosition>& from,
                                    const std::function<bool(const jet::Recordset&)>& take) const {
    for (jet::Recordset rs = rowsFrom(QStringLiteral("woerterbuch.ebene = 1"), from, true); !rs.eof();
         rs.moveNext())
        if (!take(rs))
            return;
}

std::optional<std::int32_t> KeyedWordList::rowAfter(const std::optional<ListPosition>& position) const {
    jet::Recordset rs = rowsFrom(QString(), position, false);
    if (rs.eof())
        return std::nullopt;
    return static_cast<std::int32_t>(rs.value(QStringLiteral("woerterbuch.id_woerterbuch")).toLongLong());
}

QString countText(qint64 count, const QString& label) {
    return QLatin1Char(' ') + QString::number(count) + QLatin1Char(' ') + label;
}

} // namespace lexo::browser

#include "SortKeyRanges.h"

#include "jet/Database.h"
#include "shell/EscapeSQLText.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace lexo::database {

namespace {

const QString kExportView = QStringLiteral("ExportView1");

QString withoutSemicolon(QString sql) {
    sql = sql.trimmed();
    while (sql.endsWith(QLatin1Char(';')))
        sql.chop(1);
    return sql;
}

QString withoutOrderBy(const QString& sql) {
    static const QRegularExpression orderBy(QStringLiteral("\\bORDER\\s+BY\\b(?!.*\\bORDER\\s+BY\\b)"),
                                            QRegularExpression::CaseInsensitiveOption |
                                                QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = orderBy.match(sql);
    return m.hasMatch() ? sql.left(m.capturedStart()).trimmed() : sql;
}

// The query with the condition joined to its WHERE (or as its WHERE); the query's own WHERE
// stays whole in brackets.
QString withCondition(const QString& query, const QString& condition) {
    static const QRegularExpression orderBy(QStringLiteral("\\bORDER\\s+BY\\b(?!.*\\bORDER\\s+BY\\b)"),
                                            QRegularExpression::CaseInsensitiveOption |
                                                QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression where(QStringLiteral("\\bWHERE\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch o = orderBy.match(query);
    const qsizetype orderAt = o.hasMatch() ? o.capturedStart() : query.size();
    const QString head = query.left(orderAt);
    const QString tail = query.mid(orderAt);
    const QRegularExpressionMatch w = where.match(head);
    if (!w.hasMatch())
        return head + QStringLiteral(" WHERE ") + condition + QLatin1Char(' ') + tail;
    return head.left(w.capturedStart()) + QStringLiteral("WHERE (") + condition + QStringLiteral(") AND (") +
           head.mid(w.capturedEnd()).trimmed() + QStringLiteral(") ") + tail;
}

QString sameFile(const QString& select) {
    return select;
}

// The first name after FROM: a table or a saved query read as one.
QString firstSource(const QString& query) {
    static const QRegularExpression from(QStringLiteral("\\bFROM\\s+\\(*\\s*\\[?([A-Za-z0-9_]+)\\]?"),
                                         QRegularExpression::CaseInsensitiveOption);
    return from.match(query).captured(1);
}

// The query with ExportView1, where it reads it as a table, kept to the condition; also
// through the one saved query it reads first. Empty when it reads no ExportView1.
QString withExportViewRange(jet::Database& db, const QString& query, const QString& condition, int depth,
                            const InFile& inFile) {
    static const QRegularExpression asTable(QStringLiteral("\\bExportView1\\b(?!\\s*\\.)"),
                                            QRegularExpression::CaseInsensitiveOption);
    QString out = query;
    const QRegularExpressionMatch m = asTable.match(out);
    if (m.hasMatch()) {
        const QString inner =
            QLatin1Char('(') +
            inFile(withoutSemicolon(db.queryDefText(kExportView)) + QStringLiteral(" WHERE ") + condition) +
            QStringLiteral(") AS ") + kExportView;
        out.replace(m.capturedStart(), m.capturedLength(), inner);
        return out;
    }
    const QString source = firstSource(query);
    if (depth > 0 || source.isEmpty() || !db.hasQueryDef(source))
        return {};
    const QString inner = withExportViewRange(db, withoutOrderBy(withoutSemicolon(db.queryDefText(source))),
                                              condition, depth + 1, inFile);
    if (inner.isEmpty())
        return {};
    const QRegularExpression named(
        QStringLiteral("\\b%1\\b(?!\\s*\\.)").arg(QRegularExpression::escape(source)),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch n = named.match(out);
    out.replace(n.capturedStart(), n.capturedLength(),
                QLatin1Char('(') + inFile(inner) + QStringLiteral(") AS ") + source);
    return out;
}

// A bound of a range on the sort key, marked as letting few rows through: without statistics
// in the file SQLite would otherwise start a join from a larger table and sort all its rows.
QString keyBound(const QString& comparison) {
    return QStringLiteral("likelihood(Woerterbuch.SortBegriff ") + comparison + QStringLiteral(", 0.0001)");
}

} // namespace

QString entryRangeOf(jet::Database& db, const QString& text, const QString& condition) {
    const QString query = withoutSemicolon(text);
    static const QRegularExpression parameters(QStringLiteral("^\\s*PARAMETERS\\b"),
                                               QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression entriesInOrder(
        QStringLiteral("^\\s*SELECT\\b.*\\bFROM\\b.*\\bWoerterbuch\\b.*\\bORDER\\s+BY\\s+"
                       "Woerterbuch\\.SortBegriff\\s*$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    if (parameters.match(query).hasMatch())
        return {};
    QString out = withExportViewRange(db, query, condition, 0, sameFile);
    if (out.isEmpty()) {
        if (!entriesInOrder.match(query).hasMatch())
            return {};
        out = withCondition(query, condition);
    }
    return QStringLiteral("PARAMETERS pNach Text, pBis Text; ") + out;
}

QString exportViewRangeOf(jet::Database& db, const QString& select, const QString& condition,
                          const InFile& inFile) {
    return withExportViewRange(db, withoutSemicolon(select), condition, 0, inFile);
}

QString entryRangeText(jet::Database& db, const QString& savedQuery, const QString& condition) {
    const QString out = entryRangeOf(db, db.queryDefText(savedQuery), condition);
    if (out.isEmpty())
        throw jet::JetError(jet::ErrorCode::Generic,
                            QStringLiteral("The query '%1' is not read in the order of the entries' sort key")
                                .arg(savedQuery));
    return out;
}

QString SortKeyRanges::keysStatement() const {
    const QString condition =
        upTo_ ? QStringLiteral("SortBegriff > pNach") : QStringLiteral("SortBegriff Is Not Null");
    QString text =
        QStringLiteral("PARAMETERS pNach Text; SELECT SortBegriff FROM Woerterbuch WHERE ") + condition;
    // Each file's keys come in the order of its index; the union merges them without a sort.
    for (const QString& path : furtherFiles_)
        text += QStringLiteral(" UNION ALL SELECT SortBegriff FROM Woerterbuch IN '") +
                shell::EscapeSQLText(path) + QStringLiteral("' WHERE ") + condition;
    return text + QStringLiteral(" ORDER BY SortBegriff");
}

SortKeyRanges::SortKeyRanges(jet::Database& db, Statement statement, int entriesPerRange)
    : db_(db), statement_(std::move(statement)), entriesPerRange_(std::max(1, entriesPerRange)),
      perRange_(entriesPerRange_) {}

void SortKeyRanges::restart() {
    rows_.close();
    nullRangeDone_ = keysEnded_ = lastWasEmpty_ = false;
    opened_ = 0;
    upTo_.reset();
    perRange_ = entriesPerRange_;
}

bool SortKeyRanges::openNext() {
    rows_.close();
    if (lastWasEmpty_ && upTo_)
        perRange_ = std::max(perRange_, std::min(perRange_ * 2, kMostEntriesPerRange));
    if (!nullRangeDone_) {
        nullRangeDone_ = true;
        condition_ = QStringLiteral("Woerterbuch.SortBegriff Is Null");
        params_ = ownParams_;
        rows_ = db_.openRecordset(statement_(condition_), jet::RecordsetType::ForwardOnly, params_);
        lastWasEmpty_ = rows_.eof();
        ++opened_;
        if (onOpen_)
            onOpen_();
        return true;
    }
    if (keysEnded_)
        return false;
    const QString after = upTo_.value_or(QString());
    jet::Recordset keys = db_.openRecordset(keysStatement(), jet::RecordsetType::ForwardOnly,
                                            jet::Params{{QStringLiteral("pNach"), after}});
    if (keys.eof()) {
        keysEnded_ = true;
        return false;
    }
    QString last;
    for (int n = 0; n < perRange_ && !keys.eof(); ++n, keys.moveNext())
        last = keys.textValue(0);
    keysEnded_ = keys.eof();
    keys.close();
    QStringList bounds;
    if (upTo_)
        bounds << keyBound(QStringLiteral("> pNach"));
    if (!keysEnded_)
        bounds << keyBound(QStringLiteral("<= pBis"));
    if (bounds.isEmpty())
        bounds << QStringLiteral("Woerterbuch.SortBegriff Is Not Null");
    condition_ = bounds.join(QStringLiteral(" AND "));
    params_ = ownParams_;
    params_.set(QStringLiteral("pNach"), after);
    params_.set(QStringLiteral("pBis"), last);
    rows_ = db_.openRecordset(statement_(condition_), jet::RecordsetType::ForwardOnly, params_);
    lastWasEmpty_ = rows_.eof();
    ++opened_;
    upTo_ = last;
    if (onOpen_)
        onOpen_();
    return true;
}

RangedRows::RangedRows(std::unique_ptr<SortKeyRanges> ranges) : ranges_(std::move(ranges)) {
    ended_ = !ranges_->openNext();
}

bool RangedRows::eof() {
    if (!ranges_)
        return whole_.eof();
    while (!ended_ && ranges_->rows().eof())
        ended_ = !ranges_->openNext();
    return ended_;
}

RangedRows openRangedRows(jet::Database& db, const QString& statement, int entriesPerRange) {
    if (entryRangeOf(db, statement, QStringLiteral("Woerterbuch.SortBegriff Is Null")).isEmpty())
        return db.openRecordset(statement, jet::RecordsetType::ForwardOnly);
    return RangedRows(std::make_unique<SortKeyRanges>(
        db, [&db, statement](const QString& condition) { return entryRangeOf(db, statement, condition); },
        entriesPerRange));
}

} // namespace lexo::database

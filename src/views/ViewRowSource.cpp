#include "ViewRowSource.h"

#include "jet/Database.h"

#include <QRegularExpression>

#include <algorithm>

namespace lexo::views {

namespace {

const QString kExportView = QStringLiteral("ExportView1");

QString withoutSemicolon(QString sql) {
    sql = sql.trimmed();
    while (sql.endsWith(QLatin1Char(';')))
        sql.chop(1);
    return sql;
}

// The query with the condition joined to its WHERE (or as its WHERE); the view's own WHERE
// stays whole in brackets.
QString withCondition(const QString& view, const QString& condition) {
    static const QRegularExpression orderBy(QStringLiteral("\\bORDER\\s+BY\\b(?!.*\\bORDER\\s+BY\\b)"),
                                            QRegularExpression::CaseInsensitiveOption |
                                                QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression where(QStringLiteral("\\bWHERE\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    const qsizetype orderAt = orderBy.match(view).capturedStart();
    const QString head = view.left(orderAt);
    const QString tail = view.mid(orderAt);
    const QRegularExpressionMatch w = where.match(head);
    if (!w.hasMatch())
        return head + QStringLiteral(" WHERE ") + condition + QLatin1Char(' ') + tail;
    return head.left(w.capturedStart()) + QStringLiteral("WHERE (") + condition + QStringLiteral(") AND (") +
           head.mid(w.capturedEnd()).trimmed() + QStringLiteral(") ") + tail;
}

// A bound of a range on the sort key, marked as letting few rows through: without statistics
// in the file SQLite would otherwise start a join from a larger table and sort all its rows.
QString keyBound(const QString& comparison) {
    return QStringLiteral("likelihood(Woerterbuch.SortBegriff ") + comparison + QStringLiteral(", 0.0001)");
}

} // namespace

ViewRowSource::ViewRowSource(jet::Database& db, QString savedQuery, ViewReading reading, int entriesPerRange)
    : db_(db), savedQuery_(std::move(savedQuery)), reading_(reading),
      entriesPerRange_(std::max(1, entriesPerRange)) {}

// The view's query kept to the entries that meet the condition. A view over ExportView1 gets
// the condition inside ExportView1, where it is read as a table (every row of such a view
// comes from one entry of it); a view that joins Woerterbuch (never on the side an outer join
// fills with Nulls) and is ordered by its sort key gets it in its WHERE.
QString ViewRowSource::rangeText(const QString& condition) const {
    QString view = withoutSemicolon(db_.queryDefText(savedQuery_));
    static const QRegularExpression asTable(QStringLiteral("\\bExportView1\\b(?!\\s*\\.)"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression entriesInOrder(
        QStringLiteral("^\\s*SELECT\\b.*\\bFROM\\b.*\\bWoerterbuch\\b.*\\bORDER\\s+BY\\s+"
                       "Woerterbuch\\.SortBegriff\\s*$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = asTable.match(view);
    if (m.hasMatch()) {
        const QString inner = QLatin1Char('(') + withoutSemicolon(db_.queryDefText(kExportView)) +
                              QStringLiteral(" WHERE ") + condition + QStringLiteral(") AS ") + kExportView;
        view.replace(m.capturedStart(), m.capturedLength(), inner);
    } else if (entriesInOrder.match(view).hasMatch()) {
        view = withCondition(view, condition);
    } else {
        throw jet::JetError(jet::ErrorCode::Generic,
                            QStringLiteral("The view '%1' is not read in the order of the entries' sort key")
                                .arg(savedQuery_));
    }
    return QStringLiteral("PARAMETERS pNach Text, pBis Text; ") + view;
}

// The next range: the entries without a sort key, then up to perRange_ keys at a time, the
// last range reaching to the end of the keys. A range without rows doubles the next one, so a
// view that shows few of the entries (those without a meaning) is not read in thousands of
// small steps.
bool ViewRowSource::openNextRange() {
    if (upTo_ && rangeRows_ == 0)
        perRange_ = std::max(perRange_, std::min(perRange_ * 2, kMostEntriesPerRange));
    rangeRows_ = 0;
    if (!nullRangeDone_) {
        nullRangeDone_ = true;
        rows_ = db_.openRecordset(rangeText(QStringLiteral("Woerterbuch.SortBegriff Is Null")),
                                  jet::RecordsetType::ForwardOnly);
        return true;
    }
    if (keysEnded_)
        return false;
    const QString after = upTo_.value_or(QString());
    jet::Recordset keys = db_.openRecordset(
        upTo_
            ? QStringLiteral("PARAMETERS pNach Text; SELECT SortBegriff FROM Woerterbuch WHERE SortBegriff > "
                             "pNach ORDER BY SortBegriff")
            : QStringLiteral("SELECT SortBegriff FROM Woerterbuch WHERE SortBegriff Is Not Null ORDER BY "
                             "SortBegriff"),
        jet::RecordsetType::ForwardOnly, jet::Params{{QStringLiteral("pNach"), after}});
    if (keys.eof()) {
        keysEnded_ = true;
        return false;
    }
    QString last;
    for (int n = 0; n < perRange_ && !keys.eof(); ++n, keys.moveNext())
        last = keys.textValue(0);
    keysEnded_ = keys.eof();
    QStringList bounds;
    if (upTo_)
        bounds << keyBound(QStringLiteral("> pNach"));
    if (!keysEnded_)
        bounds << keyBound(QStringLiteral("<= pBis"));
    if (bounds.isEmpty())
        bounds << QStringLiteral("Woerterbuch.SortBegriff Is Not Null");
    rows_ =
        db_.openRecordset(rangeText(bounds.join(QStringLiteral(" AND "))), jet::RecordsetType::ForwardOnly,
                          jet::Params{{QStringLiteral("pNach"), after}, {QStringLiteral("pBis"), last}});
    upTo_ = last;
    return true;
}

void ViewRowSource::open() {
    ended_ = false;
    if (reading_ == ViewReading::WholeQuery) {
        rows_ = db_.openRecordset(savedQuery_, jet::RecordsetType::ForwardOnly);
    } else {
        nullRangeDone_ = keysEnded_ = false;
        upTo_.reset();
        perRange_ = entriesPerRange_;
        openNextRange();
    }
    // Pass over what was read before the source was last closed.
    const qint64 skip = read_;
    read_ = 0;
    std::vector<QVariant> row;
    while (read_ < skip && next(row)) {
    }
}

QStringList ViewRowSource::fieldNames() {
    if (fields_.isEmpty()) {
        if (!rows_.isOpen())
            open();
        fields_ = rows_.fieldNames();
    }
    return fields_;
}

bool ViewRowSource::atEnd() {
    if (ended_)
        return true;
    if (!rows_.isOpen())
        open();
    while (rows_.eof()) {
        if (reading_ == ViewReading::WholeQuery || !openNextRange()) {
            rows_.close();
            ended_ = true;
            return true;
        }
    }
    return false;
}

bool ViewRowSource::next(std::vector<QVariant>& row) {
    if (atEnd())
        return false;
    const int columns = rows_.fieldCount();
    row.assign(std::size_t(columns), QVariant());
    for (int c = 0; c < columns; ++c)
        row[std::size_t(c)] = rows_.value(c);
    rows_.moveNext();
    ++read_;
    ++rangeRows_;
    return true;
}

void ViewRowSource::close() {
    rows_.close();
}

void ViewRowSource::restart() {
    rows_.close();
    read_ = 0;
    ended_ = false;
}

} // namespace lexo::views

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

} // namespace

ViewRowSource::ViewRowSource(jet::Database& db, QString savedQuery, ViewReading reading, int entriesPerRange)
    : db_(db), savedQuery_(std::move(savedQuery)), reading_(reading),
      entriesPerRange_(std::max(1, entriesPerRange)) {}

// The view's query with ExportView1, where it is read as a table, kept to the entries that
// meet the condition: every row of such a view comes from one entry of ExportView1.
QString ViewRowSource::rangeText(const QString& condition) const {
    const QString inner = QLatin1Char('(') + withoutSemicolon(db_.queryDefText(kExportView)) +
                          QStringLiteral(" WHERE ") + condition + QStringLiteral(") AS ") + kExportView;
    QString view = db_.queryDefText(savedQuery_);
    static const QRegularExpression asTable(QStringLiteral("\\bExportView1\\b(?!\\s*\\.)"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = asTable.match(view);
    if (!m.hasMatch())
        throw jet::JetError(jet::ErrorCode::Generic,
                            QStringLiteral("The view '%1' does not read ExportView1").arg(savedQuery_));
    view.replace(m.capturedStart(), m.capturedLength(), inner);
    return QStringLiteral("PARAMETERS pNach Text, pBis Text; ") + view;
}

// The next range: the entries without a sort key, then up to entriesPerRange_ keys at a
// time, the last range reaching to the end of the keys.
bool ViewRowSource::openNextRange() {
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
    for (int n = 0; n < entriesPerRange_ && !keys.eof(); ++n, keys.moveNext())
        last = keys.textValue(0);
    keysEnded_ = keys.eof();
    const QString condition = keysEnded_ ? QStringLiteral("Woerterbuch.SortBegriff Is Not Null")
                                         : QStringLiteral("Woerterbuch.SortBegriff <= pBis");
    rows_ = db_.openRecordset(
        rangeText(upTo_ ? QStringLiteral("Woerterbuch.SortBegriff > pNach AND ") + condition : condition),
        jet::RecordsetType::ForwardOnly,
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

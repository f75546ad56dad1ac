#include "RecordsetImpl.h"

#include "Collation.h"

#include <algorithm>

namespace lexo::jet {

namespace {

bool isIdentifierStart(QChar c) {
    return c.isLetter() || c == QLatin1Char('_') || c == QLatin1Char('[');
}
bool isIdentifierChar(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

bool isOperatorWord(const QString& word) {
    static const char* const kWords[] = {"and",  "or",    "not",     "like", "is",    "null",
                                         "true", "false", "between", "in",   "xor",   "eqv",
                                         "imp",  "mod",   "select",  "from", "where", "exists"};
    for (const char* w : kWords)
        if (word.compare(QLatin1String(w), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Skips a quoted run starting at i (the quote at text[i]); a doubled quote stays inside.
qsizetype skipQuoted(const QString& text, qsizetype i, QChar quote) {
    ++i;
    while (i < text.size()) {
        if (text[i] == quote) {
            if (i + 1 < text.size() && text[i + 1] == quote && quote != QLatin1Char('#')) {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    return i;
}

// One name of the criterion: "Begriff", "[Woerterbuch].[Begriff]", "W.Begriff".
qsizetype readName(const QString& text, qsizetype i, QString& name) {
    name.clear();
    for (;;) {
        if (i < text.size() && text[i] == QLatin1Char('[')) {
            const qsizetype end = text.indexOf(QLatin1Char(']'), i);
            const qsizetype stop = end < 0 ? text.size() : end;
            name += text.mid(i + 1, stop - i - 1);
            i = end < 0 ? text.size() : end + 1;
        } else {
            const qsizetype from = i;
            while (i < text.size() && isIdentifierChar(text[i]))
                ++i;
            name += text.mid(from, i - from);
        }
        if (i + 1 < text.size() && text[i] == QLatin1Char('.') && isIdentifierStart(text[i + 1])) {
            name += QLatin1Char('.');
            ++i;
            continue;
        }
        return i;
    }
}

// Jet compared text without regard to case wherever it came from: the row's values, bound as
// parameters, get the file's collation ("?3" -> "(?3 COLLATE JETTEXT)"), literals left alone.
QString collateParameters(const QString& sql, const std::vector<bool>& which) {
    QString out;
    out.reserve(sql.size() + 32);
    for (qsizetype i = 0; i < sql.size();) {
        const QChar ch = sql[i];
        if (ch == QLatin1Char('\'') || ch == QLatin1Char('"')) {
            const qsizetype end = skipQuoted(sql, i, ch);
            out += sql.mid(i, end - i);
            i = end;
            continue;
        }
        if (ch == QLatin1Char('?')) {
            qsizetype end = i + 1;
            while (end < sql.size() && sql[end].isDigit())
                ++end;
            const int n = sql.mid(i + 1, end - i - 1).toInt();
            if (n > 0 && n <= int(which.size()) && which[std::size_t(n - 1)])
                out += QStringLiteral("(%1 COLLATE %2)")
                           .arg(sql.mid(i, end - i), quoteIdentifier(QString::fromLatin1(kCollationName)));
            else
                out += sql.mid(i, end - i);
            i = end;
            continue;
        }
        out += ch;
        ++i;
    }
    return out;
}

struct Criterion {
    QString jetSql;          // "SELECT (<criterion with fields as [__jetfN]>)"
    std::vector<int> fields; // visible columns named, in the order of their [__jetfN] first use
};

} // namespace

// The criterion is evaluated per row: each field it names becomes [__jetfN], which the
// translator makes a parameter (or, when it leaves the name alone, a column of a one-row
// table of the row's values), so Like, the Jet functions and dates keep their meaning.
void Recordset::Impl::find(const QString& criteria, qint64 start, int direction) {
    if (type == RecordsetType::ForwardOnly)
        throwNotSupported();
    leaveEdit();
    Criterion c;
    QString rewritten;
    for (qsizetype i = 0; i < criteria.size();) {
        const QChar ch = criteria[i];
        if (ch == QLatin1Char('\'') || ch == QLatin1Char('"') || ch == QLatin1Char('#')) {
            const qsizetype end = skipQuoted(criteria, i, ch);
            rewritten += criteria.mid(i, end - i);
            i = end;
        } else if (ch.isDigit()) {
            qsizetype end = i;
            while (end < criteria.size() &&
                   (criteria[end].isLetterOrNumber() || criteria[end] == QLatin1Char('.')))
                ++end;
            rewritten += criteria.mid(i, end - i);
            i = end;
        } else if (isIdentifierStart(ch)) {
            QString name;
            const qsizetype end = readName(criteria, i, name);
            qsizetype next = end;
            while (next < criteria.size() && criteria[next].isSpace())
                ++next;
            const bool call = next < criteria.size() && criteria[next] == QLatin1Char('(');
            const int field =
                call || (isOperatorWord(name) && ch != QLatin1Char('[')) ? -1 : fieldIndex(name);
            if (field >= 0) {
                auto at = std::find(c.fields.begin(), c.fields.end(), field);
                if (at == c.fields.end())
                    at = c.fields.insert(c.fields.end(), field);
                rewritten += QStringLiteral("[__jetf%1]").arg(at - c.fields.begin());
            } else {
                rewritten += criteria.mid(i, end - i);
            }
            i = end;
        } else {
            rewritten += ch;
            ++i;
        }
    }
    c.jetSql = QStringLiteral("SELECT (%1)").arg(rewritten);
    const Translation& t = db->translate(c.jetSql)->translation;
    QString sql = t.sql.trimmed();
    while (sql.endsWith(QLatin1Char(';')))
        sql.chop(1);
    const int declared = int(t.parameters.size());
    std::vector<bool> fieldParameter(std::size_t(declared), false);
    for (int k = 0; k < declared; ++k)
        fieldParameter[std::size_t(k)] =
            t.parameters[std::size_t(k)].name.startsWith(QLatin1String("__jetf"), Qt::CaseInsensitive);
    sql = collateParameters(sql, fieldParameter);
    QStringList cteColumns, cteValues;
    for (std::size_t k = 0; k < c.fields.size(); ++k) {
        cteColumns << QStringLiteral("__jetf%1").arg(k);
        cteValues << QStringLiteral("?%1 COLLATE %2")
                         .arg(declared + int(k) + 1)
                         .arg(quoteIdentifier(QString::fromLatin1(kCollationName)));
    }
    if (!c.fields.empty())
        sql = QStringLiteral("WITH __jet_row(%1) AS (VALUES (%2)) %3 FROM __jet_row")
                  .arg(cteColumns.join(QLatin1Char(',')), cteValues.join(QLatin1Char(',')), sql);
    Statement eval = db->statements->acquire(sql);
    std::vector<int> parameterField(std::size_t(declared), -1);
    for (int k = 0; k < declared; ++k) {
        const QString& n = t.parameters[std::size_t(k)].name;
        if (n.startsWith(QLatin1String("__jetf"), Qt::CaseInsensitive))
            parameterField[std::size_t(k)] = c.fields[std::size_t(n.mid(6).toInt())];
        else
            eval.bind(k + 1, params.value(n));
    }
    const auto matches = [&](qint64 position) {
        Row& row = store[std::size_t(seq[std::size_t(position)])];
        if (row.stale)
            refresh(row);
        eval.reset();
        for (int k = 0; k < declared; ++k)
            if (parameterField[std::size_t(k)] >= 0)
                eval.bind(k + 1, row.values[std::size_t(parameterField[std::size_t(k)])]);
        for (std::size_t k = 0; k < c.fields.size(); ++k)
            eval.bind(declared + int(k) + 1, row.values[std::size_t(c.fields[k])]);
        if (!eval.step())
            return false;
        const QVariant v = eval.column(0);
        return !v.isNull() && v.toDouble() != 0.0;
    };
    noMatch = true;
    if (direction > 0) {
        for (qint64 p = std::max<qint64>(start, 0); ensure(p); ++p)
            if (matches(p)) {
                noMatch = false;
                moveTo(p);
                break;
            }
    } else {
        for (qint64 p = std::min<qint64>(start, qint64(seq.size()) - 1); p >= 0; --p)
            if (matches(p)) {
                noMatch = false;
                moveTo(p);
                break;
            }
    }
    db->statements->release(std::move(eval));
}

namespace {

bool indexNameMatches(const QString& stored, const QString& wanted, const QString& table, int strictness) {
    if (stored.compare(wanted, Qt::CaseInsensitive) == 0)
        return true;
    static const char kSeparators[] = {'_', '.', ':', '$', '#'};
    for (const char sep : kSeparators) {
        const QString suffix = QLatin1Char(sep) + wanted;
        if (!stored.endsWith(suffix, Qt::CaseInsensitive))
            continue;
        if (strictness == 0 ||
            stored.left(stored.size() - suffix.size()).contains(table, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

// Index names are per table in Jet but per file in SQLite, so the DDL may have prefixed them
// with the table: "PrimaryKey" finds "Woerterbuch_PrimaryKey" as well as the table's own key.
void Recordset::Impl::setIndex(const QString& name) {
    if (type != RecordsetType::Table || !base)
        throwNotSupported();
    leaveEdit();
    struct Candidate {
        QString name, origin;
    };
    std::vector<Candidate> candidates;
    {
        Statement s =
            db->statements->acquire(QStringLiteral("SELECT name, origin FROM pragma_index_list(?1, ?2)"));
        s.bindText(1, baseTable().name);
        s.bindText(2, baseTable().schema);
        while (s.step())
            candidates.push_back({s.columnText(0), s.columnText(1)});
        db->statements->release(std::move(s));
    }
    QString chosen;
    for (int strictness = 1; strictness >= 0 && chosen.isEmpty(); --strictness)
        for (const auto& cand : candidates)
            if (indexNameMatches(cand.name, name, baseTable().name, strictness)) {
                chosen = cand.name;
                break;
            }
    const bool primary = name.compare(QLatin1String("PrimaryKey"), Qt::CaseInsensitive) == 0;
    if (chosen.isEmpty() && primary)
        for (const auto& cand : candidates)
            if (cand.origin == QLatin1String("pk"))
                chosen = cand.name;
    std::vector<int> columns;
    QStringList collations;
    if (!chosen.isEmpty()) {
        Statement s = db->statements->acquire(
            QStringLiteral("SELECT name, coll FROM pragma_index_xinfo(?1, ?2) WHERE key = 1 ORDER BY seqno"));
        s.bindText(1, chosen);
        s.bindText(2, baseTable().schema);
        while (s.step()) {
            columns.push_back(baseTable().columnIndex(s.columnText(0)));
            collations << s.columnText(1);
        }
        db->statements->release(std::move(s));
    } else if (primary && baseTable().rowidAlias >= 0) {
        columns.push_back(baseTable().rowidAlias);
        collations << QStringLiteral("BINARY");
    }
    if (columns.empty() || std::find(columns.begin(), columns.end(), -1) != columns.end())
        throw JetError(ErrorCode::ItemNotFound,
                       QStringLiteral("'%1' is not an index in table '%2'.").arg(name, baseTable().name));
    indexName = name;
    indexColumns = columns;
    indexCollations = collations;
    QStringList order;
    for (std::size_t k = 0; k < columns.size(); ++k)
        order << QStringLiteral("%1 COLLATE %2")
                     .arg(quoteIdentifier(baseTable().columns[std::size_t(columns[k])].name),
                          quoteIdentifier(collations[qsizetype(k)]));
    order << QStringLiteral("rowid");
    QString sql = translation.sql;
    const qsizetype orderAt = sql.lastIndexOf(QLatin1String(" ORDER BY "));
    if (orderAt > 0)
        sql.truncate(orderAt);
    translation.sql = sql + QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", "));
    if (statement.valid())
        db->statements->release(std::move(statement));
    store.clear();
    seq.clear();
    pendingAdded.clear();
    storeOfRowid.clear();
    exhausted = false;
    statement = db->statements->acquire(translation.sql);
    positionFirst();
}

qint64 Recordset::Impl::positionOfRowid(qint64 rowid) {
    while (!storeOfRowid.count(rowid))
        if (!fetchOne() && exhausted)
            break;
    const auto it = storeOfRowid.find(rowid);
    if (it == storeOfRowid.end())
        return -1;
    const auto at = std::find(seq.begin(), seq.end(), it->second);
    return at == seq.end() ? -1 : qint64(at - seq.begin());
}

void Recordset::Impl::seek(SeekOp op, const QVariantList& keys) {
    if (type != RecordsetType::Table)
        throwNotSupported();
    if (indexColumns.empty())
        throw JetError(ErrorCode::Generic, QStringLiteral("Operation invalid without a current index."));
    if (keys.isEmpty() || keys.size() > qsizetype(indexColumns.size()))
        throw JetError(ErrorCode::Generic,
                       QStringLiteral("Seek needs between 1 and %1 key values.").arg(indexColumns.size()));
    leaveEdit();
    QStringList columns, marks, order;
    const bool backwards = op == SeekOp::Less || op == SeekOp::LessOrEqual;
    for (qsizetype k = 0; k < keys.size(); ++k) {
        const QString column =
            QStringLiteral("%1 COLLATE %2")
                .arg(quoteIdentifier(baseTable().columns[std::size_t(indexColumns[std::size_t(k)])].name),
                     quoteIdentifier(indexCollations[k]));
        columns << column;
        marks << QStringLiteral("?%1").arg(k + 1);
        order << column + (backwards ? QStringLiteral(" DESC") : QString());
    }
    order << (backwards ? QStringLiteral("rowid DESC") : QStringLiteral("rowid"));
    static const char* const kOps[] = {"=", ">", ">=", "<", "<="};
    const QString lhs = columns.size() == 1
                            ? columns[0]
                            : QLatin1Char('(') + columns.join(QLatin1Char(',')) + QLatin1Char(')');
    const QString rhs =
        marks.size() == 1 ? marks[0] : QLatin1Char('(') + marks.join(QLatin1Char(',')) + QLatin1Char(')');
    const QString sql = QStringLiteral("SELECT rowid FROM %1.%2 WHERE %3 %4 %5 ORDER BY %6 LIMIT 1")
                            .arg(quoteIdentifier(baseTable().schema), quoteIdentifier(baseTable().name), lhs,
                                 QLatin1String(kOps[int(op)]), rhs, order.join(QStringLiteral(", ")));
    Statement s = db->statements->acquire(sql);
    for (qsizetype k = 0; k < keys.size(); ++k)
        s.bind(int(k) + 1, keys[k]);
    const bool found = s.step();
    const qint64 rowid = found ? s.columnInt64(0) : 0;
    db->statements->release(std::move(s));
    const qint64 position = found ? positionOfRowid(rowid) : -1;
    noMatch = position < 0;
    if (!noMatch)
        moveTo(position);
}

} // namespace lexo::jet

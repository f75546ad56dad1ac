#include "SearchReplace.h"

#include "jet/Database.h"

#include "shell/SharedCodes.h"

#include <array>

namespace lexo::services {

namespace {

using shell::DictionaryKind::Dictionary;
using shell::DictionaryKind::LinkCollection;

constexpr std::array<ReplaceFieldInfo, kReplaceFieldCount> kFields{{
    {"Woerterbuch", "ID_Woerterbuch", "Begriff", 139, ReplaceFont::Source, 0},
    {"Woerterbuch", "ID_Woerterbuch", "Bemerkung", 21, ReplaceFont::Remark, 0},
    {"Wortbedeutung", "ID_Wortbedeutung", "Wortbedeutung", 140, ReplaceFont::Target, Dictionary},
    {"WortBedBsp", "ID_WortbedBsp", "Beispiel", 187, ReplaceFont::Source, Dictionary},
    {"WortBedBsp", "ID_WortbedBsp", "Beispieluebersetzung", 188, ReplaceFont::Target, Dictionary},
    {"URL", "ID_URL", "URLName", 486, ReplaceFont::Remark, LinkCollection},
    {"URL", "ID_URL", "URL", 487, ReplaceFont::Remark, LinkCollection},
    {"URL", "ID_URL", "URLNotiz", 488, ReplaceFont::Remark, LinkCollection},
}};

QString name(const char* text) {
    return QString::fromLatin1(text);
}

} // namespace

const ReplaceFieldInfo& replaceFieldInfo(ReplaceField field) {
    return kFields.at(static_cast<size_t>(field));
}

bool replaceFieldOffered(ReplaceField field, std::int16_t projektTyp) {
    const std::int16_t only = replaceFieldInfo(field).onlyKind;
    return only == 0 || only == projektTyp;
}

QString replaceIgnoringCase(const QString& value, const QString& search, const QString& replacement) {
    if (search.isEmpty())
        return value;
    QString result;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = value.indexOf(search, from, Qt::CaseInsensitive);
        if (at < 0)
            break;
        result += QStringView(value).mid(from, at - from);
        result += replacement;
        from = at + search.size();
    }
    result += QStringView(value).mid(from);
    return result;
}

QString containsPattern(const QString& text) {
    QString pattern = QStringLiteral("*");
    for (const QChar c : text) {
        if (c == u'*' || c == u'?' || c == u'#' || c == u'[')
            pattern += QLatin1Char('[') + c + QLatin1Char(']');
        else
            pattern += c;
    }
    return pattern + QLatin1Char('*');
}

std::vector<ReplaceRow> findReplaceRows(jet::Database& db, ReplaceField field, const QString& search) {
    const ReplaceFieldInfo& info = replaceFieldInfo(field);
    // Table and column names come from the table above, the typed text only as a parameter.
    const QString sql =
        QStringLiteral("PARAMETERS pPattern Text; SELECT %1, %2 FROM %3 WHERE %2 LIKE pPattern")
            .arg(name(info.key), name(info.field), name(info.table));
    std::vector<ReplaceRow> rows;
    jet::Recordset rs = db.openRecordset(sql, jet::RecordsetType::ForwardOnly,
                                         jet::Params{{QStringLiteral("pPattern"), containsPattern(search)}});
    for (; !rs.eof(); rs.moveNext())
        rows.push_back({rs.value(0).toLongLong(), rs.value(1).toString()});
    return rows;
}

qint64 replaceInRows(jet::Database& db, ReplaceField field, const std::vector<ReplaceRow>& rows,
                     const QString& search, const QString& replacement) {
    const ReplaceFieldInfo& info = replaceFieldInfo(field);
    const QString sql =
        QStringLiteral("PARAMETERS pValue LongText, pId Long; UPDATE %1 SET %2 = pValue WHERE %3 = pId")
            .arg(name(info.table), name(info.field), name(info.key));
    jet::Transaction transaction(db);
    for (const ReplaceRow& row : rows)
        db.execute(
            sql, jet::Params{{QStringLiteral("pValue"), replaceIgnoringCase(row.value, search, replacement)},
                             {QStringLiteral("pId"), row.id}});
    transaction.commit();
    return static_cast<qint64>(rows.size());
}

} // namespace lexo::services

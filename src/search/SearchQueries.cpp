#include "SearchQueries.h"

#include "jet/JetLike.h"

#include "shell/SharedCodes.h"

namespace lexo::search {

CollectionKind collectionKindOf(std::int16_t projektTyp) {
    return projektTyp == shell::DictionaryKind::LinkCollection ? CollectionKind::LinkCollection
                                                               : CollectionKind::Dictionary;
}

QString containsPattern(const QString& text) {
    return QLatin1Char('*') + jet::escapeLikeLiteral(text) + QLatin1Char('*');
}

QString prefixPattern(const QString& text) {
    return jet::escapeLikeLiteral(text) + QLatin1Char('*');
}

namespace {

// The tables a field's rows come from, the column that is matched and the id of its row.
struct FieldSource {
    const char* from;
    const char* column;
    const char* rowId;
};

// The table an alias of those joins stands for.
QString tableOfAlias(QStringView alias) {
    if (alias == u"b")
        return QStringLiteral("Wortbedeutung");
    if (alias == u"x")
        return QStringLiteral("WortBedBsp");
    if (alias == u"u")
        return QStringLiteral("URL");
    return QStringLiteral("Woerterbuch");
}

FieldSource sourceOf(SearchField field, CollectionKind kind) {
    static constexpr const char* entries = "Woerterbuch AS w";
    static constexpr const char* meanings =
        "Woerterbuch AS w INNER JOIN Wortbedeutung AS b ON b.ID_Woerterbuch = w.ID_Woerterbuch";
    static constexpr const char* examples =
        "(Woerterbuch AS w INNER JOIN Wortbedeutung AS b ON b.ID_Woerterbuch = w.ID_Woerterbuch) "
        "INNER JOIN WortBedBsp AS x ON x.ID_Wortbedeutung = b.ID_Wortbedeutung";
    static constexpr const char* links =
        "Woerterbuch AS w INNER JOIN URL AS u ON u.ID_Woerterbuch = w.ID_Woerterbuch";
    const bool linkCollection = kind == CollectionKind::LinkCollection;
    static constexpr const char* entry = "w.ID_Woerterbuch";
    static constexpr const char* meaning = "b.ID_Wortbedeutung";
    static constexpr const char* example = "x.ID_WortbedBsp";
    static constexpr const char* link = "u.ID_URL";
    switch (field) {
    case SearchField::Term:
        return {entries, "w.Begriff", entry};
    case SearchField::MeaningOrLinkName:
        return linkCollection ? FieldSource{links, "u.URLName", link}
                              : FieldSource{meanings, "b.Wortbedeutung", meaning};
    case SearchField::ExampleOrAddress:
        return linkCollection ? FieldSource{links, "u.URL", link}
                              : FieldSource{examples, "x.Beispiel", example};
    case SearchField::TranslationOrLinkNote:
        return linkCollection ? FieldSource{links, "u.URLNotiz", link}
                              : FieldSource{examples, "x.Beispieluebersetzung", example};
    case SearchField::Remark:
        return {entries, "w.Bemerkung", entry};
    case SearchField::SearchText:
        break;
    }
    return {entries, "w.MetaSuche", entry};
}

const QString kParameter = QStringLiteral("PARAMETERS pPattern Text; ");
const QString kWalkParameters = QStringLiteral("PARAMETERS pPattern Text, pEnd Text; ");
const QString kIndexParameters = QStringLiteral("PARAMETERS pPattern Text, pQuery Text; ");

// The condition of a field search; through the index, the index names the rows the Like tests.
QString fieldWhere(const FieldSource& s, RowSource source) {
    const QString column = QString::fromLatin1(s.column);
    QString where = QStringLiteral(" WHERE ") + column + QStringLiteral(" Like pPattern");
    if (source == RowSource::TextIndex)
        where += QStringLiteral(" AND jettextmatch(") + column + QStringLiteral(", pQuery)");
    return where;
}

const QString& parametersFor(RowSource source) {
    return source == RowSource::TextIndex ? kIndexParameters : kParameter;
}
const QString kRangeParameters = QStringLiteral("PARAMETERS pLow Text, pHigh Text, pPattern Text; ");
const QString kEntryColumns = QStringLiteral("w.ID_Woerterbuch, w.Begriff, w.DatabaseName");

} // namespace

// The unary plus keeps the engine from walking the sort-key index: for a rare text that walk
// reads every entry in key order, while a plain scan keeping the first rows is many times faster.
// The row's own id comes last, so that the values of one entry keep one order however the rows
// are read.
QString fieldSearchSql(SearchField field, CollectionKind kind, int top, RowSource source) {
    const FieldSource s = sourceOf(field, kind);
    const QString column = QString::fromLatin1(s.column);
    QString order = QStringLiteral(" ORDER BY +w.SortBegriff, +w.ID_Woerterbuch");
    if (QLatin1String(s.rowId) != QLatin1String("w.ID_Woerterbuch"))
        order += QStringLiteral(", +") + QString::fromLatin1(s.rowId);
    return parametersFor(source) + QStringLiteral("SELECT TOP ") + QString::number(top) +
           QStringLiteral(" w.ID_Woerterbuch, ") + column +
           QStringLiteral(" AS Fund, w.Begriff, w.DatabaseName FROM ") + QString::fromLatin1(s.from) +
           fieldWhere(s, source) + order;
}

QString fieldWalkSql(SearchField field, CollectionKind kind, int top, WalkEnd end) {
    const FieldSource s = sourceOf(field, kind);
    const QString column = QString::fromLatin1(s.column);
    QString where = fieldWhere(s, RowSource::Scan);
    if (end == WalkEnd::Bounded)
        where += QStringLiteral(" AND w.SortBegriff < pEnd");
    QString order = QStringLiteral(" ORDER BY w.SortBegriff, w.ID_Woerterbuch");
    if (QLatin1String(s.rowId) != QLatin1String("w.ID_Woerterbuch"))
        order += QStringLiteral(", ") + QString::fromLatin1(s.rowId);
    // The unary plus on the outer side of each join keeps the entries the outer loop, read in key
    // order, so that the walk ends at the screen's last row.
    QString from = QString::fromLatin1(s.from);
    from.replace(QStringLiteral("= w.ID_Woerterbuch"), QStringLiteral("= +w.ID_Woerterbuch"))
        .replace(QStringLiteral("= b.ID_Wortbedeutung"), QStringLiteral("= +b.ID_Wortbedeutung"));
    return (end == WalkEnd::Bounded ? kWalkParameters : kParameter) + QStringLiteral("SELECT TOP ") +
           QString::number(top) + QStringLiteral(" w.ID_Woerterbuch, ") + column +
           QStringLiteral(" AS Fund, w.Begriff, w.DatabaseName FROM ") + from + where + order;
}

SearchedColumn searchedColumn(SearchField field, CollectionKind kind) {
    const QString column = QString::fromLatin1(sourceOf(field, kind).column);
    const qsizetype dot = column.indexOf(u'.');
    return {tableOfAlias(QStringView(column).left(dot)), column.mid(dot + 1)};
}

QString fieldCountSql(SearchField field, CollectionKind kind, RowSource source) {
    const FieldSource s = sourceOf(field, kind);
    return parametersFor(source) + QStringLiteral("SELECT Count(*) FROM ") + QString::fromLatin1(s.from) +
           fieldWhere(s, source);
}

namespace {

QString goToWhere(KeyBounds bounds) {
    if (bounds == KeyBounds::Range)
        return QStringLiteral(
            " WHERE w.SortBegriff >= pLow AND w.SortBegriff < pHigh AND w.SortBegriff Like pPattern");
    return QStringLiteral(" WHERE w.SortBegriff Like pPattern");
}

QString parametersOf(KeyBounds bounds) {
    return bounds == KeyBounds::Range ? kRangeParameters : kParameter;
}

} // namespace

QString goToSql(KeyBounds bounds) {
    return parametersOf(bounds) + QStringLiteral("SELECT ") + kEntryColumns +
           QStringLiteral(" FROM Woerterbuch AS w") + goToWhere(bounds) +
           QStringLiteral(" ORDER BY w.SortBegriff");
}

QString goToAllSql() {
    return QStringLiteral("SELECT ") + kEntryColumns +
           QStringLiteral(" FROM Woerterbuch AS w ORDER BY w.SortBegriff");
}

QString goToCountSql(KeyBounds bounds) {
    return parametersOf(bounds) + QStringLiteral("SELECT Count(*) FROM Woerterbuch AS w") + goToWhere(bounds);
}

QString goToAllCountSql() {
    return QStringLiteral("SELECT Count(*) FROM Woerterbuch");
}

} // namespace lexo::search

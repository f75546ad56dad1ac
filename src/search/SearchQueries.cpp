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

// The tables a field's rows come from and the column that is matched.
struct FieldSource {
    const char* from;
    const char* column;
};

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
    switch (field) {
    case SearchField::Term:
        return {entries, "w.Begriff"};
    case SearchField::MeaningOrLinkName:
        return linkCollection ? FieldSource{links, "u.URLName"} : FieldSource{meanings, "b.Wortbedeutung"};
    case SearchField::ExampleOrAddress:
        return linkCollection ? FieldSource{links, "u.URL"} : FieldSource{examples, "x.Beispiel"};
    case SearchField::TranslationOrLinkNote:
        return linkCollection ? FieldSource{links, "u.URLNotiz"}
                              : FieldSource{examples, "x.Beispieluebersetzung"};
    case SearchField::Remark:
        return {entries, "w.Bemerkung"};
    case SearchField::SearchText:
        break;
    }
    return {entries, "w.MetaSuche"};
}

const QString kParameter = QStringLiteral("PARAMETERS pPattern Text; ");
const QString kRangeParameters = QStringLiteral("PARAMETERS pLow Text, pHigh Text, pPattern Text; ");
const QString kEntryColumns = QStringLiteral("w.ID_Woerterbuch, w.Begriff, w.DatabaseName");

} // namespace

// The unary plus keeps the engine from walking the sort-key index: for a rare text that walk
// reads every entry in key order, while a plain scan keeping the first rows is many times faster.
QString fieldSearchSql(SearchField field, CollectionKind kind, int top) {
    const FieldSource s = sourceOf(field, kind);
    const QString column = QString::fromLatin1(s.column);
    return kParameter + QStringLiteral("SELECT TOP ") + QString::number(top) +
           QStringLiteral(" w.ID_Woerterbuch, ") + column +
           QStringLiteral(" AS Fund, w.Begriff, w.DatabaseName FROM ") + QString::fromLatin1(s.from) +
           QStringLiteral(" WHERE ") + column +
           QStringLiteral(" Like pPattern ORDER BY +w.SortBegriff, +w.ID_Woerterbuch");
}

QString fieldCountSql(SearchField field, CollectionKind kind) {
    const FieldSource s = sourceOf(field, kind);
    return kParameter + QStringLiteral("SELECT Count(*) FROM ") + QString::fromLatin1(s.from) +
           QStringLiteral(" WHERE ") + QString::fromLatin1(s.column) + QStringLiteral(" Like pPattern");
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

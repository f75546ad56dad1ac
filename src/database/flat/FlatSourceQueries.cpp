#include "FlatSourceQueries.h"

namespace lexo::database::flatsql {

namespace {

struct Parts {
    const char* select; // owner column first
    const char* owner;  // the owner column, for the single-owner condition
    const char* order;
};

Parts partsOf(Source source) {
    switch (source) {
    case Source::EntrySubjects:
        return {"SELECT relWoertSachgebiet.ID_Woerterbuch, WSachgebiet.Sachgebiet, WSachgebiet.Abkuerzung"
                " FROM WSachgebiet INNER JOIN relWoertSachgebiet"
                " ON WSachgebiet.ID_Sachgebiet = relWoertSachgebiet.ID_WSachgebiet",
                "relWoertSachgebiet.ID_Woerterbuch",
                "relWoertSachgebiet.ID_Woerterbuch, WSachgebiet.Sachgebiet, WSachgebiet.ID_Sachgebiet"};
    case Source::EntryAttributes:
        return {"SELECT relWoertWKat.ID_Woerterbuch, WKategorie.Kategorie, WKategorie.Abkuerzung,"
                " relWoertWKat.KategorieWert"
                " FROM WKategorie INNER JOIN relWoertWKat ON WKategorie.ID_WKategorie = "
                "relWoertWKat.ID_WKategorie",
                "relWoertWKat.ID_Woerterbuch",
                "relWoertWKat.ID_Woerterbuch, WKategorie.Kategorie, WKategorie.ID_WKategorie,"
                " relWoertWKat.KategorieWert"};
    case Source::EntryCrossReferences:
        return {"SELECT Querverweis.ID_Woerterbuch, Querverweis.Querverweis FROM Querverweis",
                "Querverweis.ID_Woerterbuch",
                "Querverweis.ID_Woerterbuch, Querverweis.Querverweis, Querverweis.ID_Querverweis"};
    case Source::EntryUrls:
        return {"SELECT URL.ID_Woerterbuch, URL.URLName, URL.URL, URL.URLNotiz FROM URL",
                "URL.ID_Woerterbuch", "URL.ID_Woerterbuch, URL.URLName, URL.ID_URL"};
    case Source::MeaningAttributes:
        return {"SELECT relWortbedWKat.ID_Wortbedeutung, WKategorie.Kategorie, WKategorie.Abkuerzung,"
                " relWortbedWKat.KategorieWert"
                " FROM WKategorie INNER JOIN relWortbedWKat ON WKategorie.ID_WKategorie = "
                "relWortbedWKat.ID_WKategorie",
                "relWortbedWKat.ID_Wortbedeutung",
                "relWortbedWKat.ID_Wortbedeutung, WKategorie.Kategorie, WKategorie.ID_WKategorie,"
                " relWortbedWKat.KategorieWert"};
    case Source::MeaningSubjects:
        return {"SELECT relWortbedSachgebiet.ID_Wortbedeutung, WSachgebiet.Sachgebiet, WSachgebiet.Abkuerzung"
                " FROM WSachgebiet INNER JOIN relWortbedSachgebiet"
                " ON WSachgebiet.ID_Sachgebiet = relWortbedSachgebiet.ID_Sachgebiet",
                "relWortbedSachgebiet.ID_Wortbedeutung",
                "relWortbedSachgebiet.ID_Wortbedeutung, WSachgebiet.Sachgebiet, WSachgebiet.ID_Sachgebiet"};
    case Source::MeaningExamples:
        return {"SELECT WortBedBsp.ID_Wortbedeutung, WortBedBsp.Beispiel, WortBedBsp.Beispieluebersetzung"
                " FROM WortBedBsp",
                "WortBedBsp.ID_Wortbedeutung", "WortBedBsp.ID_Wortbedeutung, WortBedBsp.ID_WortbedBsp"};
    }
    return {};
}

} // namespace

QString text(Source source, const FlatScope& scope) {
    const Parts p = partsOf(source);
    QString sql = QLatin1String(p.select);
    if (scope.single)
        sql += QLatin1String(" WHERE ") + QLatin1String(p.owner) + QLatin1String(" = pOwnerID");
    return sql + QLatin1String(" ORDER BY ") + QLatin1String(p.order) + QLatin1Char(';');
}

jet::Params params(const FlatScope& scope) {
    if (!scope.single)
        return {};
    return {{QStringLiteral("pOwnerID"), scope.id}};
}

} // namespace lexo::database::flatsql

#include "ViewCatalogue.h"

#include "database/schema/TableCatalogue.h"
#include "shell/SharedCodes.h"

#include <array>

namespace lexo::views {
namespace {

using L = QStringList;

TableWrite entry(L fields) {
    return {QStringLiteral("Woerterbuch"), std::move(fields), {QStringLiteral("ID_Woerterbuch")}};
}
TableWrite meaning() {
    return {QStringLiteral("Wortbedeutung"),
            {QStringLiteral("Wortbedeutung")},
            {QStringLiteral("ID_Wortbedeutung")}};
}
TableWrite attribute() {
    return {QStringLiteral("WKategorie"),
            {QStringLiteral("Kategorie"), QStringLiteral("Abkuerzung")},
            {QStringLiteral("ID_WKategorie")}};
}
TableWrite subject() {
    return {QStringLiteral("WSachgebiet"),
            {QStringLiteral("Sachgebiet"), QStringLiteral("Abkuerzung")},
            {QStringLiteral("ID_Sachgebiet")}};
}

const L kTermOnly{QStringLiteral("Begriff")};
const L kTermAndNotes{QStringLiteral("Begriff"), QStringLiteral("Aussprache"), QStringLiteral("Bemerkung")};

std::vector<ViewDefinition> buildViews() {
    std::vector<ViewDefinition> v;
    v.push_back({1,
                 QStringLiteral("ViewBegriffWortbedBsp"),
                 223,
                 false,
                 {entry(kTermAndNotes),
                  meaning(),
                  {QStringLiteral("WortBedBsp"),
                   {QStringLiteral("Beispiel"), QStringLiteral("Beispieluebersetzung")},
                   {QStringLiteral("ID_WortbedBsp")}}},
                 true,
                 false});
    v.push_back({2,
                 QStringLiteral("ViewBegriffKategorie"),
                 224,
                 false,
                 {entry(kTermOnly),
                  attribute(),
                  {QStringLiteral("relWoertWKat"),
                   {QStringLiteral("KategorieWert")},
                   {QStringLiteral("ID_Woerterbuch"), QStringLiteral("ID_WKategorie")}}},
                 false,
                 false});
    v.push_back({3,
                 QStringLiteral("ViewBegriffSachgebiet"),
                 225,
                 false,
                 {entry(kTermOnly), subject()},
                 false,
                 false});
    v.push_back({4,
                 QStringLiteral("ViewBegriffWortbedKategorie"),
                 226,
                 false,
                 {entry(kTermOnly),
                  meaning(),
                  attribute(),
                  {QStringLiteral("relWortbedWKat"),
                   {QStringLiteral("KategorieWert")},
                   {QStringLiteral("ID_Wortbedeutung"), QStringLiteral("ID_WKategorie")}}},
                 true,
                 false});
    v.push_back({5,
                 QStringLiteral("ViewBegriffWortbedSachgebiet"),
                 227,
                 false,
                 {entry(kTermOnly), meaning(), subject()},
                 true,
                 false});
    v.push_back({6,
                 QStringLiteral("ViewBegriffWortbedeutung"),
                 228,
                 false,
                 {entry(kTermAndNotes), meaning()},
                 true,
                 false});
    v.push_back({7, QStringLiteral("ViewAlleInformationen"), 279, true, {}, false, false});
    v.push_back({7, QStringLiteral("ViewAlleInformationenURL"), 279, true, {}, false, false});
    v.push_back({8,
                 QStringLiteral("ViewBegriffURL"),
                 374,
                 false,
                 {entry(kTermOnly),
                  {QStringLiteral("URL"),
                   {QStringLiteral("URLName"), QStringLiteral("URL"), QStringLiteral("URLNotiz")},
                   {QStringLiteral("ID_URL")}}},
                 false,
                 false});
    v.push_back({9,
                 QStringLiteral("ViewBegriffQuerverweise"),
                 423,
                 false,
                 {entry(kTermOnly),
                  {QStringLiteral("Querverweis"),
                   {QStringLiteral("Querverweis")},
                   {QStringLiteral("ID_Querverweis")}}},
                 false,
                 false});
    // The key is written here too, as in view 6; the meaning column adds a first meaning.
    v.push_back({10,
                 QStringLiteral("ViewBegriffOhneWortBedeutung"),
                 711,
                 false,
                 {entry(kTermAndNotes)},
                 false,
                 true});
    return v;
}

} // namespace

const ViewDefinition* viewDefinition(std::int16_t viewNo, std::int16_t projektTyp) {
    static const std::vector<ViewDefinition> views = buildViews();
    if (viewNo == shell::ViewNumber::AllInformation) {
        if (projektTyp == shell::DictionaryKind::Dictionary)
            return &views[6];
        if (projektTyp == shell::DictionaryKind::LinkCollection)
            return &views[7];
        return nullptr;
    }
    for (const ViewDefinition& view : views)
        if (view.number == viewNo)
            return &view;
    return nullptr;
}

int writtenFieldSize(const ViewDefinition& view, const QString& field) {
    for (const TableWrite& w : view.writes)
        if (w.fields.contains(field, Qt::CaseInsensitive))
            return database::textFieldSize(w.table, field);
    return 0;
}

} // namespace lexo::views

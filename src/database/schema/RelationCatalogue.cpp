#include "RelationCatalogue.h"

namespace lexo::database {

const std::vector<RelationDef>& collectionRelations() {
    // Two names do not match their tables (7 and 22); they stay as the files have them.
    // clang-format off
    static const std::vector<RelationDef> relations = {
        {"WoerterbuchWortbedeutung", "Woerterbuch", "Wortbedeutung", "ID_Woerterbuch", "ID_Woerterbuch"},
        {"WoerterbuchURL", "Woerterbuch", "URL", "ID_Woerterbuch", "ID_Woerterbuch"},
        {"WoerterbuchQuerverweis", "Woerterbuch", "Querverweis", "ID_Woerterbuch", "ID_Woerterbuch"},
        {"WortbedeutungWortBedBsp", "Wortbedeutung", "WortBedBsp", "ID_Wortbedeutung", "ID_Wortbedeutung"},
        {"WKategorieRelWortbedWKat", "WKategorie", "relWortbedWKat", "ID_WKategorie", "ID_WKategorie"},
        {"WortbedeutungRelWortbedWKat", "Wortbedeutung", "relWortbedWKat", "ID_Wortbedeutung", "ID_Wortbedeutung"},
        {"SachgebietRelWortbedSachgebiet", "WSachgebiet", "relWortbedSachgebiet", "ID_Sachgebiet", "ID_Sachgebiet"},
        {"WortbedeutungRelWortbedSachgebiet", "Wortbedeutung", "relWortbedSachgebiet", "ID_Wortbedeutung", "ID_Wortbedeutung"},
        {"WoerterbuchRelWoertWKat", "Woerterbuch", "relWoertWKat", "ID_Woerterbuch", "ID_Woerterbuch"},
        {"WKategorieRelWoertWKat", "WKategorie", "relWoertWKat", "ID_WKategorie", "ID_WKategorie"},
        {"WoerterbuchRelWoertSachgebiet", "Woerterbuch", "relWoertSachgebiet", "ID_Woerterbuch", "ID_Woerterbuch"},
        {"WSachgebietRelWoertSachgebiet", "WSachgebiet", "relWoertSachgebiet", "ID_Sachgebiet", "ID_WSachgebiet"},
        {"WoerterbuchWoerterbuchFlat", "Woerterbuch", "WoerterbuchFlat", "ID_Woerterbuch", "ID_Woerterbuch"},
        {"WortbedeutungWortbedeutungFlat", "Wortbedeutung", "WortbedeutungFlat", "ID_Wortbedeutung", "ID_Wortbedeutung"},
        {"WoerterbuchAttachment", "Woerterbuch", "Attachment", "ID_Woerterbuch", "ID_Woerterbuch"},
        {"RegelnRegelVarianten", "Regeln", "RegelVarianten", "RegelID", "RegelID"},
        {"WoerterbuchRelWoertRegel", "Woerterbuch", "RelWoertregel", "ID_Woerterbuch", "ID_Woerterbuch"},
        {"RegelnRelWoertRegel", "Regeln", "RelWoertregel", "RegelID", "RegelID"},
        {"RegelVariantenRelRegelVariantenWKat", "RegelVarianten", "RelRegelVariantenWKat", "RegelVariantenID", "RegelVariantenID"},
        {"WKategorieRelRegelVariantenWKat", "WKategorie", "RelRegelVariantenWKat", "ID_WKategorie", "ID_WKategorie"},
        {"RegelVariantenRelRegelVariantenWSachgebiet", "RegelVarianten", "RelRegelVariantenWSachgebiet", "RegelVariantenID", "RegelVariantenID"},
        {"WKategorieRelRegelVariantenWSachgebiet", "WSachgebiet", "RelRegelVariantenWSachgebiet", "ID_Sachgebiet", "ID_Sachgebiet"},
        {"WoerterbuchChangeHistory", "Woerterbuch", "ChangeHistory", "ID_Woerterbuch", "ID_Woerterbuch"},
        {"WoerterbuchNewHistory", "Woerterbuch", "NewHistory", "ID_Woerterbuch", "ID_Woerterbuch"},
    };
    // clang-format on
    return relations;
}

} // namespace lexo::database

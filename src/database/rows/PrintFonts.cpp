#include "PrintFonts.h"

#include "PrintFontFields.h"

#include "jet/Database.h"
#include "jet/Recordset.h"

namespace lexo::database {

std::array<DefaultPrintFont, kPrintFontElementCount> defaultPrintFonts(const PrintFontNames& fonts) {
    using E = PrintFontElement;
    const QString arial = QStringLiteral("Arial");
    return {{
        {E::Objekt, fonts.von, 10, true, false, kPrintColourBlack},
        {E::Aussprache, fonts.lautschrift, 10, false, true, kPrintColourLightBlue},
        {E::Bedeutung, fonts.nach, 10, false, false, kPrintColourBlack},
        {E::Eigenschaft, arial, 8, false, true, kPrintColourBlack},
        {E::Sachgebiet, arial, 8, false, true, kPrintColourBlack},
        {E::Beispiel, fonts.von, 9, true, true, kPrintColourBlack},
        {E::Beispieluebersetzung, fonts.nach, 9, false, false, kPrintColourBlack},
        {E::Bemerkung, fonts.bemerkung, 9, false, false, kPrintColourBlack},
        {E::URL, arial, 8, false, false, kPrintColourLightBlue},
        {E::Querverweis, arial, 8, false, false, kPrintColourBlack},
    }};
}

void WriteDefaultPrintFonts(jet::Database& db, const PrintFontNames& fonts) {
    jet::Transaction t(db);
    db.execute(QStringLiteral("delete * from Druckschriften; "));
    jet::Recordset rs = db.openRecordset(QString::fromLatin1(kPrintFontTable), jet::RecordsetType::Dynaset);
    rs.addNew();
    for (const DefaultPrintFont& e : defaultPrintFonts(fonts)) {
        const auto field = [&](PrintFontField f) { return printFontFieldName(e.element, f); };
        rs.setValue(field(PrintFontField::Schriftart), e.font);
        rs.setValue(field(PrintFontField::Schriftgroesse), e.size);
        rs.setValue(field(PrintFontField::SchriftFett), e.bold);
        rs.setValue(field(PrintFontField::SchriftKursiv), e.italic);
        rs.setValue(field(PrintFontField::SchriftUnterstrichen), false);
        rs.setValue(field(PrintFontField::SchriftFarbe), QString::fromLatin1(e.colour));
    }
    rs.update();
    t.commit();
}

} // namespace lexo::database

#include "PrintFonts.h"

#include "jet/Database.h"
#include "jet/Recordset.h"

namespace lexo::database {

namespace {

struct ElementFont {
    const char* prefix;
    QString font;
    int size;
    bool bold;
    bool italic;
    const char* colour;
};

} // namespace

void WriteDefaultPrintFonts(jet::Database& db, const PrintFontNames& fonts) {
    const QString arial = QStringLiteral("Arial");
    const ElementFont elements[] = {
        {"Objekt", fonts.von, 10, true, false, kPrintColourBlack},
        {"Aussprache", fonts.lautschrift, 10, false, true, kPrintColourLightBlue},
        {"Bedeutung", fonts.nach, 10, false, false, kPrintColourBlack},
        {"Eigenschaft", arial, 8, false, true, kPrintColourBlack},
        {"Sachgebiet", arial, 8, false, true, kPrintColourBlack},
        {"Beispiel", fonts.von, 9, true, true, kPrintColourBlack},
        {"Beispieluebersetzung", fonts.nach, 9, false, false, kPrintColourBlack},
        {"Bemerkung", fonts.bemerkung, 9, false, false, kPrintColourBlack},
        {"URL", arial, 8, false, false, kPrintColourLightBlue},
        {"Querverweis", arial, 8, false, false, kPrintColourBlack},
    };
    jet::Transaction t(db);
    db.execute(QStringLiteral("delete * from Druckschriften; "));
    jet::Recordset rs = db.openRecordset(QStringLiteral("Druckschriften"), jet::RecordsetType::Dynaset);
    rs.addNew();
    for (const ElementFont& e : elements) {
        const QString p = QString::fromLatin1(e.prefix);
        rs.setValue(p + QLatin1String("Schriftart"), e.font);
        rs.setValue(p + QLatin1String("Schriftgroesse"), e.size);
        rs.setValue(p + QLatin1String("SchriftFett"), e.bold);
        rs.setValue(p + QLatin1String("SchriftKursiv"), e.italic);
        rs.setValue(p + QLatin1String("SchriftUnterstrichen"), false);
        rs.setValue(p + QLatin1String("SchriftFarbe"), QString::fromLatin1(e.colour));
    }
    rs.update();
    t.commit();
}

} // namespace lexo::database

#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace lexo::jet {
class Recordset;
}

namespace lexo::publish {

using OptText = std::optional<QString>;

// A row of ExportinDBViewAlleInformationen. The view is a join, so one entry spans as many
// rows as its meanings x examples x attributes x subject areas.
struct PrintRow {
    qint64 id = 0;  // ID_Woerterbuch
    qint64 id1 = 0; // ID_Woerterbuch1: the main entry
    qint64 prioritaet = 0;
    QString dbName; // DATABASENAME in upper case
    OptText begriff;
    OptText aussprache;
    OptText bemerkung;
    OptText bild;
    OptText klang;
    QDateTime created;               // DateTimeStamp
    std::optional<qint64> meaningId; // ID_Wortbedeutung
    OptText wortbedeutung;
    OptText kategorie;            // ExportView1.Kategorie
    OptText kategorieWert;        // ExportView1.KategorieWert
    OptText abkObjKat;            // AbkObjKat
    OptText sachgebiet;           // ExportView1.Sachgebiet
    OptText abkObjSach;           // AbkObjSach
    OptText meaningKategorie;     // WKategorie.Kategorie
    OptText meaningKategorieWert; // relWortbedWKat.KategorieWert
    OptText meaningAbkKat;        // WKategorie.Abkuerzung
    OptText meaningSachgebiet;    // WSachgebiet.Sachgebiet
    OptText meaningAbkSach;       // WSachgebiet.Abkuerzung

    bool operator==(const PrintRow&) const = default;
};

// The rows of one entry (or sub-entry), in the selection's order.
using EntryRows = std::vector<PrintRow>;

// Where the columns of a print selection stand. Result names of the joined view vary with
// the way it is read ("ExportView1.Kategorie", or with the view's name in front), so a
// column is found by its name or by a name that ends in "." and it.
struct PrintColumns {
    static PrintColumns of(const jet::Recordset& rs);
    int id, id1, prioritaet, dbName, begriff, aussprache, bemerkung, bild, klang, created, meaningId,
        wortbedeutung;
    int kategorie, kategorieWert, abkObjKat, sachgebiet, abkObjSach;
    int meaningKategorie, meaningKategorieWert, meaningAbkKat, meaningSachgebiet, meaningAbkSach;
};

// The row the recordset stands on.
PrintRow readPrintRow(const jet::Recordset& rs, const PrintColumns& columns);

// A column as text, nullopt for Null.
OptText optText(const jet::Recordset& rs, const QString& field);
OptText optText(const jet::Recordset& rs, int column);

} // namespace lexo::publish

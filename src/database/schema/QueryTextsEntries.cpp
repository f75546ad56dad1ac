#include "QueryTexts.h"

namespace lexo::database::detail {

// Entry lists, single entries, look-ups of an entry's meanings, attributes, subject areas,
// links and cross-references, pick lists, history, settings and the two scratch queries.
// Each text is kept exactly as callers rely on it: adjacent literals join with nothing between.
namespace {

// clang-format off
const QueryText kTexts[] = {
    {1, "AllWordsOrderByBegriff",
     "SELECT woerterbuch.*, woerterbuch.ID_Woerterbuch From woerterbuch ORDER BY woerterbuch.SortBegriff;"},
    {2, "AllWords",
     "SELECT * From woerterbuch;"},
    {3, "AllWordsOrderByDateTimeStamp",
     "SELECT woerterbuch.*, woerterbuch.ID_Woerterbuch From woerterbuch ORDER BY woerterbuch.DateTimeStamp DESC;"},
    {4, "AllWordsErsteEbene",
     "SELECT DISTINCTROW Woerterbuch.ID_Woerterbuch, Woerterbuch.*"
     " From Woerterbuch Where ((Woerterbuch.Ebene = 1))"
     " ORDER BY Woerterbuch.SortBegriff;"},
    {5, "AllWordsErsteEbeneOrderByDateTimeStamp",
     "SELECT DISTINCTROW Woerterbuch.ID_Woerterbuch, Woerterbuch.*"
     " From Woerterbuch Where (((Woerterbuch.Ebene) = 1))"
     " ORDER BY Woerterbuch.DateTimeStamp DESC;"},
    {7, "AllWordsBegriffKategorieParam",
     "PARAMETERS sKategorie Text;"
     " SELECT DISTINCTROW Woerterbuch.ID_Woerterbuch, Woerterbuch.*, WKategorie.*, WKategorie.Kategorie"
     " FROM Woerterbuch INNER JOIN (WKategorie INNER JOIN relWoertWKat ON WKategorie.ID_WKategorie = relWoertWKat.ID_WKategorie) ON Woerterbuch.ID_Woerterbuch = relWoertWKat.ID_Woerterbuch"
     " Where ((WKategorie.Kategorie = [sKategorie]))"
     " ORDER BY Woerterbuch.SortBegriff;"},
    {11, "AllWordsBegriffSachgebietParam1",
     "PARAMETERS sSachgebiet Text;"
     " SELECT DISTINCTROW Woerterbuch.ID_Woerterbuch, Woerterbuch.*, WSachgebiet.Sachgebiet"
     " FROM WSachgebiet INNER JOIN (Woerterbuch INNER JOIN relWoertSachgebiet ON Woerterbuch.ID_Woerterbuch = relWoertSachgebiet.ID_Woerterbuch) ON WSachgebiet.ID_Sachgebiet = relWoertSachgebiet.ID_WSachgebiet"
     " Where ((WSachgebiet.Sachgebiet Like [sSachgebiet]))"
     " ORDER BY Woerterbuch.SortBegriff;"},
    {26, "WortbedParam",
     "PARAMETERS lWordID Long;"
     " SELECT DISTINCTROW Wortbedeutung.ID_Woerterbuch, Wortbedeutung.*, WortBedBsp.*"
     " FROM Wortbedeutung LEFT JOIN WortBedBsp ON Wortbedeutung.ID_Wortbedeutung = WortBedBsp.ID_Wortbedeutung"
     " Where ((Wortbedeutung.ID_Woerterbuch Like [lwordid]))"
     " ORDER BY Wortbedeutung;"},
    {27, "WortbedEigenschaftParam",
     "PARAMETERS lWordID Long;"
     " SELECT DISTINCTROW Wortbedeutung.*, WKategorie.*"
     " FROM WKategorie INNER JOIN (Wortbedeutung INNER JOIN relWortbedWKat ON Wortbedeutung.ID_Wortbedeutung = relWortbedWKat.ID_Wortbedeutung) ON WKategorie.ID_WKategorie = relWortbedWKat.ID_WKategorie"
     " WHERE (Wortbedeutung.ID_Woerterbuch= lWordID);"},
    {28, "WortbedSachgebietParam",
     "PARAMETERS lWordID Long;"
     " SELECT DISTINCTROW Wortbedeutung.*, WSachgebiet.*"
     " FROM WSachgebiet INNER JOIN (Wortbedeutung INNER JOIN relWortbedSachgebiet ON Wortbedeutung.ID_Wortbedeutung = relWortbedSachgebiet.ID_Wortbedeutung) ON WSachgebiet.ID_Sachgebiet = relWortbedSachgebiet.ID_Sachgebiet"
     " WHERE (Wortbedeutung.ID_Woerterbuch=lWordID);"},
    {29, "Woerterbuchrelwoertwoert",
     "PARAMETERS lWordID Long;"
     " SELECT Woerterbuch.*, Woerterbuch.ID_Woerterbuch"
     " From Woerterbuch"
     " Where ((Woerterbuch.ID_Woerterbuch <> [ID_Woerterbuch1]) And (Woerterbuch.ID_Woerterbuch1 = [lwordid]))"
     " ORDER BY Woerterbuch.Prioritaet, Woerterbuch.SortBegriff;"},
    {30, "OrderWKategorie",
     "SELECT * From WKategorie ORDER BY Kategorie;"},
    {31, "QueryOrderWKategorie",
     "SELECT *"
     " From Woerterbuch, WKategorie, relWoertWKat"
     " Where WKategorie.ID_WKategorie = relWoertWKat.ID_WKategorie And Woerterbuch.ID_Woerterbuch = relWoertWKat.ID_Woerterbuch"
     " ORDER BY WKategorie.Kategorie;"},
    {32, "QueryOrderWKategorie1",
     "SELECT DISTINCT WKategorie.*, Woerterbuch.DatabaseName"
     " From Woerterbuch, WKategorie, relWoertWKat"
     " Where (((WKategorie.ID_WKategorie) = [relWoertWKat].[ID_WKategorie]) And ((Woerterbuch.ID_Woerterbuch) = [relWoertWKat].[ID_Woerterbuch]))"
     " ORDER BY WKategorie.Kategorie;"},
    {33, "QueryOrderWSachgebiet",
     "SELECT *"
     " From Woerterbuch, WSachgebiet, relWoertSachgebiet"
     " Where WSachgebiet.ID_Sachgebiet = relWoertSachgebiet.ID_WSachgebiet And Woerterbuch.ID_Woerterbuch = relWoertSachgebiet.ID_Woerterbuch"
     " ORDER BY WSachgebiet.Sachgebiet;"},
    {34, "QueryOrderWSachgebiet1",
     "SELECT DISTINCT WSachgebiet.*, Woerterbuch.DatabaseName"
     " From Woerterbuch, WSachgebiet, relWoertSachgebiet"
     " Where (((Woerterbuch.ID_Woerterbuch) = [relWoertSachgebiet].[ID_Woerterbuch]) And ((WSachgebiet.ID_Sachgebiet) = [relWoertSachgebiet].[ID_WSachgebiet]))"
     " ORDER BY WSachgebiet.Sachgebiet;"},
    {35, "OrderWSachgebiet",
     "SELECT * From WSachgebiet ORDER BY Sachgebiet;"},
    {36, "BegriffEigenschaftParam",
     "PARAMETERS lWortID Long;"
     " SELECT DISTINCTROW Woerterbuch.*, relWoertWKat.*, WKategorie.*, Woerterbuch.ID_Woerterbuch"
     " FROM Woerterbuch INNER JOIN (WKategorie INNER JOIN relWoertWKat ON WKategorie.ID_WKategorie = relWoertWKat.ID_WKategorie) ON Woerterbuch.ID_Woerterbuch = relWoertWKat.ID_Woerterbuch"
     " WHERE ((Woerterbuch.ID_Woerterbuch=[lWortID]));"},
    {37, "BegriffSachgebietParam",
     "PARAMETERS lWortID Long;"
     " SELECT DISTINCTROW Woerterbuch.ID_Woerterbuch, Woerterbuch.*, WSachgebiet.*, relWoertSachgebiet.*"
     " FROM WSachgebiet INNER JOIN (Woerterbuch INNER JOIN relWoertSachgebiet ON Woerterbuch.ID_Woerterbuch = relWoertSachgebiet.ID_Woerterbuch) ON WSachgebiet.ID_Sachgebiet = relWoertSachgebiet.ID_WSachgebiet"
     " WHERE ((Woerterbuch.ID_Woerterbuch=[lWortID]));"},
    {38, "BegriffWortbedeutungParam",
     "PARAMETERS lWortID Long;"
     " SELECT DISTINCTROW *"
     " From WortBedeutung"
     " Where ID_Woerterbuch = LWortID"
     " ORDER BY Wortbedeutung;"},
    {39, "BegriffURLParam",
     "PARAMETERS lWortID Long;"
     "SELECT DISTINCTROW URL.ID_URL, URL.ID_Woerterbuch, URL.URLName, URL.URL, URL.URLNotiz"
     " From URL"
     " WHERE (((URL.ID_Woerterbuch)=[lWortID]))"
     " ORDER BY URLName;"},
    {40, "BegriffURLParam2",
     "PARAMETERS lWortID Long;"
     "SELECT DISTINCTROW URL.ID_URL, URL.ID_Woerterbuch, URL.URLName, URL.URL, URL.URLNotiz, URL.Rating"
     " From URL"
     " Where (((URL.ID_Woerterbuch) = [lWortID]))"
     " ORDER BY URL.URLName;"},
    {41, "BegriffParam",
     "PARAMETERS lWortID Long;"
     " SELECT *"
     " From woerterbuch"
     " WHERE ID_Woerterbuch = LWortID;"},
    {42, "WortbedKategorieWortbedIDParam",
     "PARAMETERS lWortbedeutungID Long;"
     " SELECT DISTINCTROW Wortbedeutung.*, WKategorie.*, relWortbedWKat.*"
     " FROM WKategorie INNER JOIN (Wortbedeutung INNER JOIN relWortbedWKat ON Wortbedeutung.ID_Wortbedeutung = relWortbedWKat.ID_Wortbedeutung) ON WKategorie.ID_WKategorie = relWortbedWKat.ID_WKategorie"
     " Where ((Wortbedeutung.ID_Wortbedeutung = lWortbedeutungID))"
     " ORDER BY Kategorie;"},
    {43, "WortbedSachgebietWortbedIDParam",
     "PARAMETERS lWortbedeutungID Long;"
     " SELECT DISTINCTROW Wortbedeutung.*, WSachgebiet.*, relWortbedSachgebiet.*"
     " FROM WSachgebiet INNER JOIN (Wortbedeutung INNER JOIN relWortbedSachgebiet ON Wortbedeutung.ID_Wortbedeutung = relWortbedSachgebiet.ID_Wortbedeutung) ON WSachgebiet.ID_Sachgebiet = relWortbedSachgebiet.ID_Sachgebiet"
     " Where ((Wortbedeutung.ID_Wortbedeutung = lWortbedeutungID))"
     " ORDER BY Sachgebiet;"},
    {56, "ViewBegriffWortbedeutung2",
     " SELECT DISTINCTROW Woerterbuch.ID_Woerterbuch, Woerterbuch.DatabaseName, Woerterbuch.DateTimeStampLastChange, Woerterbuch.SortBegriff, Wortbedeutung.ID_Wortbedeutung, Woerterbuch.Begriff, Woerterbuch.Aussprache, Woerterbuch.Bemerkung, Wortbedeutung.Wortbedeutung"
     " FROM Woerterbuch INNER JOIN Wortbedeutung ON Woerterbuch.ID_Woerterbuch = Wortbedeutung.ID_Woerterbuch"
     " ORDER BY Woerterbuch.SortBegriff;"},
    {57, "EigenschaftWortbedIDParam",
     "PARAMETERS lWortbedID Long;"
     " SELECT DISTINCTROW WKategorie.Kategorie, WKategorie.Abkuerzung, WKategorie.Symbol"
     " FROM WKategorie INNER JOIN (Wortbedeutung INNER JOIN relWortbedWKat ON Wortbedeutung.ID_Wortbedeutung = relWortbedWKat.ID_Wortbedeutung) ON WKategorie.ID_WKategorie = relWortbedWKat.ID_WKategorie"
     " Where ((relWortbedWKat.ID_Wortbedeutung Like [lWortbedID]))"
     " ORDER BY kategorie;"},
    {58, "EigenschaftWortIDParam",
     "PARAMETERS lWortID Long;"
     " SELECT DISTINCTROW WKategorie.Kategorie, WKategorie.Abkuerzung, WKategorie.Symbol"
     " FROM WKategorie INNER JOIN (Woerterbuch INNER JOIN relWoertWKat ON Woerterbuch.ID_Woerterbuch = relWoertWKat.ID_Woerterbuch) ON WKategorie.ID_WKategorie = relWoertWKat.ID_WKategorie"
     " Where ((Woerterbuch.ID_Woerterbuch Like [lWortID]))"
     " ORDER BY Kategorie;"},
    {59, "SachgebietWortbedIDParam",
     "PARAMETERS lWortbedID Long;"
     " SELECT DISTINCTROW WSachgebiet.Sachgebiet, WSachgebiet.Abkuerzung, WSachgebiet.Symbol"
     " FROM WSachgebiet INNER JOIN (Wortbedeutung INNER JOIN relWortbedSachgebiet ON Wortbedeutung.ID_Wortbedeutung = relWortbedSachgebiet.ID_Wortbedeutung) ON WSachgebiet.ID_Sachgebiet = relWortbedSachgebiet.ID_Sachgebiet"
     " Where ((relWortbedSachgebiet.ID_Wortbedeutung Like [lWortbedID]))"
     " ORDER BY Sachgebiet;"},
    {60, "SachgebietWortIDParam",
     "PARAMETERS lWortID Long;"
     " SELECT DISTINCTROW WSachgebiet.Sachgebiet, WSachgebiet.Abkuerzung, WSachgebiet.Symbol, relWoertSachgebiet.ID_Woerterbuch"
     " FROM WSachgebiet INNER JOIN (Woerterbuch INNER JOIN relWoertSachgebiet ON Woerterbuch.ID_Woerterbuch = relWoertSachgebiet.ID_Woerterbuch) ON WSachgebiet.ID_Sachgebiet = relWoertSachgebiet.ID_WSachgebiet"
     " Where ((relWoertSachgebiet.ID_Woerterbuch Like [lWortID]))"
     " ORDER BY Sachgebiet;"},
    {61, "WortbedeutungParam",
     "PARAMETERS lWordID Long;"
     " SELECT DISTINCTROW Wortbedeutung.ID_Woerterbuch, Wortbedeutung.*"
     " From Wortbedeutung"
     " Where ((Wortbedeutung.ID_Woerterbuch Like [lWordID]))"
     " ORDER BY Wortbedeutung.Wortbedeutung;"},
    {62, "WortbedBspParam",
     "PARAMETERS lWortbedID Long;"
     " SELECT DISTINCTROW WortBedBsp.Beispiel, WortBedBsp.Beispieluebersetzung"
     " FROM Wortbedeutung INNER JOIN WortBedBsp ON Wortbedeutung.ID_Wortbedeutung = WortBedBsp.ID_Wortbedeutung"
     " WHERE WortBedBsp.ID_Wortbedeutung Like [lWortbedID];"},
    {88, "Querverweis_1",
     "select * from Querverweis;"},
    {93, "URL_1",
     "select * from URL;"},
    {95, "QueryQuerverweise",
     "SELECT *"
     " FROM Woerterbuch, Querverweis where"
     " Woerterbuch.ID_Woerterbuch=Querverweis.ID_Woerterbuch;"},
    {96, "BegriffQuerverweisParam",
     "PARAMETERS lWortID Long;"
     " SELECT DISTINCTROW Querverweis.ID_Querverweis, Querverweis.ID_Woerterbuch, Querverweis.ID_WoerterbuchQV, Querverweis.Querverweis"
     " From Querverweis"
     " Where (((Querverweis.ID_Woerterbuch) = [lWortID]))"
     " ORDER BY Querverweis.Querverweis;"},
    {97, "BegriffQuerverweisParam1",
     "PARAMETERS lWortID Long;"
     " SELECT DISTINCTROW Querverweis.ID_Querverweis, Querverweis.ID_Woerterbuch, woerterbuch.ID_Woerterbuch1, Querverweis.ID_WoerterbuchQV, Querverweis.Querverweis, woerterbuch.DatabaseName"
     " From Querverweis, woerterbuch"
     " Where (((Querverweis.id_woerterbuch) = [lWortID] And (Querverweis.id_woerterbuch) = [woerterbuch].[id_woerterbuch]))"
     " ORDER BY Querverweis.Querverweis;"},
    {98, "BegriffQuerverweise",
     "SELECT DISTINCT QueryQuerverweise.Woerterbuch.ID_Woerterbuch, QueryQuerverweise.Begriff, QueryQuerverweise.DatabaseName"
     " From QueryQuerverweise"
     " ORDER BY QueryQuerverweise.Begriff;"},
    {100, "VonBisdatumFilterParam",
     "PARAMETERS sDatumVon Text, sDatumBis Text;"
     " SELECT * From AllWordsOrderByBegriff"
     " WHERE datevalue(datetimestamp) >= datevalue([sDatumVon]) and datevalue(datetimestamp) <= datevalue([sDatumBis]);"},
    {101, "VonBisdatumFilterParam2",
     "PARAMETERS sDatumVon Text, sDatumBis Text;"
     " SELECT * From AllWordsOrderByDateTimeStamp"
     " WHERE datevalue(datetimestamp) >= datevalue([sDatumVon]) and datevalue(datetimestamp) <= datevalue([sDatumBis]);"},
    {102, "SQLTemp",
     "select * from woerterbuch;"},
    {106, "QueryWKategorieWortbedWert",
     "SELECT relWortbedWKat.* FROM relWortbedWKat;"},
    {107, "QueryWKategorieWert",
     "SELECT relWoertWKat.* FROM relWoertWKat;"},
    {108, "ShowBegriffEigenschaftWertParam",
     "SELECT relWoertWKat.ID_WKategorie, relWoertWKat.ID_Woerterbuch, WKategorie.Kategorie, WKategorie.Abkuerzung, relWoertWKat.KategorieWert"
     " FROM WKategorie INNER JOIN relWoertWKat ON WKategorie.ID_WKategorie = relWoertWKat.ID_WKategorie"
     " Where (((relWoertWKat.ID_Woerterbuch) = [lWortID]))"
     " ORDER BY WKategorie.Kategorie;"},
    {109, "ShowWortbedEigenschaftWertParam",
     "SELECT Wortbedeutung.ID_Woerterbuch, relWortbedWKat.ID_Wortbedeutung, relWortbedWKat.ID_WKategorie, WKategorie.Kategorie, WKategorie.Abkuerzung, relWortbedWKat.KategorieWert"
     " FROM Wortbedeutung INNER JOIN (WKategorie INNER JOIN relWortbedWKat ON WKategorie.ID_WKategorie = relWortbedWKat.ID_WKategorie) ON Wortbedeutung.ID_Wortbedeutung = relWortbedWKat.ID_Wortbedeutung"
     " Where (((Wortbedeutung.ID_Woerterbuch) = [lWordID]))"
     " ORDER BY WKategorie.Kategorie;"},
    {110, "WortbedEigenschaftWertParam",
     "SELECT relWortbedWKat.ID_Wortbedeutung, relWortbedWKat.ID_WKategorie, WKategorie.Kategorie, relWortbedWKat.KategorieWert"
     " FROM Wortbedeutung INNER JOIN (WKategorie INNER JOIN relWortbedWKat ON WKategorie.ID_WKategorie = relWortbedWKat.ID_WKategorie) ON Wortbedeutung.ID_Wortbedeutung = relWortbedWKat.ID_Wortbedeutung"
     " Where (((Wortbedeutung.ID_Wortbedeutung) = [lWortbedeutungID]))"
     " ORDER BY WKategorie.Kategorie;"},
    {111, "BegriffEigenschaftWertParam",
     "SELECT relWoertWKat.ID_WKategorie, relWoertWKat.ID_Woerterbuch, WKategorie.Kategorie, relWoertWKat.KategorieWert"
     " FROM Woerterbuch INNER JOIN (WKategorie INNER JOIN relWoertWKat ON WKategorie.ID_WKategorie = relWoertWKat.ID_WKategorie) ON Woerterbuch.ID_Woerterbuch = relWoertWKat.ID_Woerterbuch"
     " Where (((Woerterbuch.ID_Woerterbuch) = [lWortID]))"
     " ORDER BY WKategorie.Kategorie;"},
    {112, "BegriffEigenschaftWertParam1",
     "SELECT relWoertWKat.ID_WKategorie, relWoertWKat.ID_Woerterbuch, WKategorie.Kategorie, WKategorie.Abkuerzung, relWoertWKat.KategorieWert"
     " FROM Woerterbuch INNER JOIN (WKategorie INNER JOIN relWoertWKat ON WKategorie.ID_WKategorie = relWoertWKat.ID_WKategorie) ON Woerterbuch.ID_Woerterbuch = relWoertWKat.ID_Woerterbuch"
     " Where (((Woerterbuch.ID_Woerterbuch) = [lWortID]))"
     " ORDER BY WKategorie.Kategorie;"},
    {121, "QueryWoerterbuchFlat",
     "SELECT WoerterbuchFlat.* FROM WoerterbuchFlat;"},
    {122, "QueryWortbedeutungFlat",
     "SELECT WortbedeutungFlat.* FROM WortbedeutungFlat;"},
    {123, "BegriffAttachmentParam",
     "SELECT Attachment.* From Attachment WHERE (((Attachment.ID_Woerterbuch)=[lWortID]));"},
    {124, "ID_Woerterbuch1Param",
     "PARAMETERS lWortID Long;"
     " SELECT *"
     " From woerterbuch WHERE (((woerterbuch.ID_Woerterbuch1)=[LWortID]));"},
    {125, "QuerySprache",
     "SELECT * from sprache;"},
    {135, "ChangeHistory1",
     "SELECT ChangeHistory.ID_Woerterbuch, DateLastChange, Begriff"
     " FROM Woerterbuch INNER JOIN ChangeHistory ON Woerterbuch.ID_Woerterbuch = ChangeHistory.ID_Woerterbuch"
     " ORDER BY DateLastChange DESC;"},
    {136, "NewHistory1",
     "SELECT distinct NewHistory.ID_Woerterbuch, Woerterbuch.Begriff, Woerterbuch.DateTimeStamp"
     " FROM Woerterbuch INNER JOIN NewHistory ON Woerterbuch.ID_Woerterbuch = NewHistory.ID_Woerterbuch order by Woerterbuch.DateTimeStamp desc;"},
    {139, "AnzeigeWortbedBeispieleBegriffParam",
     "PARAMETERS lWortID Long;"
     " SELECT Wortbedeutung.ID_Wortbedeutung, Wortbedeutung.ID_Woerterbuch, Wortbedeutung.Wortbedeutung, WortBedBsp.Beispiel, WortBedBsp.Beispieluebersetzung"
     " FROM Wortbedeutung LEFT JOIN WortBedBsp ON Wortbedeutung.ID_Wortbedeutung = WortBedBsp.ID_Wortbedeutung"
     " WHERE Wortbedeutung.ID_Woerterbuch = lWortID;"},
    {140, "AnzeigeWortbedKategorieBegriffParam",
     "PARAMETERS lWortID Long;"
     " SELECT Wortbedeutung.ID_Wortbedeutung, Wortbedeutung.ID_Woerterbuch, Wortbedeutung.Wortbedeutung, WKategorie.Kategorie, WKategorie.Abkuerzung, relWortbedWKat.KategorieWert"
     " FROM Wortbedeutung INNER JOIN (WKategorie INNER JOIN relWortbedWKat ON WKategorie.ID_WKategorie = relWortbedWKat.ID_WKategorie) ON Wortbedeutung.ID_Wortbedeutung = relWortbedWKat.ID_Wortbedeutung"
     " WHERE (((Wortbedeutung.ID_Woerterbuch)=[lWortID]));"},
    {141, "AnzeigeWortbedSachgebietBegriffParam",
     "PARAMETERS lWortID Long;"
     " SELECT Wortbedeutung.ID_Wortbedeutung, Wortbedeutung.ID_Woerterbuch, Wortbedeutung.Wortbedeutung, WSachgebiet.Sachgebiet, WSachgebiet.Abkuerzung"
     " FROM WSachgebiet INNER JOIN (Wortbedeutung INNER JOIN relWortbedSachgebiet ON Wortbedeutung.ID_Wortbedeutung = relWortbedSachgebiet.ID_Wortbedeutung) ON WSachgebiet.ID_Sachgebiet = relWortbedSachgebiet.ID_Sachgebiet"
     " WHERE (((Wortbedeutung.ID_Woerterbuch)=[lWortID]));"},
    {142, "SachgebietBegriffParam",
     "PARAMETERS lWortID Long;"
     " SELECT DISTINCT [Woerterbuch].[ID_Woerterbuch], [WSachgebiet].[Sachgebiet], [WSachgebiet].[Abkuerzung]"
     " FROM WSachgebiet INNER JOIN (Woerterbuch INNER JOIN relWoertSachgebiet ON [Woerterbuch].[ID_Woerterbuch]=[relWoertSachgebiet].[ID_Woerterbuch]) ON [WSachgebiet].[ID_Sachgebiet]=[relWoertSachgebiet].[ID_WSachgebiet]"
     " WHERE ((([Woerterbuch].[ID_Woerterbuch])=[lWortID]));"},
    {143, "KategorieBegriffParam",
     "PARAMETERS lWortID Long;"
     " SELECT DISTINCT [Woerterbuch].[ID_Woerterbuch], [WKategorie].[Kategorie], [WKategorie].[Abkuerzung], [relWoertWKat].[KategorieWert]"
     " FROM WKategorie INNER JOIN (Woerterbuch INNER JOIN relWoertWKat ON [Woerterbuch].[ID_Woerterbuch]=[relWoertWKat].[ID_Woerterbuch]) ON [WKategorie].[ID_WKategorie]=[relWoertWKat].[ID_WKategorie]"
     " WHERE [Woerterbuch].[ID_Woerterbuch]=lWortID;"},
    {144, "WortbedBspParam2",
     "PARAMETERS lWortbedID Long;"
     " SELECT DISTINCTROW WortBedBsp.ID_WortbedBsp, WortBedBsp.ID_Wortbedeutung, WortBedBsp.Beispiel, WortBedBsp.Beispieluebersetzung"
     " FROM Wortbedeutung INNER JOIN WortBedBsp ON Wortbedeutung.ID_Wortbedeutung = WortBedBsp.ID_Wortbedeutung"
     " WHERE (((WortBedBsp.ID_Wortbedeutung) Like [lWortbedID]));"},
    {147, "FilterSelektion",
     "select * from woerterbuch;"},
};
// clang-format on

} // namespace

std::span<const QueryText> entryQueryTexts() {
    return kTexts;
}

} // namespace lexo::database::detail

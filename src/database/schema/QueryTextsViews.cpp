#include "QueryTexts.h"

namespace lexo::database::detail {

// Data views, import and search-text sources, trainer, rule and report queries.
// Each text is kept exactly as callers rely on it: adjacent literals join with nothing between.
namespace {

// clang-format off
const QueryText kTexts[] = {
    {50, "ViewBegriffWortbedBsp",
     "SELECT DISTINCTROW Woerterbuch.ID_Woerterbuch, Woerterbuch.DatabaseName, Woerterbuch.SortBegriff, Wortbedeutung.ID_Wortbedeutung, WortBedBsp.ID_WortbedBsp, Woerterbuch.Begriff, Woerterbuch.Aussprache, Woerterbuch.Bemerkung, Wortbedeutung.Wortbedeutung, WortBedBsp.Beispiel, WortBedBsp.Beispieluebersetzung"
     " FROM (Woerterbuch INNER JOIN Wortbedeutung ON Woerterbuch.ID_Woerterbuch = Wortbedeutung.ID_Woerterbuch) INNER JOIN WortBedBsp ON Wortbedeutung.ID_Wortbedeutung = WortBedBsp.ID_Wortbedeutung"
     " ORDER BY Woerterbuch.SortBegriff;"},
    {51, "ViewBegriffKategorie",
     "SELECT DISTINCTROW Woerterbuch.ID_Woerterbuch, Woerterbuch.DatabaseName, Woerterbuch.SortBegriff, WKategorie.ID_WKategorie, Woerterbuch.Begriff, WKategorie.Kategorie, WKategorie.Abkuerzung, relWoertWKat.KategorieWert"
     " FROM Woerterbuch INNER JOIN (WKategorie INNER JOIN relWoertWKat ON WKategorie.ID_WKategorie = relWoertWKat.ID_WKategorie) ON Woerterbuch.ID_Woerterbuch = relWoertWKat.ID_Woerterbuch"
     " ORDER BY Woerterbuch.SortBegriff;"},
    {52, "ViewBegriffSachgebiet",
     "SELECT DISTINCTROW Woerterbuch.ID_Woerterbuch, Woerterbuch.DatabaseName, Woerterbuch.SortBegriff, WSachgebiet.ID_Sachgebiet, Woerterbuch.Begriff, WSachgebiet.Sachgebiet, WSachgebiet.Abkuerzung"
     " FROM WSachgebiet INNER JOIN (Woerterbuch INNER JOIN relWoertSachgebiet ON Woerterbuch.ID_Woerterbuch = relWoertSachgebiet.ID_Woerterbuch) ON WSachgebiet.ID_Sachgebiet = relWoertSachgebiet.ID_WSachgebiet"
     " ORDER BY Woerterbuch.SortBegriff;"},
    {53, "ViewBegriffWortbedKategorie",
     "SELECT DISTINCTROW Woerterbuch.ID_Woerterbuch, Woerterbuch.DatabaseName, Woerterbuch.SortBegriff, Wortbedeutung.ID_Wortbedeutung, WKategorie.ID_WKategorie, Woerterbuch.Begriff, Wortbedeutung.Wortbedeutung, WKategorie.Kategorie, WKategorie.Abkuerzung, relWortbedWKat.KategorieWert"
     " FROM (Woerterbuch INNER JOIN Wortbedeutung ON Woerterbuch.ID_Woerterbuch = Wortbedeutung.ID_Woerterbuch) INNER JOIN (WKategorie INNER JOIN relWortbedWKat ON WKategorie.ID_WKategorie = relWortbedWKat.ID_WKategorie) ON Wortbedeutung.ID_Wortbedeutung = relWortbedWKat.ID_Wortbedeutung"
     " ORDER BY Woerterbuch.SortBegriff;"},
    {54, "ViewBegriffWortbedSachgebiet",
     "SELECT DISTINCTROW Woerterbuch.ID_Woerterbuch, Woerterbuch.DatabaseName, Woerterbuch.SortBegriff, Wortbedeutung.ID_Wortbedeutung, WSachgebiet.ID_Sachgebiet, Woerterbuch.Begriff, Wortbedeutung.Wortbedeutung, WSachgebiet.Sachgebiet, WSachgebiet.Abkuerzung"
     " FROM (Woerterbuch INNER JOIN Wortbedeutung ON Woerterbuch.ID_Woerterbuch = Wortbedeutung.ID_Woerterbuch) INNER JOIN (WSachgebiet INNER JOIN relWortbedSachgebiet ON WSachgebiet.ID_Sachgebiet = relWortbedSachgebiet.ID_Sachgebiet) ON Wortbedeutung.ID_Wortbedeutung = relWortbedSachgebiet.ID_Wortbedeutung"
     " ORDER BY Woerterbuch.SortBegriff;"},
    {55, "ViewBegriffWortbedeutung",
     "SELECT DISTINCTROW Woerterbuch.ID_Woerterbuch, Woerterbuch.DatabaseName, Woerterbuch.SortBegriff, Wortbedeutung.ID_Wortbedeutung, Woerterbuch.Begriff, Woerterbuch.Aussprache, Woerterbuch.Bemerkung, Wortbedeutung.Wortbedeutung"
     " FROM Woerterbuch INNER JOIN Wortbedeutung ON Woerterbuch.ID_Woerterbuch = Wortbedeutung.ID_Woerterbuch"
     " ORDER BY Woerterbuch.SortBegriff;"},
    {65, "ViewAlleInformationen",
     "SELECT DISTINCTROW ExportView1.SortBegriff, ExportView1.Begriff, ExportView1.Aussprache, ExportView1.Bemerkung, ExportView1.Wortbedeutung, ExportView1.Beispiel, ExportView1.Beispieluebersetzung, ExportView1.Kategorie, ExportView1.AbkObjKat, ExportView1.KategorieWert, ExportView1.Sachgebiet, ExportView1.AbkObjSach, WKategorie.Kategorie, WKategorie.Abkuerzung, relWortbedWKat.KategorieWert, WSachgebiet.Sachgebiet, WSachgebiet.Abkuerzung"
     " FROM WKategorie RIGHT JOIN (WSachgebiet RIGHT JOIN ((ExportView1 LEFT JOIN relWortbedWKat ON ExportView1.ID_Wortbedeutung = relWortbedWKat.ID_Wortbedeutung) LEFT JOIN relWortbedSachgebiet ON ExportView1.ID_Wortbedeutung = relWortbedSachgebiet.ID_Wortbedeutung) ON WSachgebiet.ID_Sachgebiet = relWortbedSachgebiet.ID_Sachgebiet) ON WKategorie.ID_WKategorie = relWortbedWKat.ID_WKategorie"
     " ORDER BY ExportView1.SortBegriff;"},
    {66, "ViewAlleInformationenURL",
     "SELECT DISTINCTROW ExportView1.SortBegriff, ExportView1.Begriff, ExportView1.Bemerkung, ExportView1.Kategorie, ExportView1.AbkObjKat, ExportView1.KategorieWert, ExportView1.Sachgebiet, ExportView1.AbkObjSach, URL.URLName, URL.URL, URL.URLNotiz"
     " FROM ExportView1 LEFT JOIN URL ON ExportView1.ID_Woerterbuch = URL.ID_Woerterbuch"
     " ORDER BY ExportView1.SortBegriff;"},
    {79, "ViewBegriffWortbedKateg",
     "PARAMETERS sKategorie Text;"
     " SELECT DISTINCTROW Woerterbuch.Begriff, Woerterbuch.Bemerkung, Wortbedeutung.Wortbedeutung"
     " FROM WKategorie RIGHT JOIN ((Woerterbuch LEFT JOIN Wortbedeutung ON Woerterbuch.ID_Woerterbuch = Wortbedeutung.ID_Woerterbuch) LEFT JOIN relWortbedWKat ON Wortbedeutung.ID_Wortbedeutung = relWortbedWKat.ID_Wortbedeutung) ON WKategorie.ID_WKategorie = relWortbedWKat.ID_WKategorie"
     " Where Kategorie Like [sKategorie]"
     " ORDER BY Woerterbuch.SortBegriff;"},
    {80, "ViewBegriffWortbedSach",
     "PARAMETERS sSachgebiet Text;"
     " SELECT DISTINCTROW Woerterbuch.Begriff, Woerterbuch.Bemerkung, Wortbedeutung.Wortbedeutung"
     " FROM WSachgebiet RIGHT JOIN ((Woerterbuch LEFT JOIN Wortbedeutung ON Woerterbuch.ID_Woerterbuch = Wortbedeutung.ID_Woerterbuch) LEFT JOIN relWortbedSachgebiet ON Wortbedeutung.ID_Wortbedeutung = relWortbedSachgebiet.ID_Wortbedeutung) ON WSachgebiet.ID_Sachgebiet = relWortbedSachgebiet.ID_Sachgebiet"
     " Where (([Sachgebiet] Like [sSachgebiet]))"
     " ORDER BY Woerterbuch.SortBegriff;"},
    {81, "ViewBegriffWortbedKategSach",
     "PARAMETERS sKategorie Text, sSachgebiet Text;"
     " SELECT DISTINCTROW Woerterbuch.Begriff, Woerterbuch.Bemerkung, Wortbedeutung.Wortbedeutung"
     " FROM WSachgebiet RIGHT JOIN (WKategorie RIGHT JOIN (((Woerterbuch LEFT JOIN Wortbedeutung ON Woerterbuch.ID_Woerterbuch = Wortbedeutung.ID_Woerterbuch) LEFT JOIN relWortbedWKat ON Wortbedeutung.ID_Wortbedeutung = relWortbedWKat.ID_Wortbedeutung) LEFT JOIN relWortbedSachgebiet ON Wortbedeutung.ID_Wortbedeutung = relWortbedSachgebiet.ID_Wortbedeutung) ON WKategorie.ID_WKategorie = relWortbedWKat.ID_WKategorie) ON WSachgebiet.ID_Sachgebiet = relWortbedSachgebiet.ID_Sachgebiet"
     " Where Kategorie = [sKategorie] And Sachgebiet = [sSachgebiet]"
     " ORDER BY Woerterbuch.SortBegriff;"},
    {82, "ViewKategBegriffWortbed",
     "PARAMETERS sKategorie Text;"
     " SELECT DISTINCTROW Woerterbuch.Begriff, Woerterbuch.Bemerkung, Wortbedeutung.Wortbedeutung"
     " FROM WKategorie RIGHT JOIN ((Woerterbuch LEFT JOIN Wortbedeutung ON Woerterbuch.ID_Woerterbuch = Wortbedeutung.ID_Woerterbuch) LEFT JOIN relWoertWKat ON Woerterbuch.ID_Woerterbuch = relWoertWKat.ID_Woerterbuch) ON WKategorie.ID_WKategorie = relWoertWKat.ID_WKategorie"
     " Where (([Kategorie] Like [sKategorie]))"
     " ORDER BY Woerterbuch.SortBegriff;"},
    {83, "ViewSachBegriffWortbed",
     "PARAMETERS sSachgebiet Text;"
     " SELECT DISTINCTROW Woerterbuch.Begriff, Woerterbuch.Bemerkung, Wortbedeutung.Wortbedeutung"
     " FROM WSachgebiet RIGHT JOIN ((Woerterbuch LEFT JOIN Wortbedeutung ON Woerterbuch.ID_Woerterbuch = Wortbedeutung.ID_Woerterbuch) LEFT JOIN relWoertSachgebiet ON Woerterbuch.ID_Woerterbuch = relWoertSachgebiet.ID_Woerterbuch) ON WSachgebiet.ID_Sachgebiet = relWoertSachgebiet.ID_WSachgebiet"
     " Where (([Sachgebiet] Like [sSachgebiet]))"
     " ORDER BY Woerterbuch.SortBegriff;"},
    {84, "ViewKategSachBegriffWortbed",
     "PARAMETERS sKategorie Text, sSachgebiet Text;"
     " SELECT DISTINCTROW Woerterbuch.Begriff, Woerterbuch.Bemerkung, Wortbedeutung.Wortbedeutung"
     " FROM WSachgebiet RIGHT JOIN (((Woerterbuch LEFT JOIN (WKategorie RIGHT JOIN relWoertWKat ON WKategorie.ID_WKategorie = relWoertWKat.ID_WKategorie) ON Woerterbuch.ID_Woerterbuch = relWoertWKat.ID_Woerterbuch) LEFT JOIN Wortbedeutung ON Woerterbuch.ID_Woerterbuch = Wortbedeutung.ID_Woerterbuch) LEFT JOIN relWoertSachgebiet ON Woerterbuch.ID_Woerterbuch = relWoertSachgebiet.ID_Woerterbuch) ON WSachgebiet.ID_Sachgebiet = relWoertSachgebiet.ID_WSachgebiet"
     " Where ((WKategorie.Kategorie Like [sKategorie]) And Sachgebiet Like [sSachgebiet])"
     " ORDER BY Woerterbuch.SortBegriff;"},
    {85, "ViewImportFromExternalDB",
     "SELECT Woerterbuch.*, Wortbedeutung.*"
     " FROM Woerterbuch INNER JOIN Wortbedeutung ON Woerterbuch.ID_Woerterbuch = Wortbedeutung.ID_Woerterbuch;"},
    {86, "ViewImportFromExternalDBURL",
     "SELECT Woerterbuch.*, URL.*"
     " FROM Woerterbuch INNER JOIN URL ON Woerterbuch.ID_Woerterbuch = URL.ID_Woerterbuch;"},
    {90, "ViewBegriffOrderByKategorie",
     "SELECT relWoertWKat.*, WKategorie.Kategorie, Woerterbuch.*"
     " From Woerterbuch, relWoertWKat, WKategorie"
     " Where WKategorie.ID_WKategorie = relWoertWKat.ID_WKategorie And Woerterbuch.ID_Woerterbuch = relWoertWKat.ID_Woerterbuch"
     " ORDER BY WKategorie.Kategorie, Woerterbuch.SortBegriff;"},
    {91, "ViewBegriffOrderBySachgebiet",
     "SELECT relWoertsachgebiet.*, WSachgebiet.Sachgebiet, Woerterbuch.Begriff, Woerterbuch.SortBegriff"
     " From Woerterbuch, relWoertsachgebiet, WSachgebiet"
     " Where WSachgebiet.ID_Sachgebiet = relWoertsachgebiet.ID_WSachgebiet And Woerterbuch.ID_Woerterbuch = relWoertsachgebiet.ID_Woerterbuch"
     " ORDER BY WSachgebiet.Sachgebiet, Woerterbuch.SortBegriff;"},
    {92, "ViewBegriffURL",
     "SELECT DISTINCTROW Woerterbuch.ID_Woerterbuch, Woerterbuch.DatabaseName, Woerterbuch.SortBegriff, URL.ID_URL, Woerterbuch.Begriff, URL.URLName, URL.URL, URL.URLNotiz"
     " FROM Woerterbuch INNER JOIN URL ON Woerterbuch.ID_Woerterbuch = URL.ID_Woerterbuch"
     " ORDER BY Woerterbuch.SortBegriff;"},
    {99, "ViewBegriffQuerverweise",
     "SELECT DISTINCTROW Woerterbuch.ID_Woerterbuch, Woerterbuch.DatabaseName, Woerterbuch.SortBegriff, Querverweis.ID_Querverweis, Woerterbuch.Begriff, Querverweis.Querverweis"
     " FROM Woerterbuch INNER JOIN Querverweis ON Woerterbuch.ID_Woerterbuch = Querverweis.ID_Woerterbuch"
     " ORDER BY Woerterbuch.SortBegriff;"},
    {103, "ViewBuildMetaSearch",
     "SELECT DISTINCTROW Woerterbuch.ID_Woerterbuch, Woerterbuch.DatabaseName, Woerterbuch.MetaSuche, Woerterbuch.SortBegriff, Wortbedeutung.ID_Wortbedeutung, WortBedBsp.ID_WortbedBsp, Woerterbuch.Begriff, Woerterbuch.Aussprache, Woerterbuch.Bemerkung, Wortbedeutung.Wortbedeutung, WortBedBsp.Beispiel, WortBedBsp.Beispieluebersetzung"
     " FROM (Woerterbuch LEFT JOIN Wortbedeutung ON Woerterbuch.ID_Woerterbuch = Wortbedeutung.ID_Woerterbuch) LEFT JOIN WortBedBsp ON Wortbedeutung.ID_Wortbedeutung = WortBedBsp.ID_Wortbedeutung"
     " ORDER BY Woerterbuch.ID_Woerterbuch, Woerterbuch.SortBegriff;"},
    {113, "QueryReporting",
     "SELECT Woerterbuch.ID_Woerterbuch, Woerterbuch.ID_Woerterbuch1, Woerterbuch.Begriff, Woerterbuch.DatabaseName, Woerterbuch.Bild, Woerterbuch.Aussprache, Woerterbuch.SortBegriff, Woerterbuch.Unterbegriff, Woerterbuch.Bemerkung, Wortbedeutung.ID_Wortbedeutung, Wortbedeutung.Wortbedeutung, WoerterbuchFlat.EigenschaftenZumBegriff, WoerterbuchFlat.AbkEigenschaftenZumBegriff, WoerterbuchFlat.AbkSachgebieteZumBegriff, WoerterbuchFlat.SachgebieteZumBegriff, WortbedeutungFlat.ID_Wortbedeutung, WortbedeutungFlat.EigenschaftenZurWortbedeutung, WortbedeutungFlat.SachgebieteZurWortbedeutung, WortbedeutungFlat.AbkEigenschaftenZurWortbedeutung, WortbedeutungFlat.AbkSachgebieteZurWortbedeutung, WortbedeutungFlat.Beispiele, WortbedeutungFlat.Beispieluebersetzungen, WoerterbuchFlat.Querverweise, WoerterbuchFlat.URLs"
     " FROM ((Woerterbuch LEFT JOIN WoerterbuchFlat ON Woerterbuch.ID_Woerterbuch = WoerterbuchFlat.ID_Woerterbuch) LEFT JOIN Wortbedeutung ON Woerterbuch.ID_Woerterbuch = Wortbedeutung.ID_Woerterbuch) LEFT JOIN WortbedeutungFlat ON Wortbedeutung.ID_Wortbedeutung = WortbedeutungFlat.ID_Wortbedeutung;"},
    {114, "QueryReportingURL",
     "SELECT [Woerterbuch].[ID_Woerterbuch], [Woerterbuch].[ID_Woerterbuch1], [Woerterbuch].[Begriff], [Woerterbuch].[Aussprache], [Woerterbuch].[Bild], [Woerterbuch].[DatabaseName], [Woerterbuch].[SortBegriff], [Woerterbuch].[Unterbegriff], [Woerterbuch].[Bemerkung], [WoerterbuchFlat].[EigenschaftenZumBegriff], [WoerterbuchFlat].[AbkEigenschaftenZumBegriff], [WoerterbuchFlat].[AbkSachgebieteZumBegriff], [WoerterbuchFlat].[SachgebieteZumBegriff], [WoerterbuchFlat].[Querverweise], [WoerterbuchFlat].[URLs]"
     " FROM Woerterbuch LEFT JOIN WoerterbuchFlat ON [Woerterbuch].[ID_Woerterbuch]=[WoerterbuchFlat].[ID_Woerterbuch];"},
    {115, "QueryReportingURLQuerverweise",
     "SELECT [Querverweis].[Querverweis], [Woerterbuch].[ID_Woerterbuch], [Woerterbuch].[ID_Woerterbuch1], [Woerterbuch].[Begriff], [Woerterbuch].[DatabaseName], [Woerterbuch].[Bild], [Woerterbuch].[Aussprache], [Woerterbuch].[SortBegriff], [Woerterbuch].[Unterbegriff], [Woerterbuch].[Bemerkung], [WoerterbuchFlat].[EigenschaftenZumBegriff], [WoerterbuchFlat].[AbkEigenschaftenZumBegriff], [WoerterbuchFlat].[AbkSachgebieteZumBegriff], [WoerterbuchFlat].[SachgebieteZumBegriff], [WoerterbuchFlat].[Querverweise], [WoerterbuchFlat].[URLs]"
     " FROM (Woerterbuch INNER JOIN Querverweis ON [Woerterbuch].[ID_Woerterbuch]=[Querverweis].[ID_Woerterbuch]) LEFT JOIN WoerterbuchFlat ON [Woerterbuch].[ID_Woerterbuch]=[WoerterbuchFlat].[ID_Woerterbuch];"},
    {116, "QueryReportingURLEigenschaftenZumBegriff",
     "SELECT [WKategorie].[Kategorie], [Woerterbuch].[ID_Woerterbuch], [Woerterbuch].[ID_Woerterbuch1], [Woerterbuch].[Begriff], [Woerterbuch].[DatabaseName], [Woerterbuch].[Bild], [Woerterbuch].[Aussprache], [Woerterbuch].[SortBegriff], [Woerterbuch].[Unterbegriff], [Woerterbuch].[Bemerkung], [WoerterbuchFlat].[EigenschaftenZumBegriff], [WoerterbuchFlat].[AbkEigenschaftenZumBegriff], [WoerterbuchFlat].[AbkSachgebieteZumBegriff], [WoerterbuchFlat].[SachgebieteZumBegriff], [WoerterbuchFlat].[Querverweise], [WoerterbuchFlat].[URLs]"
     " FROM (Woerterbuch INNER JOIN (WKategorie INNER JOIN relWoertWKat ON [WKategorie].[ID_WKategorie]=[relWoertWKat].[ID_WKategorie]) ON [Woerterbuch].[ID_Woerterbuch]=[relWoertWKat].[ID_Woerterbuch]) LEFT JOIN WoerterbuchFlat ON [Woerterbuch].[ID_Woerterbuch]=[WoerterbuchFlat].[ID_Woerterbuch];"},
    {117, "QueryReportingURLSachgebieteZumBegriff",
     "SELECT WSachgebiet.Sachgebiet, Woerterbuch.ID_Woerterbuch, Woerterbuch.ID_Woerterbuch1, Woerterbuch.Begriff, Woerterbuch.Aussprache, Woerterbuch.DatabaseName, Woerterbuch.Bild, Woerterbuch.SortBegriff, Woerterbuch.Unterbegriff, Woerterbuch.Bemerkung, WoerterbuchFlat.EigenschaftenZumBegriff, WoerterbuchFlat.AbkEigenschaftenZumBegriff, WoerterbuchFlat.AbkSachgebieteZumBegriff, WoerterbuchFlat.SachgebieteZumBegriff, WoerterbuchFlat.Querverweise, WoerterbuchFlat.URLs"
     " FROM WSachgebiet INNER JOIN ((Woerterbuch INNER JOIN relWoertSachgebiet ON Woerterbuch.ID_Woerterbuch = relWoertSachgebiet.ID_Woerterbuch) LEFT JOIN WoerterbuchFlat ON Woerterbuch.ID_Woerterbuch = WoerterbuchFlat.ID_Woerterbuch) ON WSachgebiet.ID_Sachgebiet = relWoertSachgebiet.ID_WSachgebiet;"},
    {118, "QueryReportingSachgebieteZumBegriff",
     "SELECT WSachgebiet.Sachgebiet, Woerterbuch.ID_Woerterbuch, Woerterbuch.ID_Woerterbuch1, Woerterbuch.Begriff, Woerterbuch.Aussprache, Woerterbuch.DatabaseName, Woerterbuch.Bild, Woerterbuch.SortBegriff, Woerterbuch.Unterbegriff, Woerterbuch.Bemerkung, Wortbedeutung.ID_Wortbedeutung, Wortbedeutung.Wortbedeutung, WoerterbuchFlat.EigenschaftenZumBegriff, WoerterbuchFlat.AbkEigenschaftenZumBegriff, WoerterbuchFlat.AbkSachgebieteZumBegriff, WoerterbuchFlat.SachgebieteZumBegriff, WortbedeutungFlat.ID_Wortbedeutung, WortbedeutungFlat.EigenschaftenZurWortbedeutung, WortbedeutungFlat.SachgebieteZurWortbedeutung, WortbedeutungFlat.AbkEigenschaftenZurWortbedeutung, WortbedeutungFlat.AbkSachgebieteZurWortbedeutung, WortbedeutungFlat.Beispiele, WortbedeutungFlat.Beispieluebersetzungen, WoerterbuchFlat.Querverweise, WoerterbuchFlat.URLs"
     " FROM WSachgebiet INNER JOIN ((((Woerterbuch INNER JOIN relWoertSachgebiet ON Woerterbuch.ID_Woerterbuch = relWoertSachgebiet.ID_Woerterbuch) LEFT JOIN WoerterbuchFlat ON Woerterbuch.ID_Woerterbuch = WoerterbuchFlat.ID_Woerterbuch) LEFT JOIN Wortbedeutung ON Woerterbuch.ID_Woerterbuch = Wortbedeutung.ID_Woerterbuch) LEFT JOIN WortbedeutungFlat ON Wortbedeutung.ID_Wortbedeutung = WortbedeutungFlat.ID_Wortbedeutung) ON WSachgebiet.ID_Sachgebiet = relWoertSachgebiet.ID_WSachgebiet;"},
    {119, "QueryReportingEigenschaftenZumBegriff",
     "SELECT WKategorie.Kategorie, Woerterbuch.ID_Woerterbuch, Woerterbuch.ID_Woerterbuch1, Woerterbuch.Begriff, Woerterbuch.Aussprache, Woerterbuch.Bild, Woerterbuch.DatabaseName, Woerterbuch.SortBegriff, Woerterbuch.Unterbegriff, Woerterbuch.Bemerkung, Wortbedeutung.ID_Wortbedeutung, Wortbedeutung.Wortbedeutung, WoerterbuchFlat.EigenschaftenZumBegriff, WoerterbuchFlat.AbkEigenschaftenZumBegriff, WoerterbuchFlat.AbkSachgebieteZumBegriff, WoerterbuchFlat.SachgebieteZumBegriff, WortbedeutungFlat.ID_Wortbedeutung, WortbedeutungFlat.EigenschaftenZurWortbedeutung, WortbedeutungFlat.SachgebieteZurWortbedeutung, WortbedeutungFlat.AbkEigenschaftenZurWortbedeutung, WortbedeutungFlat.AbkSachgebieteZurWortbedeutung, WortbedeutungFlat.Beispiele, WortbedeutungFlat.Beispieluebersetzungen, WoerterbuchFlat.Querverweise, WoerterbuchFlat.URLs"
     " FROM (((Woerterbuch INNER JOIN (WKategorie INNER JOIN relWoertWKat ON WKategorie.ID_WKategorie = relWoertWKat.ID_WKategorie) ON Woerterbuch.ID_Woerterbuch = relWoertWKat.ID_Woerterbuch) LEFT JOIN WoerterbuchFlat ON Woerterbuch.ID_Woerterbuch = WoerterbuchFlat.ID_Woerterbuch) LEFT JOIN Wortbedeutung ON Woerterbuch.ID_Woerterbuch = Wortbedeutung.ID_Woerterbuch) LEFT JOIN WortbedeutungFlat ON Wortbedeutung.ID_Wortbedeutung = WortbedeutungFlat.ID_Wortbedeutung;"},
    {120, "QueryReportingQuerverweise",
     "SELECT Querverweis.Querverweis, Woerterbuch.ID_Woerterbuch, Woerterbuch.ID_Woerterbuch1, Woerterbuch.Begriff, Woerterbuch.Aussprache, Woerterbuch.DatabaseName, Woerterbuch.Bild, Woerterbuch.SortBegriff, Woerterbuch.Unterbegriff, Woerterbuch.Bemerkung, Wortbedeutung.ID_Wortbedeutung, Wortbedeutung.Wortbedeutung, WoerterbuchFlat.EigenschaftenZumBegriff, WoerterbuchFlat.AbkEigenschaftenZumBegriff, WoerterbuchFlat.AbkSachgebieteZumBegriff, WoerterbuchFlat.SachgebieteZumBegriff, WortbedeutungFlat.ID_Wortbedeutung, WortbedeutungFlat.EigenschaftenZurWortbedeutung, WortbedeutungFlat.SachgebieteZurWortbedeutung, WortbedeutungFlat.AbkEigenschaftenZurWortbedeutung, WortbedeutungFlat.AbkSachgebieteZurWortbedeutung, WortbedeutungFlat.Beispiele, WortbedeutungFlat.Beispieluebersetzungen, WoerterbuchFlat.Querverweise, WoerterbuchFlat.URLs"
     " FROM (((Woerterbuch INNER JOIN Querverweis ON Woerterbuch.ID_Woerterbuch = Querverweis.ID_Woerterbuch) LEFT JOIN WoerterbuchFlat ON Woerterbuch.ID_Woerterbuch = WoerterbuchFlat.ID_Woerterbuch) LEFT JOIN Wortbedeutung ON Woerterbuch.ID_Woerterbuch = Wortbedeutung.ID_Woerterbuch) LEFT JOIN WortbedeutungFlat ON Wortbedeutung.ID_Wortbedeutung = WortbedeutungFlat.ID_Wortbedeutung"
     " ORDER BY Querverweis.Querverweis;"},
    {126, "ViewRegelEingabe1",
     "SELECT Regeln.*, RegelVarianten.*"
     " FROM Regeln INNER JOIN RegelVarianten ON Regeln.RegelID = RegelVarianten.RegelID;"},
    {127, "QueryRelRegelVariantenWKatWert",
     "SELECT * from RelRegelVariantenWKat;"},
    {128, "QueryRelRegelVariantenWSachgebiet",
     "SELECT RelRegelVariantenWSachgebiet.* FROM RelRegelVariantenWSachgebiet;"},
    {129, "RegelVariantenEigenschaftWertParam",
     "SELECT RelRegelVariantenWKat.ID_WKategorie, RelRegelVariantenWKat.RegelVariantenID, WKategorie.Kategorie, RelRegelVariantenWKat.KategorieWert"
     " FROM WKategorie INNER JOIN (RegelVarianten INNER JOIN RelRegelVariantenWKat ON RegelVarianten.RegelVariantenID = RelRegelVariantenWKat.RegelVariantenID) ON WKategorie.ID_WKategorie = RelRegelVariantenWKat.ID_WKategorie"
     " Where (((RegelVarianten.RegelVariantenID) = [lRegelVariantenID]))"
     " ORDER BY WKategorie.Kategorie;"},
    {130, "RegelVariantenSachgebietParam",
     "SELECT DISTINCTROW WSachgebiet.*, RelRegelVariantenWSachgebiet.*, RegelVarianten.*"
     " FROM WSachgebiet INNER JOIN (RegelVarianten INNER JOIN RelRegelVariantenWSachgebiet ON RegelVarianten.RegelVariantenID = RelRegelVariantenWSachgebiet.RegelVariantenID) ON WSachgebiet.ID_Sachgebiet = RelRegelVariantenWSachgebiet.ID_Sachgebiet"
     " WHERE (((RegelVarianten.RegelVariantenID)=[lRegelVariantenID]));"},
    {131, "ViewRegeln1",
     "SELECT * FROM Regeln order by regelname;"},
    {132, "ViewRegelEingabeParam1",
     "SELECT Regeln.*, RegelVarianten.*"
     " FROM Regeln INNER JOIN RegelVarianten ON Regeln.RegelID = RegelVarianten.RegelID"
     " WHERE (((Regeln.RegelID)=[lRegelID]));"},
    {133, "ViewRegelEingabeParamOrderByPrioritaet1",
     "SELECT Regeln.*, RegelVarianten.*"
     " FROM Regeln INNER JOIN RegelVarianten ON Regeln.RegelID = RegelVarianten.RegelID"
     " WHERE (((Regeln.RegelID)=[lRegelID])) order by variantenprioritaet;"},
    {137, "QueryReportingEinzelBegriff",
     "SELECT Woerterbuch.ID_Woerterbuch, Woerterbuch.ID_Woerterbuch1, Woerterbuch.Begriff, Woerterbuch.DatabaseName, Woerterbuch.Bild, Woerterbuch.Aussprache, Woerterbuch.SortBegriff, Woerterbuch.Unterbegriff, Woerterbuch.Bemerkung, Wortbedeutung.ID_Wortbedeutung, Wortbedeutung.Wortbedeutung, WoerterbuchFlat.EigenschaftenZumBegriff, WoerterbuchFlat.AbkEigenschaftenZumBegriff, WoerterbuchFlat.AbkSachgebieteZumBegriff, WoerterbuchFlat.SachgebieteZumBegriff, WortbedeutungFlat.ID_Wortbedeutung, WortbedeutungFlat.EigenschaftenZurWortbedeutung, WortbedeutungFlat.SachgebieteZurWortbedeutung, WortbedeutungFlat.AbkEigenschaftenZurWortbedeutung, WortbedeutungFlat.AbkSachgebieteZurWortbedeutung, WortbedeutungFlat.Beispiele, WortbedeutungFlat.Beispieluebersetzungen, WoerterbuchFlat.Querverweise, WoerterbuchFlat.URLs"
     " FROM ((Woerterbuch LEFT JOIN WoerterbuchFlat ON Woerterbuch.ID_Woerterbuch = WoerterbuchFlat.ID_Woerterbuch) LEFT JOIN Wortbedeutung ON Woerterbuch.ID_Woerterbuch = Wortbedeutung.ID_Woerterbuch) LEFT JOIN WortbedeutungFlat ON Wortbedeutung.ID_Wortbedeutung = WortbedeutungFlat.ID_Wortbedeutung"
     " WHERE (((Woerterbuch.ID_Woerterbuch)=[lWordID] or ID_Woerterbuch1 = [lWordID]));"},
    {138, "QueryReportingURLEinzelBegriff",
     "SELECT [Woerterbuch].[ID_Woerterbuch], [Woerterbuch].[ID_Woerterbuch1], [Woerterbuch].[Begriff], [Woerterbuch].[Aussprache], [Woerterbuch].[Bild], [Woerterbuch].[DatabaseName], [Woerterbuch].[SortBegriff], [Woerterbuch].[Unterbegriff], [Woerterbuch].[Bemerkung], [WoerterbuchFlat].[EigenschaftenZumBegriff], [WoerterbuchFlat].[AbkEigenschaftenZumBegriff], [WoerterbuchFlat].[AbkSachgebieteZumBegriff], [WoerterbuchFlat].[SachgebieteZumBegriff], [WoerterbuchFlat].[Querverweise], [WoerterbuchFlat].[URLs]"
     " FROM Woerterbuch LEFT JOIN WoerterbuchFlat ON [Woerterbuch].[ID_Woerterbuch]=[WoerterbuchFlat].[ID_Woerterbuch]"
     " WHERE [Woerterbuch].[ID_Woerterbuch]=lWordID or ID_Woerterbuch1 = [lWordID];"},
    {145, "ViewBegriffOhneWortBedeutung",
     "SELECT DISTINCTROW Woerterbuch.ID_Woerterbuch, Woerterbuch.DatabaseName, Woerterbuch.SortBegriff, Wortbedeutung.ID_Wortbedeutung, Woerterbuch.Begriff, Woerterbuch.Aussprache, Woerterbuch.Bemerkung, Wortbedeutung.Wortbedeutung"
     " FROM Woerterbuch left JOIN Wortbedeutung ON Woerterbuch.ID_Woerterbuch = Wortbedeutung.ID_Woerterbuch"
     " Where (((Wortbedeutung.Wortbedeutung) Is Null))"
     " ORDER BY Woerterbuch.SortBegriff;"},
    {146, "ViewBegriffWortbedeutung3",
     "SELECT DISTINCTROW Woerterbuch.ID_Woerterbuch, Woerterbuch.DatabaseName, Woerterbuch.DateTimeStamp, Woerterbuch.SortBegriff, Wortbedeutung.ID_Wortbedeutung, Woerterbuch.Begriff, Woerterbuch.Aussprache, Woerterbuch.Bemerkung, Wortbedeutung.Wortbedeutung, WortBedBsp.Beispiel, WortBedBsp.Beispieluebersetzung"
     " FROM (Woerterbuch INNER JOIN Wortbedeutung ON Woerterbuch.ID_Woerterbuch = Wortbedeutung.ID_Woerterbuch) LEFT JOIN WortBedBsp ON Wortbedeutung.ID_Wortbedeutung = WortBedBsp.ID_Wortbedeutung"
     " ORDER BY Woerterbuch.SortBegriff;"},
    {148, "Productivity1",
     "select woerterbuch.DateTimeStamp, WZeit.* from woerterbuch, WZeit"
     " where datevalue(woerterbuch.DateTimeStamp) = WZeit.full_date;"},
};
// clang-format on

} // namespace

std::span<const QueryText> viewQueryTexts() {
    return kTexts;
}

} // namespace lexo::database::detail

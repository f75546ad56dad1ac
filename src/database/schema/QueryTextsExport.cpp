#include "QueryTexts.h"

namespace lexo::database::detail {

// ExportView1 and the export, clipboard and print layers built on it.
// Each text is kept exactly as callers rely on it: adjacent literals join with nothing between.
namespace {

// clang-format off
const QueryText kTexts[] = {
    {63, "ExportView1",
     "SELECT DISTINCTROW Woerterbuch.ID_Woerterbuch, Woerterbuch.ID_Woerterbuch1, Woerterbuch.Begriff, Woerterbuch.SortBegriff, Woerterbuch.Ebene, Woerterbuch.Prioritaet, Woerterbuch.Aussprache, Woerterbuch.Bemerkung, Woerterbuch.Bild, Woerterbuch.Klang, Woerterbuch.Unterbegriff, Woerterbuch.DatabaseName, Woerterbuch.DateTimeStamp, Woerterbuch.DateTimeStampLastChange, Wortbedeutung.Wortbedeutung, Wortbedeutung.ID_Wortbedeutung, WortBedBsp.Beispiel, WortBedBsp.Beispieluebersetzung, WKategorie.Kategorie, relWoertWKat.KategorieWert, WKategorie.Abkuerzung AS AbkObjKat, WSachgebiet.Sachgebiet, WSachgebiet.Abkuerzung AS AbkObjSach"
     " FROM WSachgebiet RIGHT JOIN ((((Woerterbuch LEFT JOIN relWoertSachgebiet ON Woerterbuch.ID_Woerterbuch = relWoertSachgebiet.ID_Woerterbuch) LEFT JOIN (WKategorie RIGHT JOIN relWoertWKat ON WKategorie.ID_WKategorie = relWoertWKat.ID_WKategorie) ON Woerterbuch.ID_Woerterbuch = relWoertWKat.ID_Woerterbuch) LEFT JOIN Wortbedeutung ON Woerterbuch.ID_Woerterbuch = Wortbedeutung.ID_Woerterbuch) LEFT JOIN WortBedBsp ON Wortbedeutung.ID_Wortbedeutung = WortBedBsp.ID_Wortbedeutung) ON WSachgebiet.ID_Sachgebiet = relWoertSachgebiet.ID_WSachgebiet;"},
    {64, "ExportView2",
     "SELECT DISTINCTROW ExportView1.ID_Woerterbuch, ExportView1.ID_Woerterbuch1, ExportView1.Begriff, ExportView1.SortBegriff, ExportView1.Ebene, ExportView1.Aussprache, ExportView1.Bemerkung, ExportView1.DatabaseName, ExportView1.Wortbedeutung, ExportView1.Beispiel, ExportView1.Beispieluebersetzung, ExportView1.Kategorie, ExportView1.AbkObjKat, ExportView1.Sachgebiet, ExportView1.AbkObjSach, WKategorie.Kategorie, WKategorie.Abkuerzung, WSachgebiet.Sachgebiet, WSachgebiet.Abkuerzung"
     " FROM WKategorie RIGHT JOIN (WSachgebiet RIGHT JOIN ((ExportView1 LEFT JOIN relWortbedWKat ON ExportView1.ID_Wortbedeutung = relWortbedWKat.ID_Wortbedeutung) LEFT JOIN relWortbedSachgebiet ON ExportView1.ID_Wortbedeutung = relWortbedSachgebiet.ID_Wortbedeutung) ON WSachgebiet.ID_Sachgebiet = relWortbedSachgebiet.ID_Sachgebiet) ON WKategorie.ID_WKategorie = relWortbedWKat.ID_WKategorie"
     " ORDER BY ExportView1.SortBegriff;"},
    {67, "ExportinDBViewAlleInformationen",
     "SELECT DISTINCTROW ExportView1.ID_Woerterbuch, ExportView1.ID_Woerterbuch1, ExportView1.Prioritaet, ExportView1.Ebene, ExportView1.Begriff, ExportView1.SortBegriff, ExportView1.Aussprache, ExportView1.Bild, ExportView1.Klang, ExportView1.Bemerkung, ExportView1.Unterbegriff, ExportView1.DateTimeStampLastChange, ExportView1.DateTimeStamp, ExportView1.DatabaseName, ExportView1.ID_Wortbedeutung, ExportView1.Wortbedeutung, ExportView1.Beispiel, ExportView1.Beispieluebersetzung, ExportView1.Kategorie, ExportView1.KategorieWert, ExportView1.AbkObjKat, ExportView1.Sachgebiet, ExportView1.AbkObjSach, WKategorie.Kategorie, relWortbedWKat.KategorieWert, WKategorie.Abkuerzung, WSachgebiet.Sachgebiet, WSachgebiet.Abkuerzung, WKategorie.ID_WKategorie"
     " FROM WKategorie RIGHT JOIN (WSachgebiet RIGHT JOIN ((ExportView1 LEFT JOIN relWortbedWKat ON ExportView1.ID_Wortbedeutung = relWortbedWKat.ID_Wortbedeutung) LEFT JOIN relWortbedSachgebiet ON ExportView1.ID_Wortbedeutung = relWortbedSachgebiet.ID_Wortbedeutung) ON WSachgebiet.ID_Sachgebiet = relWortbedSachgebiet.ID_Sachgebiet) ON WKategorie.ID_WKategorie = relWortbedWKat.ID_WKategorie"
     " ORDER BY ExportView1.SortBegriff;"},
    {68, "ExportinDBViewAlleInformationenNew",
     "SELECT DISTINCTROW ExportView1.Ebene, ExportView1.Begriff, ExportView1.SortBegriff, ExportView1.Aussprache, ExportView1.Bemerkung, ExportView1.DatabaseName, ExportView1.Wortbedeutung, ExportView1.Beispiel, ExportView1.Beispieluebersetzung, ExportView1.Kategorie, ExportView1.AbkObjKat, ExportView1.Sachgebiet, ExportView1.AbkObjSach, WKategorie.Kategorie, WKategorie.Abkuerzung, WSachgebiet.Sachgebiet, WSachgebiet.Abkuerzung"
     " FROM WKategorie RIGHT JOIN (WSachgebiet RIGHT JOIN ((ExportView1 LEFT JOIN relWortbedWKat ON ExportView1.ID_Wortbedeutung = relWortbedWKat.ID_Wortbedeutung) LEFT JOIN relWortbedSachgebiet ON ExportView1.ID_Wortbedeutung = relWortbedSachgebiet.ID_Wortbedeutung) ON WSachgebiet.ID_Sachgebiet = relWortbedSachgebiet.ID_Sachgebiet) ON WKategorie.ID_WKategorie = relWortbedWKat.ID_WKategorie"
     " ORDER BY ExportView1.SortBegriff;"},
    {69, "PrintBegriffeErsteEbene",
     "SELECT DISTINCTROW *"
     " From exportindbviewalleinformationen"
     " Where ((exportindbviewalleinformationen.ID_Woerterbuch = [ID_Woerterbuch1]))"
     " ORDER BY exportindbviewalleinformationen.SortBegriff, exportindbviewalleinformationen.Wortbedeutung, exportindbviewalleinformationen.ID_Wortbedeutung;"},
    {70, "PrintBegriffeFolgeEbenen",
     "SELECT DISTINCTROW *"
     " From exportindbviewalleinformationen"
     " Where ((exportindbviewalleinformationen.ID_Woerterbuch <> [ID_Woerterbuch1]))"
     " ORDER BY exportindbviewalleinformationen.ID_Woerterbuch1, exportindbviewalleinformationen.ID_Woerterbuch, exportindbviewalleinformationen.prioritaet, exportindbviewalleinformationen.SortBegriff, exportindbviewalleinformationen.Wortbedeutung;"},
    {71, "PrintBegriffKategorieParam",
     "PARAMETERS sKategorie Text;"
     " SELECT DISTINCTROW *"
     " From exportindbviewalleinformationen"
     " Where ((exportindbviewalleinformationen.ID_Woerterbuch = [ID_Woerterbuch1]))"
     " and exportview1.Kategorie = [sKategorie]"
     " ORDER BY exportindbviewalleinformationen.SortBegriff, exportindbviewalleinformationen.Wortbedeutung;"},
    {72, "PrintBegriffSachgebietKategorieParam",
     "PARAMETERS sKategorie Text, sSachgebiet Text;"
     " SELECT DISTINCTROW *"
     " From exportindbviewalleinformationen"
     " Where ((exportindbviewalleinformationen.ID_Woerterbuch = [ID_Woerterbuch1]))"
     " and exportview1.Kategorie = [sKategorie] and exportview1.WSachgebiet.Sachgebiet = [sSachgebiet]"
     " ORDER BY exportindbviewalleinformationen.SortBegriff, exportindbviewalleinformationen.Wortbedeutung;"},
    {73, "PrintBegriffSachgebietParam",
     " PARAMETERS sSachgebiet Text;"
     " SELECT DISTINCTROW *"
     " From exportindbviewalleinformationen"
     " Where ((exportindbviewalleinformationen.ID_Woerterbuch = [ID_Woerterbuch1]))"
     " and  exportview1.WSachgebiet.Sachgebiet = [sSachgebiet]"
     " ORDER BY exportindbviewalleinformationen.SortBegriff, exportindbviewalleinformationen.Wortbedeutung;"},
    {74, "PrintKategorieParam",
     "PARAMETERS sKategorie Text;"
     " SELECT DISTINCTROW *"
     " From exportindbviewalleinformationen"
     " Where ((exportindbviewalleinformationen.ID_Woerterbuch = [ID_Woerterbuch1]))"
     " and exportindbviewalleinformationen.Wkategorie.Kategorie = [sKategorie]"
     " ORDER BY exportindbviewalleinformationen.SortBegriff, exportindbviewalleinformationen.Wortbedeutung;"},
    {75, "PrintSachgebietKategorieParam",
     "PARAMETERS sKategorie Text, sSachgebiet Text;"
     " SELECT DISTINCTROW *"
     " From exportindbviewalleinformationen"
     " Where ((exportindbviewalleinformationen.ID_Woerterbuch = [ID_Woerterbuch1]))"
     " and exportindbviewalleinformationen.Wkategorie.Kategorie = [sKategorie] and exportindbviewalleinformationen.WSachgebiet.Sachgebiet = [sSachgebiet]"
     " ORDER BY exportindbviewalleinformationen.SortBegriff, exportindbviewalleinformationen.Wortbedeutung;"},
    {76, "PrintSachgebietParam",
     "PARAMETERS sSachgebiet Text;"
     " SELECT DISTINCTROW *"
     " From exportindbviewalleinformationen"
     " Where ((exportindbviewalleinformationen.ID_Woerterbuch = [ID_Woerterbuch1]))"
     " and exportindbviewalleinformationen.WSachgebiet.Sachgebiet = [sSachgebiet]"
     " ORDER BY exportindbviewalleinformationen.SortBegriff, exportindbviewalleinformationen.Wortbedeutung;"},
    {77, "ExportInZwischenablage",
     "PARAMETERS lWordID Long;"
     " SELECT DISTINCTROW ExportView1.DatabaseName, ExportView1.Begriff, ExportView1.Aussprache, ExportView1.Bemerkung, ExportView1.ID_Wortbedeutung, ExportView1.Wortbedeutung, ExportView1.Beispiel, ExportView1.Beispieluebersetzung, ExportView1.Kategorie, ExportView1.AbkObjKat, ExportView1.KategorieWert, ExportView1.Sachgebiet, ExportView1.AbkObjSach, WKategorie.Kategorie, WKategorie.Abkuerzung, relWortbedWKat.KategorieWert, WSachgebiet.Sachgebiet, WSachgebiet.Abkuerzung, Querverweis.Querverweis"
     " FROM WKategorie RIGHT JOIN (WSachgebiet RIGHT JOIN (((ExportView1 LEFT JOIN relWortbedWKat ON ExportView1.ID_Wortbedeutung = relWortbedWKat.ID_Wortbedeutung) LEFT JOIN relWortbedSachgebiet ON ExportView1.ID_Wortbedeutung = relWortbedSachgebiet.ID_Wortbedeutung) LEFT JOIN Querverweis ON ExportView1.ID_Woerterbuch = Querverweis.ID_Woerterbuch) ON WSachgebiet.ID_Sachgebiet = relWortbedSachgebiet.ID_Sachgebiet) ON WKategorie.ID_WKategorie = relWortbedWKat.ID_WKategorie"
     " Where (((ExportView1.ID_Woerterbuch) = [lwordid]))"
     " ORDER BY ExportView1.Wortbedeutung;"},
    {78, "ExportInZwischenablageURL",
     "PARAMETERS lWordID Long;"
     " SELECT DISTINCTROW ExportView1.DatabaseName, ExportView1.Begriff, ExportView1.Bemerkung, ExportView1.Kategorie, ExportView1.AbkObjKat, ExportView1.KategorieWert, ExportView1.Sachgebiet, ExportView1.AbkObjSach, URL.ID_URL, URL.URLName, URL.URL, URL.URLNotiz, Querverweis.Querverweis"
     " FROM (ExportView1 LEFT JOIN URL ON ExportView1.ID_Woerterbuch = URL.ID_Woerterbuch) LEFT JOIN Querverweis ON ExportView1.ID_Woerterbuch = Querverweis.ID_Woerterbuch"
     " Where (((ExportView1.ID_Woerterbuch) = [lWordID]))"
     " ORDER BY URL.URLName;"},
    {87, "ViewAllInfosEbene2",
     "SELECT DISTINCTROW ExportView1.ID_Woerterbuch, ExportView1.ID_Woerterbuch1, ExportView1.Begriff, ExportView1.Ebene, ExportView1.Aussprache, ExportView1.Bemerkung, ExportView1.Wortbedeutung, ExportView1.Beispiel, ExportView1.Beispieluebersetzung, ExportView1.Kategorie, ExportView1.AbkObjKat, ExportView1.Sachgebiet, ExportView1.AbkObjSach, WKategorie.Kategorie, WKategorie.Abkuerzung, WSachgebiet.Sachgebiet, WSachgebiet.Abkuerzung"
     " FROM WKategorie RIGHT JOIN (WSachgebiet RIGHT JOIN ((ExportView1 LEFT JOIN relWortbedSachgebiet ON ExportView1.ID_Wortbedeutung = relWortbedSachgebiet.ID_Wortbedeutung) LEFT JOIN relWortbedWKat ON ExportView1.ID_Wortbedeutung = relWortbedWKat.ID_Wortbedeutung) ON WSachgebiet.ID_Sachgebiet = relWortbedSachgebiet.ID_Sachgebiet) ON WKategorie.ID_WKategorie = relWortbedWKat.ID_WKategorie"
     " WHERE (((ExportView1.Ebene)=2));"},
    {89, "ViewAllInfos1",
     "SELECT ExportView2.Begriff AS ObjectFirstLevel, ExportView2.Aussprache AS PronunciationFirstLevel, ExportView2.Bemerkung AS NoteFirstLevel, ExportView2.Wortbedeutung AS MeaningFirstLevel, ExportView2.Beispiel AS ExampleFirstLevel, ExportView2.Beispieluebersetzung AS ExampleTranslationFirstLevel, Querverweis.Querverweis AS QuerverweisFirstLevel, ExportView2.ExportView1.Kategorie AS CategoryToObjectFirstLevel, ExportView2.AbkObjKat AS AbrCategoryToObjectFirstLevel, ExportView2.ExportView1.Sachgebiet AS FieldToObjectFirstLevel, ExportView2.AbkObjSach AS AbrFieldToObjectFirstLevel, ExportView2.WKategorie.Kategorie AS CategoryToMeaningFirstLevel, ExportView2.WKategorie.Abkuerzung AS AbrCategoryToMeaningFirstLevel, ExportView2.WSachgebiet.Sachgebiet AS FieldToMeaningFirstLevel, ExportView2.WSachgebiet.Abkuerzung AS AbrFieldToMeaningFirstLevel, ViewAllInfosEbene2.Begriff AS ObjectSecondLevel, ViewAllInfosEbene2.Aussprache AS PronunciationSecondLevel, ViewAllInfosEbene2.Bemerkung AS NoteSecondLevel,"
     " ViewAllInfosEbene2.Wortbedeutung AS MeaningSecondLevel, ViewAllInfosEbene2.Beispiel AS ExampleSecondLevel, ViewAllInfosEbene2.Beispieluebersetzung AS ExampleTranslationSecondLevel, Querverweis_1.Querverweis AS QuerverweisSecondLevel, ViewAllInfosEbene2.ExportView1.Kategorie AS CategoryToObjectSecondLevel, ViewAllInfosEbene2.AbkObjKat AS AbrCategoryToObjectSecondLevel, ViewAllInfosEbene2.ExportView1.Sachgebiet AS FieldToObjectSecondLevel, ViewAllInfosEbene2.AbkObjSach AS AbrFieldToObjectSecondLevel, ViewAllInfosEbene2.WKategorie.Kategorie AS CategoryToMeaningSecondLevel, ViewAllInfosEbene2.WKategorie.Abkuerzung AS AbrCategoryToMeaningSecondLevel, ViewAllInfosEbene2.WSachgebiet.Sachgebiet AS FieldToMeaningSecondLevel, ViewAllInfosEbene2.WSachgebiet.Abkuerzung AS AbrFieldToMeaningSecondLevel"
     " FROM ((ExportView2 LEFT JOIN ViewAllInfosEbene2 ON ExportView2.ID_Woerterbuch = ViewAllInfosEbene2.ID_Woerterbuch1) LEFT JOIN Querverweis ON ExportView2.ID_Woerterbuch = Querverweis.ID_Woerterbuch) LEFT JOIN Querverweis AS Querverweis_1 ON ViewAllInfosEbene2.ID_Woerterbuch = Querverweis_1.ID_Woerterbuch"
     " Where (((ExportView2.Ebene) = 1))"
     " ORDER BY ExportView2.SortBegriff;"},
    {94, "ViewURLAllInfos1",
     "SELECT ExportView2.Begriff AS ObjectFirstLevel, ExportView2.Bemerkung AS NoteFirstLevel, ExportView2.ExportView1.Kategorie AS CategoryToObjectFirstLevel, ExportView2.AbkObjKat AS AbrCategoryToObjectFirstLevel, ExportView2.ExportView1.Sachgebiet AS FieldToObjectFirstLevel, ExportView2.AbkObjSach AS AbrFieldToObjectFirstLevel, URL.URLName AS URLNameFirstLevel, URL.URL AS URLFirstLevel, URL.URLNotiz AS URLNotizFirstLevel, Querverweis.Querverweis AS QuerverweisFirstLevel, ViewAllInfosEbene2.Begriff AS ObjectSecondLevel, ViewAllInfosEbene2.Bemerkung AS NoteSecondLevel, ViewAllInfosEbene2.ExportView1.Kategorie AS CategoryToObjectSecondLevel, ViewAllInfosEbene2.AbkObjKat AS AbrCategoryToObjectSecondLevel, ViewAllInfosEbene2.ExportView1.Sachgebiet AS FieldToObjectSecondLevel, ViewAllInfosEbene2.AbkObjSach AS AbrFieldToObjectSecondLevel, URL_1.URLName AS URLNameSecondLevel, URL_1.URL AS URLSecondLevel, URL_1.URLNotiz AS URLNotizSecondLevel, Querverweis_1.Querverweis AS QuerverweisSecondLevel"
     " FROM ((((ExportView2 LEFT JOIN ViewAllInfosEbene2 ON ExportView2.ID_Woerterbuch = ViewAllInfosEbene2.ID_Woerterbuch1) LEFT JOIN URL ON ExportView2.ID_Woerterbuch = URL.ID_Woerterbuch) LEFT JOIN URL AS URL_1 ON ViewAllInfosEbene2.ID_Woerterbuch = URL_1.ID_Woerterbuch) LEFT JOIN Querverweis ON ExportView2.ID_Woerterbuch = Querverweis.ID_Woerterbuch) LEFT JOIN Querverweis AS Querverweis_1 ON ViewAllInfosEbene2.ID_Woerterbuch = Querverweis_1.ID_Woerterbuch"
     " Where (((ExportView2.Ebene) = 1))"
     " ORDER BY ExportView2.SortBegriff;"},
    {104, "ExportInDBViewAlleInformationen2003",
     "SELECT DISTINCTROW ExportView1.ID_Woerterbuch AS ObjectID, ExportView1.ID_Woerterbuch1 AS ObjectID1, ExportView1.Begriff AS [Object], ExportView1.Ebene AS [Level], ExportView1.Prioritaet AS Sortpriority, ExportView1.DatabaseName AS DatabaseName, ExportView1.SortBegriff, ExportView1.Aussprache AS Pronunciation, ExportView1.Bemerkung AS [Note], ExportView1.Kategorie AS Category_Object, ExportView1.AbkObjKat AS Category_ObjectAbr, ExportView1.KategorieWert AS Category_ObjectValue, ExportView1.Sachgebiet AS Field_Object, ExportView1.AbkObjSach AS Field_ObjectAbr, ExportView1.Wortbedeutung AS Meaning, ExportView1.Beispiel AS Example, ExportView1.Beispieluebersetzung AS ExampleTranslation, WKategorie.Kategorie AS Category_Meaning, WKategorie.Abkuerzung AS Category_MeaningAbr, relWortbedWKat.KategorieWert AS Categorie_MeaningValue, WSachgebiet.Sachgebiet AS Field_Meaning, WSachgebiet.Abkuerzung AS Field_MeaningAbr, Querverweis.Querverweis AS Crosslinks"
     " FROM WKategorie RIGHT JOIN (WSachgebiet RIGHT JOIN (((ExportView1 LEFT JOIN relWortbedWKat ON ExportView1.ID_Wortbedeutung = relWortbedWKat.ID_Wortbedeutung) LEFT JOIN relWortbedSachgebiet ON ExportView1.ID_Wortbedeutung = relWortbedSachgebiet.ID_Wortbedeutung) LEFT JOIN Querverweis ON ExportView1.ID_Woerterbuch = Querverweis.ID_Woerterbuch) ON WSachgebiet.ID_Sachgebiet = relWortbedSachgebiet.ID_Sachgebiet) ON WKategorie.ID_WKategorie = relWortbedWKat.ID_WKategorie"
     " ORDER BY ExportView1.SortBegriff;"},
    {105, "ExportInDBViewAlleInformationenURL2003",
     "SELECT DISTINCTROW ExportView1.ID_Woerterbuch AS ObjectID, ExportView1.ID_Woerterbuch1 AS ObjectID1, ExportView1.Begriff AS [Object], ExportView1.Ebene AS [Level], ExportView1.Prioritaet AS Sortpriority, ExportView1.DatabaseName AS DatabaseName, ExportView1.SortBegriff, ExportView1.Bemerkung AS [Note], ExportView1.Kategorie AS Object_Category, ExportView1.AbkObjKat AS Object_CategoryAbr, ExportView1.KategorieWert AS Object_CategoryValue, ExportView1.Sachgebiet AS Object_Field, ExportView1.AbkObjSach AS Object_FieldAbr, URL.URLName AS URL_Name, URL.URL AS URL, URL.URLNotiz AS URL_Note, Querverweis.Querverweis AS Crosslinks"
     " FROM (ExportView1 LEFT JOIN URL ON ExportView1.ID_Woerterbuch = URL.ID_Woerterbuch) LEFT JOIN Querverweis ON ExportView1.ID_Woerterbuch = Querverweis.ID_Woerterbuch"
     " ORDER BY ExportView1.SortBegriff;"},
    {134, "PrintEinzelBegriffErsteEbeneParam",
     "PARAMETERS lWordID Long;"
     " SELECT DISTINCTROW *"
     " From exportindbviewalleinformationen"
     " Where (([exportindbviewalleinformationen].[ID_Woerterbuch] = [ID_Woerterbuch1]) And [exportindbviewalleinformationen].[ID_Woerterbuch] = lWordID)"
     " ORDER BY [exportindbviewalleinformationen].[SortBegriff], [exportindbviewalleinformationen].[Wortbedeutung], [exportindbviewalleinformationen].[ID_Wortbedeutung];"},
};
// clang-format on

} // namespace

std::span<const QueryText> exportQueryTexts() {
    return kTexts;
}

} // namespace lexo::database::detail

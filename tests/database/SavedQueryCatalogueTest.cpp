#include "TestCollection.h"

#include "database/schema/SavedQueries.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

using lexo::database::savedQueryCatalogue;

namespace {

// The catalogue in creation order, written out once more so that a shifted entry shows.
const char* const kNames =
    "AllWordsOrderByBegriff AllWords AllWordsOrderByDateTimeStamp AllWordsErsteEbene "
    "AllWordsErsteEbeneOrderByDateTimeStamp AllWordsBegriffKategorieBuchstabeParam "
    "AllWordsBegriffKategorieParam AllWordsBegriffSachgebietBuchstabeParam "
    "AllWordsBegriffSachgebietKategorieBuchstabeParam AllWordsBegriffSachgebietKategorieParam "
    "AllWordsBegriffSachgebietParam1 KategorieParam KategorieBuchstabeParam AlleKategorienBuchstabeParam "
    "SachgebietAlleKategorienBuchstabeParam SachgebietAllWordsEbene1 SachgebietKategorieBuchstabeParam "
    "SachgebietKategorieParam AllWordsBuchstabeParam AllWordsKategorieBuchstabeParam "
    "AllWordsKategorieParam AllWordsSachgebietBuchstabeParam AllWordsSachgebietKategorieBuchstabeParam "
    "AllWordsSachgebietKategorieParam AllWordsSachgebietParam WortbedParam WortbedEigenschaftParam "
    "WortbedSachgebietParam Woerterbuchrelwoertwoert OrderWKategorie QueryOrderWKategorie "
    "QueryOrderWKategorie1 QueryOrderWSachgebiet QueryOrderWSachgebiet1 OrderWSachgebiet "
    "BegriffEigenschaftParam BegriffSachgebietParam BegriffWortbedeutungParam BegriffURLParam "
    "BegriffURLParam2 BegriffParam WortbedKategorieWortbedIDParam WortbedSachgebietWortbedIDParam "
    "BegriffSachgebietKategorieBuchstabeParam BegriffSachgebietKategorieParam BegriffKategorieParam "
    "BegriffKategorieBuchstabeParam BegriffSachgebietParam1 BegriffSachgebietBuchstabeParam "
    "ViewBegriffWortbedBsp ViewBegriffKategorie ViewBegriffSachgebiet ViewBegriffWortbedKategorie "
    "ViewBegriffWortbedSachgebiet ViewBegriffWortbedeutung ViewBegriffWortbedeutung2 "
    "EigenschaftWortbedIDParam EigenschaftWortIDParam SachgebietWortbedIDParam SachgebietWortIDParam "
    "WortbedeutungParam WortbedBspParam ExportView1 ExportView2 ViewAlleInformationen "
    "ViewAlleInformationenURL ExportinDBViewAlleInformationen ExportinDBViewAlleInformationenNew "
    "PrintBegriffeErsteEbene PrintBegriffeFolgeEbenen PrintBegriffKategorieParam "
    "PrintBegriffSachgebietKategorieParam PrintBegriffSachgebietParam PrintKategorieParam "
    "PrintSachgebietKategorieParam PrintSachgebietParam ExportInZwischenablage ExportInZwischenablageURL "
    "ViewBegriffWortbedKateg ViewBegriffWortbedSach ViewBegriffWortbedKategSach ViewKategBegriffWortbed "
    "ViewSachBegriffWortbed ViewKategSachBegriffWortbed ViewImportFromExternalDB "
    "ViewImportFromExternalDBURL ViewAllInfosEbene2 Querverweis_1 ViewAllInfos1 "
    "ViewBegriffOrderByKategorie ViewBegriffOrderBySachgebiet ViewBegriffURL URL_1 ViewURLAllInfos1 "
    "QueryQuerverweise BegriffQuerverweisParam BegriffQuerverweisParam1 BegriffQuerverweise "
    "ViewBegriffQuerverweise VonBisdatumFilterParam VonBisdatumFilterParam2 SQLTemp ViewBuildMetaSearch "
    "ExportInDBViewAlleInformationen2003 ExportInDBViewAlleInformationenURL2003 "
    "QueryWKategorieWortbedWert QueryWKategorieWert ShowBegriffEigenschaftWertParam "
    "ShowWortbedEigenschaftWertParam WortbedEigenschaftWertParam BegriffEigenschaftWertParam "
    "BegriffEigenschaftWertParam1 QueryReporting QueryReportingURL QueryReportingURLQuerverweise "
    "QueryReportingURLEigenschaftenZumBegriff QueryReportingURLSachgebieteZumBegriff "
    "QueryReportingSachgebieteZumBegriff QueryReportingEigenschaftenZumBegriff "
    "QueryReportingQuerverweise QueryWoerterbuchFlat QueryWortbedeutungFlat BegriffAttachmentParam "
    "ID_Woerterbuch1Param QuerySprache ViewRegelEingabe1 QueryRelRegelVariantenWKatWert "
    "QueryRelRegelVariantenWSachgebiet RegelVariantenEigenschaftWertParam RegelVariantenSachgebietParam "
    "ViewRegeln1 ViewRegelEingabeParam1 ViewRegelEingabeParamOrderByPrioritaet1 "
    "PrintEinzelBegriffErsteEbeneParam ChangeHistory1 NewHistory1 QueryReportingEinzelBegriff "
    "QueryReportingURLEinzelBegriff AnzeigeWortbedBeispieleBegriffParam "
    "AnzeigeWortbedKategorieBegriffParam AnzeigeWortbedSachgebietBegriffParam SachgebietBegriffParam "
    "KategorieBegriffParam WortbedBspParam2 ViewBegriffOhneWortBedeutung ViewBegriffWortbedeutung3 "
    "FilterSelektion Productivity1 ";

// clang-format off
const std::pair<const char*, const char*> kTexts[] = {
    {"AllWordsOrderByBegriff",
      "SELECT woerterbuch.*, woerterbuch.ID_Woerterbuch From woerterbuch ORDER BY woerterbuch.SortBegriff;"},
    {"AllWordsBegriffSachgebietKategorieBuchstabeParam",
      "PARAMETERS sKategorie Text, sSachgebiet Text, sBuchstabe Text, sBuchstabe1 Text, sBuchstabe2 Text,"
      " sBuchstabe3 Text, sBuchstabe4 Text, sBuchstabe5 Text; SELECT DISTINCTROW"
      " Woerterbuch.ID_Woerterbuch, Woerterbuch.* FROM WSachgebiet INNER JOIN ((Woerterbuch INNER JOIN"
      " relWoertSachgebiet ON Woerterbuch.ID_Woerterbuch = relWoertSachgebiet.ID_Woerterbuch) INNER JOIN"
      " (WKategorie INNER JOIN relWoertWKat ON WKategorie.ID_WKategorie = relWoertWKat.ID_WKategorie) ON"
      " Woerterbuch.ID_Woerterbuch = relWoertWKat.ID_Woerterbuch) ON WSachgebiet.ID_Sachgebiet ="
      " relWoertSachgebiet.ID_WSachgebiet WHERE ((Woerterbuch.SortBegriff Like [sBuchstabe] & '*' Or"
      " Woerterbuch.SortBegriff Like [sBuchstabe1] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe2] &"
      " '*' Or Woerterbuch.SortBegriff Like [sBuchstabe3] & '*' Or Woerterbuch.SortBegriff Like"
      " [sBuchstabe4] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe5] & '*') AND (WKategorie.Kategorie"
      " Like [sKategorie]) AND (WSachgebiet.Sachgebiet Like [sSachgebiet])) ORDER BY"
      " Woerterbuch.SortBegriff;"},
    {"BegriffParam",
      "PARAMETERS lWortID Long; SELECT * From woerterbuch WHERE ID_Woerterbuch = LWortID;"},
    {"BegriffSachgebietBuchstabeParam",
      "PARAMETERS sSachgebiet Text, sBuchstabe Text, sBuchstabe1 Text, sBuchstabe2 Text, sBuchstabe3 Text,"
      " sBuchstabe4 Text, sBuchstabe5 Text; SELECT DISTINCTROW Woerterbuch.ID_Woerterbuch, Woerterbuch.*,"
      " WSachgebiet.Sachgebiet FROM WSachgebiet INNER JOIN (Woerterbuch INNER JOIN relWoertSachgebiet ON"
      " Woerterbuch.ID_Woerterbuch = relWoertSachgebiet.ID_Woerterbuch) ON WSachgebiet.ID_Sachgebiet ="
      " relWoertSachgebiet.ID_WSachgebiet WHERE ((WSachgebiet.Sachgebiet Like [sSachgebiet]) AND"
      " (Woerterbuch.SortBegriff Like [sBuchstabe] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe1] &"
      " '*' Or Woerterbuch.SortBegriff Like [sBuchstabe2] & '*' Or Woerterbuch.SortBegriff Like"
      " [sBuchstabe3] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe4] & '*' Or Woerterbuch.SortBegriff"
      " Like [sBuchstabe5] & '*')) ORDER BY Woerterbuch.SortBegriff;"},
    {"ViewBegriffWortbedeutung2",
      " SELECT DISTINCTROW Woerterbuch.ID_Woerterbuch, Woerterbuch.DatabaseName,"
      " Woerterbuch.DateTimeStampLastChange, Woerterbuch.SortBegriff, Wortbedeutung.ID_Wortbedeutung,"
      " Woerterbuch.Begriff, Woerterbuch.Aussprache, Woerterbuch.Bemerkung, Wortbedeutung.Wortbedeutung"
      " FROM Woerterbuch INNER JOIN Wortbedeutung ON Woerterbuch.ID_Woerterbuch ="
      " Wortbedeutung.ID_Woerterbuch ORDER BY Woerterbuch.SortBegriff;"},
    {"ExportView1",
      "SELECT DISTINCTROW Woerterbuch.ID_Woerterbuch, Woerterbuch.ID_Woerterbuch1, Woerterbuch.Begriff,"
      " Woerterbuch.SortBegriff, Woerterbuch.Ebene, Woerterbuch.Prioritaet, Woerterbuch.Aussprache,"
      " Woerterbuch.Bemerkung, Woerterbuch.Bild, Woerterbuch.Klang, Woerterbuch.Unterbegriff,"
      " Woerterbuch.DatabaseName, Woerterbuch.DateTimeStamp, Woerterbuch.DateTimeStampLastChange,"
      " Wortbedeutung.Wortbedeutung, Wortbedeutung.ID_Wortbedeutung, WortBedBsp.Beispiel,"
      " WortBedBsp.Beispieluebersetzung, WKategorie.Kategorie, relWoertWKat.KategorieWert,"
      " WKategorie.Abkuerzung AS AbkObjKat, WSachgebiet.Sachgebiet, WSachgebiet.Abkuerzung AS AbkObjSach"
      " FROM WSachgebiet RIGHT JOIN ((((Woerterbuch LEFT JOIN relWoertSachgebiet ON"
      " Woerterbuch.ID_Woerterbuch = relWoertSachgebiet.ID_Woerterbuch) LEFT JOIN (WKategorie RIGHT JOIN"
      " relWoertWKat ON WKategorie.ID_WKategorie = relWoertWKat.ID_WKategorie) ON"
      " Woerterbuch.ID_Woerterbuch = relWoertWKat.ID_Woerterbuch) LEFT JOIN Wortbedeutung ON"
      " Woerterbuch.ID_Woerterbuch = Wortbedeutung.ID_Woerterbuch) LEFT JOIN WortBedBsp ON"
      " Wortbedeutung.ID_Wortbedeutung = WortBedBsp.ID_Wortbedeutung) ON WSachgebiet.ID_Sachgebiet ="
      " relWoertSachgebiet.ID_WSachgebiet;"},
    {"PrintBegriffSachgebietParam",
      " PARAMETERS sSachgebiet Text; SELECT DISTINCTROW * From exportindbviewalleinformationen Where"
      " ((exportindbviewalleinformationen.ID_Woerterbuch = [ID_Woerterbuch1])) and "
      " exportview1.WSachgebiet.Sachgebiet = [sSachgebiet] ORDER BY"
      " exportindbviewalleinformationen.SortBegriff, exportindbviewalleinformationen.Wortbedeutung;"},
    {"ViewBegriffOrderBySachgebiet",
      "SELECT relWoertsachgebiet.*, WSachgebiet.Sachgebiet, Woerterbuch.Begriff, Woerterbuch.SortBegriff"
      " From Woerterbuch, relWoertsachgebiet, WSachgebiet Where WSachgebiet.ID_Sachgebiet ="
      " relWoertsachgebiet.ID_WSachgebiet And Woerterbuch.ID_Woerterbuch ="
      " relWoertsachgebiet.ID_Woerterbuch ORDER BY WSachgebiet.Sachgebiet, Woerterbuch.SortBegriff;"},
    {"BegriffQuerverweise",
      "SELECT DISTINCT QueryQuerverweise.Woerterbuch.ID_Woerterbuch, QueryQuerverweise.Begriff,"
      " QueryQuerverweise.DatabaseName From QueryQuerverweise ORDER BY QueryQuerverweise.Begriff;"},
    {"ExportInDBViewAlleInformationen2003",
      "SELECT DISTINCTROW ExportView1.ID_Woerterbuch AS ObjectID, ExportView1.ID_Woerterbuch1 AS"
      " ObjectID1, ExportView1.Begriff AS [Object], ExportView1.Ebene AS [Level], ExportView1.Prioritaet"
      " AS Sortpriority, ExportView1.DatabaseName AS DatabaseName, ExportView1.SortBegriff,"
      " ExportView1.Aussprache AS Pronunciation, ExportView1.Bemerkung AS [Note], ExportView1.Kategorie AS"
      " Category_Object, ExportView1.AbkObjKat AS Category_ObjectAbr, ExportView1.KategorieWert AS"
      " Category_ObjectValue, ExportView1.Sachgebiet AS Field_Object, ExportView1.AbkObjSach AS"
      " Field_ObjectAbr, ExportView1.Wortbedeutung AS Meaning, ExportView1.Beispiel AS Example,"
      " ExportView1.Beispieluebersetzung AS ExampleTranslation, WKategorie.Kategorie AS Category_Meaning,"
      " WKategorie.Abkuerzung AS Category_MeaningAbr, relWortbedWKat.KategorieWert AS"
      " Categorie_MeaningValue, WSachgebiet.Sachgebiet AS Field_Meaning, WSachgebiet.Abkuerzung AS"
      " Field_MeaningAbr, Querverweis.Querverweis AS Crosslinks FROM WKategorie RIGHT JOIN (WSachgebiet"
      " RIGHT JOIN (((ExportView1 LEFT JOIN relWortbedWKat ON ExportView1.ID_Wortbedeutung ="
      " relWortbedWKat.ID_Wortbedeutung) LEFT JOIN relWortbedSachgebiet ON ExportView1.ID_Wortbedeutung ="
      " relWortbedSachgebiet.ID_Wortbedeutung) LEFT JOIN Querverweis ON ExportView1.ID_Woerterbuch ="
      " Querverweis.ID_Woerterbuch) ON WSachgebiet.ID_Sachgebiet = relWortbedSachgebiet.ID_Sachgebiet) ON"
      " WKategorie.ID_WKategorie = relWortbedWKat.ID_WKategorie ORDER BY ExportView1.SortBegriff;"},
    {"FilterSelektion",
      "select * from woerterbuch;"},
};
// clang-format on

QStringList catalogueNames() {
    QStringList names;
    for (const auto& q : savedQueryCatalogue())
        names << q.name;
    return names;
}

} // namespace

TEST(SavedQueryCatalogue, HoldsTheNamesInCreationOrder) {
    const QStringList expected = QString(kNames).split(' ', Qt::SkipEmptyParts);
    ASSERT_EQ(expected.size(), lexo::database::kSavedQueryCount);
    EXPECT_EQ(catalogueNames(), expected);
}

TEST(SavedQueryCatalogue, KeepsTheTextsCharacterForCharacter) {
    for (const auto& [name, text] : kTexts) {
        const auto& all = savedQueryCatalogue();
        const auto it = std::find_if(all.begin(), all.end(), [&](const auto& q) { return q.name == name; });
        ASSERT_NE(it, all.end()) << name;
        EXPECT_EQ(it->text, QString(text)) << name;
    }
}

TEST(SavedQueryCatalogue, AQueryComesAfterEveryQueryItReads) {
    const auto& all = savedQueryCatalogue();
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            const QRegularExpression reads(QStringLiteral("(?<![\\w.])%1(?!\\w)").arg(all[j].name),
                                           QRegularExpression::CaseInsensitiveOption);
            EXPECT_FALSE(reads.match(all[i].text).hasMatch())
                << all[i].name.toStdString() << " reads " << all[j].name.toStdString();
        }
}

TEST(SavedQueryCatalogue, ANewFileStoresEveryQueryVerbatim) {
    lexo::jet::Database& db = TestCollections::empty();
    EXPECT_EQ(db.queryDefNames(), catalogueNames());
    for (const auto& q : savedQueryCatalogue())
        EXPECT_EQ(db.queryDefText(q.name.toUpper()), q.text) << q.name.toStdString();
}

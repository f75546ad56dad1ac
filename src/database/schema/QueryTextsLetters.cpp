#include "QueryTexts.h"

namespace lexo::database::detail {

// Entry lists restricted by attribute, subject area, level and the initials of a letter-bar button.
// Each text is kept exactly as callers rely on it: adjacent literals join with nothing between.
namespace {

// clang-format off
const QueryText kTexts[] = {
    {6, "AllWordsBegriffKategorieBuchstabeParam",
     "PARAMETERS sKategorie Text, sBuchstabe Text, sBuchstabe1 Text, sBuchstabe2 Text, sBuchstabe3 Text, sBuchstabe4 Text, sBuchstabe5 Text;"
     " SELECT DISTINCTROW Woerterbuch.ID_Woerterbuch, Woerterbuch.*, WKategorie.*, WKategorie.Kategorie"
     " FROM Woerterbuch INNER JOIN (WKategorie INNER JOIN relWoertWKat ON WKategorie.ID_WKategorie = relWoertWKat.ID_WKategorie) ON Woerterbuch.ID_Woerterbuch = relWoertWKat.ID_Woerterbuch"
     " WHERE ((WKategorie.Kategorie=[sKategorie]) AND (Woerterbuch.SortBegriff Like [sBuchstabe] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe1] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe2] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe3] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe4] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe5] & '*'))"
     " ORDER BY Woerterbuch.SortBegriff;"},
    {8, "AllWordsBegriffSachgebietBuchstabeParam",
     "PARAMETERS sSachgebiet Text, sBuchstabe Text, sBuchstabe1 Text, sBuchstabe2 Text, sBuchstabe3 Text, sBuchstabe4 Text, sBuchstabe5 Text;"
     " SELECT DISTINCTROW Woerterbuch.ID_Woerterbuch, Woerterbuch.*, WSachgebiet.Sachgebiet"
     " FROM WSachgebiet INNER JOIN (Woerterbuch INNER JOIN relWoertSachgebiet ON Woerterbuch.ID_Woerterbuch = relWoertSachgebiet.ID_Woerterbuch) ON WSachgebiet.ID_Sachgebiet = relWoertSachgebiet.ID_WSachgebiet"
     " WHERE ((WSachgebiet.Sachgebiet Like [sSachgebiet]) AND (Woerterbuch.SortBegriff Like [sBuchstabe] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe1] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe2] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe3] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe4] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe5] & '*'))"
     " ORDER BY Woerterbuch.SortBegriff;"},
    // Older layouts joined an entry-to-entry table that no file has; this member reads the entries.
    {9, "AllWordsBegriffSachgebietKategorieBuchstabeParam",
     "PARAMETERS sKategorie Text, sSachgebiet Text, sBuchstabe Text, sBuchstabe1 Text, sBuchstabe2 Text, sBuchstabe3 Text, sBuchstabe4 Text, sBuchstabe5 Text;"
     " SELECT DISTINCTROW Woerterbuch.ID_Woerterbuch, Woerterbuch.*"
     " FROM WSachgebiet INNER JOIN ((Woerterbuch INNER JOIN relWoertSachgebiet ON Woerterbuch.ID_Woerterbuch = relWoertSachgebiet.ID_Woerterbuch) INNER JOIN (WKategorie INNER JOIN relWoertWKat ON WKategorie.ID_WKategorie = relWoertWKat.ID_WKategorie) ON Woerterbuch.ID_Woerterbuch = relWoertWKat.ID_Woerterbuch) ON WSachgebiet.ID_Sachgebiet = relWoertSachgebiet.ID_WSachgebiet"
     " WHERE ((Woerterbuch.SortBegriff Like [sBuchstabe] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe1] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe2] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe3] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe4] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe5] & '*') AND (WKategorie.Kategorie Like [sKategorie]) AND (WSachgebiet.Sachgebiet Like [sSachgebiet]))"
     " ORDER BY Woerterbuch.SortBegriff;"},
    {10, "AllWordsBegriffSachgebietKategorieParam",
     "PARAMETERS sKategorie Text, sSachgebiet Text;"
     " SELECT DISTINCTROW Woerterbuch.ID_Woerterbuch, Woerterbuch.*"
     " FROM WSachgebiet INNER JOIN ((Woerterbuch INNER JOIN relWoertSachgebiet ON Woerterbuch.ID_Woerterbuch = relWoertSachgebiet.ID_Woerterbuch) INNER JOIN (WKategorie INNER JOIN relWoertWKat ON WKategorie.ID_WKategorie = relWoertWKat.ID_WKategorie) ON Woerterbuch.ID_Woerterbuch = relWoertWKat.ID_Woerterbuch) ON WSachgebiet.ID_Sachgebiet = relWoertSachgebiet.ID_WSachgebiet"
     " Where ((WKategorie.Kategorie Like [sKategorie]) And (WSachgebiet.Sachgebiet Like [sSachgebiet]))"
     " ORDER BY Woerterbuch.SortBegriff;"},
    {12, "KategorieParam",
     "PARAMETERS sKategorie Text;"
     " SELECT DISTINCTROW Woerterbuch.ID_Woerterbuch, Woerterbuch.*, WKategorie.*, Wortbedeutung.*"
     " FROM (Woerterbuch INNER JOIN Wortbedeutung ON Woerterbuch.ID_Woerterbuch = Wortbedeutung.ID_Woerterbuch) INNER JOIN (WKategorie INNER JOIN relWortbedWKat ON WKategorie.ID_WKategorie = relWortbedWKat.ID_WKategorie) ON Wortbedeutung.ID_Wortbedeutung = relWortbedWKat.ID_Wortbedeutung"
     " Where ((Woerterbuch.Ebene = 1) And (WKategorie.Kategorie Like [sKategorie]))"
     " ORDER BY Woerterbuch.SortBegriff;"},
    {13, "KategorieBuchstabeParam",
     "PARAMETERS sKategorie Text, sBuchstabe Text, sBuchstabe1 Text, sBuchstabe2 Text, sBuchstabe3 Text, sBuchstabe4 Text, sBuchstabe5 Text;"
     " SELECT DISTINCTROW Woerterbuch.ID_Woerterbuch, Woerterbuch.*"
     " FROM (Woerterbuch INNER JOIN Wortbedeutung ON Woerterbuch.ID_Woerterbuch = Wortbedeutung.ID_Woerterbuch) INNER JOIN (WKategorie INNER JOIN relWortbedWKat ON WKategorie.ID_WKategorie = relWortbedWKat.ID_WKategorie) ON Wortbedeutung.ID_Wortbedeutung = relWortbedWKat.ID_Wortbedeutung"
     " WHERE ((Woerterbuch.SortBegriff Like [sBuchstabe] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe1] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe2] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe3] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe4] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe5] & '*') AND (Woerterbuch.Ebene=1) AND (WKategorie.Kategorie Like [sKategorie]))"
     " ORDER BY Woerterbuch.SortBegriff;"},
    {14, "AlleKategorienBuchstabeParam",
     "PARAMETERS sBuchstabe Text, sBuchstabe1 Text, sBuchstabe2 Text, sBuchstabe3 Text, sBuchstabe4 Text, sBuchstabe5 Text;"
     " SELECT DISTINCTROW Woerterbuch.*, Woerterbuch.ID_Woerterbuch"
     " From Woerterbuch"
     " WHERE ((Woerterbuch.SortBegriff Like [sBuchstabe] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe1] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe2] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe3] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe4] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe5] & '*') AND (Woerterbuch.Ebene=1))"
     " ORDER BY Woerterbuch.SortBegriff;"},
    {15, "SachgebietAlleKategorienBuchstabeParam",
     "PARAMETERS sSachgebiet Text, sBuchstabe Text, sBuchstabe1 Text, sBuchstabe2 Text, sBuchstabe3 Text, sBuchstabe4 Text, sBuchstabe5 Text;"
     " SELECT DISTINCTROW Woerterbuch.ID_Woerterbuch, Woerterbuch.*"
     " FROM (Woerterbuch INNER JOIN Wortbedeutung ON Woerterbuch.ID_Woerterbuch = Wortbedeutung.ID_Woerterbuch) INNER JOIN (WSachgebiet INNER JOIN relWortBedSachgebiet ON WSachgebiet.ID_Sachgebiet = relWortBedSachgebiet.ID_Sachgebiet) ON Wortbedeutung.ID_Wortbedeutung = relWortBedSachgebiet.ID_Wortbedeutung"
     " WHERE ((Woerterbuch.SortBegriff Like [sBuchstabe] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe1] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe2] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe3] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe4] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe5] & '*') AND (Woerterbuch.Ebene=1) AND (WSachgebiet.Sachgebiet Like [sSachgebiet]))"
     " ORDER BY Woerterbuch.SortBegriff;"},
    {16, "SachgebietAllWordsEbene1",
     "PARAMETERS sSachgebiet Text;"
     " SELECT DISTINCTROW Woerterbuch.ID_Woerterbuch, Woerterbuch.*"
     " FROM (Woerterbuch INNER JOIN Wortbedeutung ON Woerterbuch.ID_Woerterbuch = Wortbedeutung.ID_Woerterbuch) INNER JOIN (WSachgebiet INNER JOIN relWortBedSachgebiet ON WSachgebiet.ID_Sachgebiet = relWortBedSachgebiet.ID_Sachgebiet) ON Wortbedeutung.ID_Wortbedeutung = relWortBedSachgebiet.ID_Wortbedeutung"
     " Where ((Woerterbuch.Ebene = 1) And (WSachgebiet.Sachgebiet Like [sSachgebiet]))"
     " ORDER BY Woerterbuch.SortBegriff;"},
    {17, "SachgebietKategorieBuchstabeParam",
     "PARAMETERS sSachgebiet Text, sKategorie Text, sBuchstabe Text, sBuchstabe1 Text, sBuchstabe2 Text, sBuchstabe3 Text, sBuchstabe4 Text, sBuchstabe5 Text;"
     " SELECT DISTINCTROW Woerterbuch.ID_Woerterbuch, Woerterbuch.*"
     " FROM (Woerterbuch INNER JOIN Wortbedeutung ON Woerterbuch.ID_Woerterbuch = Wortbedeutung.ID_Woerterbuch) INNER JOIN (WKategorie INNER JOIN (WSachgebiet INNER JOIN (relWortbedWKat INNER JOIN relWortBedSachgebiet ON relWortbedWKat.ID_Wortbedeutung = relWortBedSachgebiet.ID_Wortbedeutung) ON WSachgebiet.ID_Sachgebiet = relWortBedSachgebiet.ID_Sachgebiet) ON WKategorie.ID_WKategorie = relWortbedWKat.ID_WKategorie) ON (Wortbedeutung.ID_Wortbedeutung = relWortbedWKat.ID_Wortbedeutung) AND (Wortbedeutung.ID_Wortbedeutung = relWortBedSachgebiet.ID_Wortbedeutung)"
     " WHERE ((Woerterbuch.SortBegriff Like [sBuchstabe] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe1] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe2] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe3] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe4] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe5] & '*') AND (Woerterbuch.Ebene=1) AND (WKategorie.Kategorie Like [sKategorie]) AND (WSachgebiet.Sachgebiet Like [sSachgebiet]))"
     " ORDER BY Woerterbuch.SortBegriff;"},
    {18, "SachgebietKategorieParam",
     "PARAMETERS sKategorie Text, sSachgebiet Text;"
     " SELECT DISTINCTROW Woerterbuch.ID_Woerterbuch, Woerterbuch.*"
     " FROM (Woerterbuch INNER JOIN Wortbedeutung ON Woerterbuch.ID_Woerterbuch = Wortbedeutung.ID_Woerterbuch) INNER JOIN (WKategorie INNER JOIN (WSachgebiet INNER JOIN (relWortbedWKat INNER JOIN relWortBedSachgebiet ON relWortbedWKat.ID_Wortbedeutung = relWortBedSachgebiet.ID_Wortbedeutung) ON WSachgebiet.ID_Sachgebiet = relWortBedSachgebiet.ID_Sachgebiet) ON WKategorie.ID_WKategorie = relWortbedWKat.ID_WKategorie) ON (Wortbedeutung.ID_Wortbedeutung = relWortbedWKat.ID_Wortbedeutung) AND (Wortbedeutung.ID_Wortbedeutung = relWortBedSachgebiet.ID_Wortbedeutung)"
     " Where ((Woerterbuch.Ebene = 1) And (WKategorie.Kategorie Like [sKategorie]) And (WSachgebiet.Sachgebiet Like [sSachgebiet]))"
     " ORDER BY Woerterbuch.SortBegriff;"},
    {19, "AllWordsBuchstabeParam",
     "PARAMETERS sBuchstabe Text, sBuchstabe1 Text, sBuchstabe2 Text, sBuchstabe3 Text, sBuchstabe4 Text, sBuchstabe5 Text;"
     " SELECT DISTINCTROW Woerterbuch.*, Woerterbuch.ID_Woerterbuch"
     " From Woerterbuch"
     " WHERE ((Woerterbuch.SortBegriff Like [sBuchstabe] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe1] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe2] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe3] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe4] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe5] & '*'))"
     " ORDER BY Woerterbuch.SortBegriff;"},
    {20, "AllWordsKategorieBuchstabeParam",
     "PARAMETERS sKategorie Text, sBuchstabe Text, sBuchstabe1 Text, sBuchstabe2 Text, sBuchstabe3 Text, sBuchstabe4 Text, sBuchstabe5 Text;"
     " SELECT DISTINCTROW Woerterbuch.ID_Woerterbuch, Woerterbuch.*"
     " FROM (Woerterbuch INNER JOIN Wortbedeutung ON Woerterbuch.ID_Woerterbuch = Wortbedeutung.ID_Woerterbuch) INNER JOIN (WKategorie INNER JOIN relWortbedWKat ON WKategorie.ID_WKategorie = relWortbedWKat.ID_WKategorie) ON Wortbedeutung.ID_Wortbedeutung = relWortbedWKat.ID_Wortbedeutung"
     " WHERE ((Woerterbuch.SortBegriff Like [sBuchstabe] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe1] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe2] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe3] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe4] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe5] & '*') AND (WKategorie.Kategorie Like [sKategorie]))"
     " ORDER BY Woerterbuch.SortBegriff;"},
    {21, "AllWordsKategorieParam",
     "PARAMETERS sKategorie Text;"
     " SELECT DISTINCTROW Woerterbuch.ID_Woerterbuch, Woerterbuch.*, WKategorie.*, Wortbedeutung.*"
     " FROM (Woerterbuch INNER JOIN Wortbedeutung ON Woerterbuch.ID_Woerterbuch = Wortbedeutung.ID_Woerterbuch) INNER JOIN (WKategorie INNER JOIN relWortbedWKat ON WKategorie.ID_WKategorie = relWortbedWKat.ID_WKategorie) ON Wortbedeutung.ID_Wortbedeutung = relWortbedWKat.ID_Wortbedeutung"
     " Where ((WKategorie.Kategorie Like [sKategorie]))"
     " ORDER BY Woerterbuch.SortBegriff;"},
    {22, "AllWordsSachgebietBuchstabeParam",
     "PARAMETERS sSachgebiet Text, sBuchstabe Text, sBuchstabe1 Text, sBuchstabe2 Text, sBuchstabe3 Text, sBuchstabe4 Text, sBuchstabe5 Text;"
     " SELECT DISTINCTROW Woerterbuch.ID_Woerterbuch, Woerterbuch.*"
     " FROM (Woerterbuch INNER JOIN Wortbedeutung ON Woerterbuch.ID_Woerterbuch = Wortbedeutung.ID_Woerterbuch) INNER JOIN (WSachgebiet INNER JOIN relWortBedSachgebiet ON WSachgebiet.ID_Sachgebiet = relWortBedSachgebiet.ID_Sachgebiet) ON Wortbedeutung.ID_Wortbedeutung = relWortBedSachgebiet.ID_Wortbedeutung"
     " WHERE ((Woerterbuch.SortBegriff Like [sBuchstabe] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe1] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe2] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe3] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe4] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe5] & '*') AND (WSachgebiet.Sachgebiet Like [sSachgebiet]))"
     " ORDER BY Woerterbuch.SortBegriff;"},
    {23, "AllWordsSachgebietKategorieBuchstabeParam",
     "PARAMETERS sSachgebiet Text, sKategorie Text, sBuchstabe Text, sBuchstabe1 Text, sBuchstabe2 Text, sBuchstabe3 Text, sBuchstabe4 Text, sBuchstabe5 Text;"
     " SELECT DISTINCTROW Woerterbuch.ID_Woerterbuch, Woerterbuch.*"
     " FROM (Woerterbuch INNER JOIN Wortbedeutung ON Woerterbuch.ID_Woerterbuch = Wortbedeutung.ID_Woerterbuch) INNER JOIN (WKategorie INNER JOIN (WSachgebiet INNER JOIN (relWortbedWKat INNER JOIN relWortBedSachgebiet ON relWortbedWKat.ID_Wortbedeutung = relWortBedSachgebiet.ID_Wortbedeutung) ON WSachgebiet.ID_Sachgebiet = relWortBedSachgebiet.ID_Sachgebiet) ON WKategorie.ID_WKategorie = relWortbedWKat.ID_WKategorie) ON (Wortbedeutung.ID_Wortbedeutung = relWortbedWKat.ID_Wortbedeutung) AND (Wortbedeutung.ID_Wortbedeutung = relWortBedSachgebiet.ID_Wortbedeutung)"
     " WHERE ((Woerterbuch.SortBegriff Like [sBuchstabe] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe1] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe2] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe3] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe4] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe5] & '*') AND (WKategorie.Kategorie Like [sKategorie]) AND (WSachgebiet.Sachgebiet Like [sSachgebiet]))"
     " ORDER BY Woerterbuch.Begriff;"},
    {24, "AllWordsSachgebietKategorieParam",
     "PARAMETERS sKategorie Text, sSachgebiet Text;"
     " SELECT DISTINCTROW Woerterbuch.ID_Woerterbuch, Woerterbuch.*"
     " FROM (Woerterbuch INNER JOIN Wortbedeutung ON Woerterbuch.ID_Woerterbuch = Wortbedeutung.ID_Woerterbuch) INNER JOIN (WKategorie INNER JOIN (WSachgebiet INNER JOIN (relWortbedWKat INNER JOIN relWortBedSachgebiet ON relWortbedWKat.ID_Wortbedeutung = relWortBedSachgebiet.ID_Wortbedeutung) ON WSachgebiet.ID_Sachgebiet = relWortBedSachgebiet.ID_Sachgebiet) ON WKategorie.ID_WKategorie = relWortbedWKat.ID_WKategorie) ON (Wortbedeutung.ID_Wortbedeutung = relWortbedWKat.ID_Wortbedeutung) AND (Wortbedeutung.ID_Wortbedeutung = relWortBedSachgebiet.ID_Wortbedeutung)"
     " Where ((WKategorie.Kategorie Like [sKategorie]) And (WSachgebiet.Sachgebiet Like [sSachgebiet]))"
     " ORDER BY Woerterbuch.SortBegriff;"},
    {25, "AllWordsSachgebietParam",
     "PARAMETERS sSachgebiet Text;"
     " SELECT DISTINCTROW Woerterbuch.ID_Woerterbuch, Woerterbuch.*"
     " FROM (Woerterbuch INNER JOIN Wortbedeutung ON Woerterbuch.ID_Woerterbuch = Wortbedeutung.ID_Woerterbuch) INNER JOIN (WSachgebiet INNER JOIN relWortBedSachgebiet ON WSachgebiet.ID_Sachgebiet = relWortBedSachgebiet.ID_Sachgebiet) ON Wortbedeutung.ID_Wortbedeutung = relWortBedSachgebiet.ID_Wortbedeutung"
     " Where ((WSachgebiet.Sachgebiet Like [sSachgebiet]))"
     " ORDER BY Woerterbuch.SortBegriff;"},
    {44, "BegriffSachgebietKategorieBuchstabeParam",
     "PARAMETERS sKategorie Text, sSachgebiet Text, sBuchstabe Text, sBuchstabe1 Text, sBuchstabe2 Text, sBuchstabe3 Text, sBuchstabe4 Text, sBuchstabe5 Text;"
     " SELECT DISTINCTROW Woerterbuch.ID_Woerterbuch, Woerterbuch.*"
     " FROM WSachgebiet INNER JOIN ((Woerterbuch INNER JOIN relWoertSachgebiet ON Woerterbuch.ID_Woerterbuch = relWoertSachgebiet.ID_Woerterbuch) INNER JOIN (WKategorie INNER JOIN relWoertWKat ON WKategorie.ID_WKategorie = relWoertWKat.ID_WKategorie) ON Woerterbuch.ID_Woerterbuch = relWoertWKat.ID_Woerterbuch) ON WSachgebiet.ID_Sachgebiet = relWoertSachgebiet.ID_WSachgebiet"
     " WHERE ((Woerterbuch.ID_Woerterbuch=[ID_Woerterbuch1]) AND (Woerterbuch.SortBegriff Like [sBuchstabe] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe1] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe2] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe3] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe4] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe5] & '*') AND (WKategorie.Kategorie Like [sKategorie]) AND (WSachgebiet.Sachgebiet Like [sSachgebiet]))"
     " ORDER BY Woerterbuch.SortBegriff;"},
    {45, "BegriffSachgebietKategorieParam",
     "PARAMETERS sKategorie Text, sSachgebiet Text;"
     " SELECT DISTINCTROW Woerterbuch.ID_Woerterbuch, Woerterbuch.*"
     " FROM WSachgebiet INNER JOIN ((Woerterbuch INNER JOIN relWoertSachgebiet ON Woerterbuch.ID_Woerterbuch = relWoertSachgebiet.ID_Woerterbuch) INNER JOIN (WKategorie INNER JOIN relWoertWKat ON WKategorie.ID_WKategorie = relWoertWKat.ID_WKategorie) ON Woerterbuch.ID_Woerterbuch = relWoertWKat.ID_Woerterbuch) ON WSachgebiet.ID_Sachgebiet = relWoertSachgebiet.ID_WSachgebiet"
     " Where ((Woerterbuch.ID_Woerterbuch = [ID_Woerterbuch1]) And (WKategorie.Kategorie Like [sKategorie]) And (WSachgebiet.Sachgebiet Like [sSachgebiet]))"
     " ORDER BY Woerterbuch.SortBegriff;"},
    {46, "BegriffKategorieParam",
     "PARAMETERS sKategorie Text;"
     " SELECT DISTINCTROW Woerterbuch.ID_Woerterbuch, Woerterbuch.*, WKategorie.*, WKategorie.Kategorie"
     " FROM Woerterbuch INNER JOIN (WKategorie INNER JOIN relWoertWKat ON WKategorie.ID_WKategorie = relWoertWKat.ID_WKategorie) ON Woerterbuch.ID_Woerterbuch = relWoertWKat.ID_Woerterbuch"
     " Where ((WKategorie.Kategorie = [sKategorie]) And (Woerterbuch.Ebene = 1))"
     " ORDER BY Woerterbuch.SortBegriff;"},
    {47, "BegriffKategorieBuchstabeParam",
     "PARAMETERS sKategorie Text, sBuchstabe Text, sBuchstabe1 Text, sBuchstabe2 Text, sBuchstabe3 Text, sBuchstabe4 Text, sBuchstabe5 Text;"
     " SELECT DISTINCTROW Woerterbuch.ID_Woerterbuch, Woerterbuch.*, WKategorie.*, WKategorie.Kategorie"
     " FROM Woerterbuch INNER JOIN (WKategorie INNER JOIN relWoertWKat ON WKategorie.ID_WKategorie = relWoertWKat.ID_WKategorie) ON Woerterbuch.ID_Woerterbuch = relWoertWKat.ID_Woerterbuch"
     " WHERE ((WKategorie.Kategorie=[sKategorie]) AND (Woerterbuch.SortBegriff Like [sBuchstabe] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe1] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe2] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe3] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe4] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe5] & '*'))"
     " ORDER BY Woerterbuch.SortBegriff;"},
    {48, "BegriffSachgebietParam1",
     "PARAMETERS sSachgebiet Text;"
     " SELECT DISTINCTROW Woerterbuch.ID_Woerterbuch, Woerterbuch.*, WSachgebiet.Sachgebiet"
     " FROM WSachgebiet INNER JOIN (Woerterbuch INNER JOIN relWoertSachgebiet ON Woerterbuch.ID_Woerterbuch = relWoertSachgebiet.ID_Woerterbuch) ON WSachgebiet.ID_Sachgebiet = relWoertSachgebiet.ID_WSachgebiet"
     " Where ((WSachgebiet.Sachgebiet Like [sSachgebiet]))"
     " ORDER BY Woerterbuch.SortBegriff;"},
    {49, "BegriffSachgebietBuchstabeParam",
     "PARAMETERS sSachgebiet Text, sBuchstabe Text, sBuchstabe1 Text, sBuchstabe2 Text, sBuchstabe3 Text, sBuchstabe4 Text, sBuchstabe5 Text;"
     " SELECT DISTINCTROW Woerterbuch.ID_Woerterbuch, Woerterbuch.*, WSachgebiet.Sachgebiet"
     " FROM WSachgebiet INNER JOIN (Woerterbuch INNER JOIN relWoertSachgebiet ON Woerterbuch.ID_Woerterbuch = relWoertSachgebiet.ID_Woerterbuch) ON WSachgebiet.ID_Sachgebiet = relWoertSachgebiet.ID_WSachgebiet"
     " WHERE ((WSachgebiet.Sachgebiet Like [sSachgebiet]) AND (Woerterbuch.SortBegriff Like [sBuchstabe] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe1] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe2] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe3] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe4] & '*' Or Woerterbuch.SortBegriff Like [sBuchstabe5] & '*'))"
     " ORDER BY Woerterbuch.SortBegriff;"},
};
// clang-format on

} // namespace

std::span<const QueryText> letterQueryTexts() {
    return kTexts;
}

} // namespace lexo::database::detail

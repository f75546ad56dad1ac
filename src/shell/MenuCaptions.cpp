#include "MenuCaptions.h"

#include <array>

namespace lexo::shell {

namespace {

// Every main-window menu item that takes its caption from MenuTxt, in menu order. Items not
// listed (the help menu "?", separators, the web address, two hidden report items) keep the
// captions they are built with.
const std::array<MenuCaption, 122> kMenuCaptions{{
    {"mnuFile", 0},
    {"mnuNew", 1},
    {"mnuOpen", 2},
    {"mnuMultiOpen", 96},
    {"mnuClose", 9},
    {"mnuBackup", 35},
    {"mnuCopyDB", 132},
    {"mnuSaveFilter", 131},
    {"mnuImport", 17},
    {"mnuImportCategory", 18},
    {"mnuImportSubject", 19},
    {"mnuImportEntry", 20},
    {"mnuImportExternalDB", 51},
    {"mnuImportTextFormat", 52},
    {"mnuImportAccessFormat", 53},
    {"mnuImportdBase3", 54},
    {"mnuImportdBase4", 55},
    {"mnuImportdBase5", 56},
    {"mnuImportParadox3x", 57},
    {"mnuImportParadox4x", 58},
    {"mnuImportParadox5x", 59},
    {"mnuImportFoxPro20", 60},
    {"mnuImportFoxPro25", 61},
    {"mnuImportFoxPro26", 62},
    {"mnuImportFoxPro30", 91},
    {"mnuImportExcel30", 63},
    {"mnuImportExcel40", 64},
    {"mnuImportExcel50", 65},
    {"mnuImportExcel97", 66},
    {"mnuImportLotus123WK1", 92},
    {"mnuImportLotus123WK3", 84},
    {"mnuImportLotus123WK4", 90},
    {"mnuImportHTML", 67},
    {"mnuImportExchange40", 89},
    {"mnuImportODBC", 68},
    {"mnuImportPictureFiles", 134},
    {"mnuImportFullText", 138},
    {"mnuImportEarlierLexomant", 103},
    {"mnuExport", 47},
    {"mnuExportURL", 47},
    {"mnuInverseTranslation", 50},
    {"mnuCompactCurrentDB", 133},
    {"mnuCompact", 3},
    {"mnurepair", 4},
    {"mnuExit", 5},
    {"mnuBearbeiten", 45},
    {"mnuKopieren", 46},
    {"mnuCopyPicture", 113},
    {"mnuCopyRSS", 121},
    {"mnuCopyRSSwithFiles", 126},
    {"mnuEntry", 104},
    {"mnuNewEntry", 22},
    {"mnuNewSubEntry", 23},
    {"mnuEditEntry", 24},
    {"mnuDeleteEntry", 25},
    {"mnuRelinkEntry", 110},
    {"mnuPrintSingleEntry", 119},
    {"mnuHistory", 122},
    {"mnuNewHistory", 123},
    {"mnuChangeHistory", 124},
    {"mnuProductivity", 142},
    {"mnuRules", 114},
    {"mnuRuleAssistant", 115},
    {"mnuEditRules", 116},
    {"mnuCopyRules", 118},
    {"mnuDeleteRules", 117},
    {"mnuReport", 26},
    {"mnuStandardReports", 105},
    {"mnuSpecialReports", 128},
    {"mnuPrintReport", 27},
    {"mnuPrintToFile", 39},
    {"mnuPrintToHTML", 48},
    {"mnuPrintToXML", 95},
    {"mnuPrintToRSS", 125},
    {"mnuChoice", 98},
    {"mnuViewAttributeEntry", 69},
    {"mnuViewFieldEntry", 70},
    {"mnuViewEntryCrosslinks", 99},
    {"mnuViews", 28},
    {"mnuEditableViews", 40},
    {"mnuViewGeneral", 29},
    {"mnuViewEntriesMeanings", 34},
    {"mnuViewEntriesWithoutMeanings", 137},
    {"mnuViewEntryURL", 73},
    {"mnuViewEntriesAttributes", 30},
    {"mnuViewEntriesSubjects", 31},
    {"mnuViewEntriesCrossLinks", 94},
    {"mnuViewMeaningsAttributes", 32},
    {"mnuViewMeaningsSubjects", 33},
    {"mnuNonEditableViews", 41},
    {"mnuViewAllInformation", 42},
    {"mnuExtras", 43},
    {"mnuWordTrainer", 49},
    {"mnuStatistic", 21},
    {"mnuServicesOverview", 135},
    {"mnuServicePrograms", 102},
    {"mnuQuerverweise", 93},
    {"mnuFindDoubleEntries", 44},
    {"mnuBuildMetaSearchIndex", 100},
    {"mnuBuildReportTables", 129},
    {"mnuBuildReportTablesDelta", 130},
    {"mnuBuildSortBegriff", 101},
    {"mnuDeleteEigenschaft", 111},
    {"mnuDeleteSachgebiet", 112},
    {"mnuLexomantConfig", 13},
    {"mnuEnvironment", 136},
    {"mnuSearch", 14},
    {"mnuSearchEntry", 15},
    {"mnuGoto", 16},
    {"mnuWindow", 7},
    {"mnuCascade", 36},
    {"mnuTileVertical", 38},
    {"mnuTile", 37},
    {"mnuPopUpEdit", 24},
    {"mnuPopUpAddFirstLevelEntry", 22},
    {"mnuPopUpAdd", 23},
    {"mnuPopUpDelete", 25},
    {"mnuPopUpRelink", 110},
    {"mnuPopUpPrintEntry", 119},
    {"mnuHTMLHelp", 127},
    {"mnuHelpContent", 10},
    {"mnuAbout", 11},
}};

} // namespace

std::span<const MenuCaption> menuCaptionTable() {
    return kMenuCaptions;
}

int SetMenuCaptions(const TextList& menuTxt, const MenuCaptionSink& apply) {
    int missing = 0;
    for (const MenuCaption& c : kMenuCaptions) {
        if (!menuTxt.contains(c.entry)) {
            ++missing;
            continue;
        }
        apply(QLatin1String(c.item), menuTxt.at(c.entry));
    }
    return missing;
}

} // namespace lexo::shell

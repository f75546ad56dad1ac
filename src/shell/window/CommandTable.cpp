#include "CommandTable.h"

#include "CommandContext.h"

#include "shell/Shared.h"

#include <vector>

namespace lexo::shell::window {

namespace {

using Ctx = CommandContext;
using G = Shared;

// The word browser: the receiver of every entry signal. Its commands are usable once a
// word-browser window is registered.
const QString kBrowser = QStringLiteral("frmWoerter");

Command open(const char* item, const char* target) {
    const QString t = QString::fromLatin1(target);
    return {QString::fromLatin1(item), t, [t](Ctx& c, G&) { c.invoke(t); }};
}

Command signal(const char* item, HiddenButton button, MouseCode code) {
    return {QString::fromLatin1(item), kBrowser, [button, code](Ctx& c, G&) { c.signal(button, code); }};
}

Command sameAs(const char* item, const QString& other, const QString& target) {
    return {QString::fromLatin1(item), target, [other](Ctx& c, G&) { c.runItem(other); }};
}

Command output(const char* item, std::int16_t mode) {
    return {QString::fromLatin1(item), QStringLiteral("frmPrint"), [mode](Ctx& c, G& g) {
                g.gOutputMode = mode;
                g.gEinzelBegriff = false;
                c.invoke(QStringLiteral("frmPrint"));
            }};
}

Command view(const char* item, std::int16_t viewNo) {
    return {QString::fromLatin1(item), QStringLiteral("frmView"), [viewNo](Ctx& c, G& g) {
                if (!c.registerChildWindow())
                    return;
                g.gViewNo = viewNo;
                c.invoke(QStringLiteral("frmView"));
                c.showDataMenus();
            }};
}

Command search(const char* item, bool full) {
    return {QString::fromLatin1(item), QStringLiteral("frmSearch"), [full](Ctx& c, G& g) {
                if (!c.filterQuestion())
                    return;
                g.gSearchFull = full;
                c.invoke(QStringLiteral("frmSearch"));
            }};
}

Command withMode(const char* item, const char* target, const std::function<void(G&)>& setMode) {
    const QString t = QString::fromLatin1(target);
    return {QString::fromLatin1(item), t, [t, setMode](Ctx& c, G& g) {
                setMode(g);
                c.invoke(t);
            }};
}

void addFileAndEditCommands(std::vector<Command>& v) {
    // File. Items of other subsystems are registered under their own item names.
    for (const char* item : {"mnuNew",
                             "mnuSaveFilter",
                             "mnuImportCategory",
                             "mnuImportSubject",
                             "mnuImportEntry",
                             "mnuImportTextFormat",
                             "mnuImportAccessFormat",
                             "mnuImportdBase3",
                             "mnuImportdBase4",
                             "mnuImportdBase5",
                             "mnuImportParadox3x",
                             "mnuImportParadox4x",
                             "mnuImportParadox5x",
                             "mnuImportFoxPro20",
                             "mnuImportFoxPro25",
                             "mnuImportFoxPro26",
                             "mnuImportFoxPro30",
                             "mnuImportExcel30",
                             "mnuImportExcel40",
                             "mnuImportExcel50",
                             "mnuImportExcel97",
                             "mnuImportLotus123WK1",
                             "mnuImportLotus123WK3",
                             "mnuImportLotus123WK4",
                             "mnuImportHTML",
                             "mnuImportExchange40",
                             "mnuImportODBC",
                             "mnuImportPictureFiles",
                             "mnuImportFullText",
                             "mnuImportEarlierLexomant",
                             "mnuInverseTranslation"})
        v.push_back(open(item, item));
    v.push_back(open("mnuOpen", "OpenLocalDB"));
    v.push_back(open("mnuMultiOpen", "MultiOpenLocalDB"));
    v.push_back(open("mnuClose", "CloseCommand"));
    v.push_back(open("mnuBackup", "frmBackup"));
    v.push_back(open("mnuCopyDB", "CopyDB"));
    v.push_back(open("mnuExport", "frmExport"));
    v.push_back(open("mnuExportURL", "frmExport"));
    v.push_back(open("mnuCompactCurrentDB", "CompactCurrentDB"));
    v.push_back(open("mnuCompact", "CompactDB"));
    v.push_back(open("mnurepair", "RepairDB"));
    v.push_back(open("mnuExit", "Exit"));

    // Edit.
    v.push_back(open("mnuKopieren", "CopyEntryToClipboard"));
    v.push_back({QStringLiteral("mnuCopyPicture"), kBrowser,
                 [](Ctx& c, G&) { c.invoke(QStringLiteral("CopyPicture")); }});
    v.push_back(withMode("mnuCopyRSS", "CopyEntryAsRSS", [](G& g) { g.gRSSWithFiles = false; }));
    v.push_back(withMode("mnuCopyRSSwithFiles", "CopyEntryAsRSS", [](G& g) { g.gRSSWithFiles = true; }));
}

void addEntryToViewCommands(std::vector<Command>& v) {
    // Entry: each runs its toolbar button.
    v.push_back(sameAs("mnuNewEntry", toolbarItem(2), kBrowser));
    v.push_back(sameAs("mnuNewSubEntry", toolbarItem(8), kBrowser));
    v.push_back(sameAs("mnuEditEntry", toolbarItem(9), kBrowser));
    v.push_back(sameAs("mnuDeleteEntry", toolbarItem(10), kBrowser));
    v.push_back(sameAs("mnuRelinkEntry", toolbarItem(11), kBrowser));
    v.push_back(signal("mnuPrintSingleEntry", HiddenButton::ActionDispatch, MouseCode::LeftUp));

    // History and productivity.
    v.push_back(
        withMode("mnuNewHistory", "frmHistory", [](G& g) { g.gHistoryMode = HistoryMode::NewEntries; }));
    v.push_back(withMode("mnuChangeHistory", "frmHistory",
                         [](G& g) { g.gHistoryMode = HistoryMode::ChangedEntries; }));
    v.push_back(withMode("mnuProductivity", "frmProdReports", [](G& g) { g.gEinzelBegriff = false; }));

    // Rules.
    v.push_back(
        withMode("mnuRuleAssistant", "frmRules", [](G& g) { g.gRulesMode = RulesDialogMode::Assistant; }));
    v.push_back(
        withMode("mnuEditRules", "frmEditDeleteRules", [](G& g) { g.gRulesMode = RulesDialogMode::Edit; }));
    v.push_back(
        withMode("mnuCopyRules", "frmEditDeleteRules", [](G& g) { g.gRulesMode = RulesDialogMode::Copy; }));
    v.push_back(withMode("mnuDeleteRules", "frmEditDeleteRules",
                         [](G& g) { g.gRulesMode = RulesDialogMode::Delete; }));

    // Reports.
    v.push_back(withMode("mnuStandardReports", "frmStandardReports", [](G& g) { g.gEinzelBegriff = false; }));
    v.push_back(output("mnuPrintReport", OutputMode::PrinterOrPreview));
    v.push_back(output("mnuPrintToFile", OutputMode::DelimitedText));
    v.push_back(output("mnuPrintToHTML", OutputMode::Html));
    v.push_back(output("mnuPrintToXML", OutputMode::Xml));
    v.push_back(output("mnuPrintToRSS", OutputMode::Rss));

    // Overview lists; the filter question runs on the menu title.
    v.push_back({QStringLiteral("mnuChoice"), QString(), [](Ctx& c, G&) { c.filterQuestion(); }});
    v.push_back(withMode("mnuViewAttributeEntry", "frmTreeView",
                         [](G& g) { g.gViewNo = OverviewListMode::Attributes; }));
    v.push_back(withMode("mnuViewFieldEntry", "frmTreeView",
                         [](G& g) { g.gViewNo = OverviewListMode::SubjectAreas; }));
    v.push_back(withMode("mnuViewEntryCrosslinks", "frmTreeView",
                         [](G& g) { g.gViewNo = OverviewListMode::CrossReferences; }));
}

void addViewToHelpCommands(std::vector<Command>& v) {
    // Data views; a click on the menu title resets the hint.
    v.push_back({QStringLiteral("mnuViews"), QString(), [](Ctx& c, G&) { c.resetHint(); }});
    v.push_back(view("mnuViewGeneral", ViewNumber::General));
    v.push_back(view("mnuViewEntriesMeanings", ViewNumber::EntryMeanings));
    v.push_back(view("mnuViewEntriesWithoutMeanings", ViewNumber::EntriesWithoutMeanings));
    v.push_back(view("mnuViewEntryURL", ViewNumber::EntryUrls));
    v.push_back(view("mnuViewEntriesAttributes", ViewNumber::EntryAttributes));
    v.push_back(view("mnuViewEntriesSubjects", ViewNumber::EntrySubjects));
    v.push_back(view("mnuViewEntriesCrossLinks", ViewNumber::EntryCrossLinks));
    v.push_back(view("mnuViewMeaningsAttributes", ViewNumber::MeaningAttributes));
    v.push_back(view("mnuViewMeaningsSubjects", ViewNumber::MeaningSubjects));
    v.push_back(view("mnuViewAllInformation", ViewNumber::AllInformation));

    // Extras.
    v.push_back(open("mnuWordTrainer", "frmWordTrainer"));
    v.push_back({QStringLiteral("mnuStatistic"), QStringLiteral("frmStatist"), [](Ctx& c, G&) {
                     c.resetHint();
                     c.invoke(QStringLiteral("frmStatist"));
                     c.repaintActiveChild();
                     c.signal(HiddenButton::WordList, MouseCode::RightUp);
                 }});
    v.push_back(open("mnuServicesOverview", "frmServices"));
    v.push_back(open("mnuQuerverweise", "frmQuerverweise"));
    v.push_back(open("mnuFindDoubleEntries", "frmDoubles"));
    v.push_back(withMode("mnuDeleteEigenschaft", "frmDeleteEigenschaftSach",
                         [](G& g) { g.gDeleteEigenschaftMode = true; }));
    v.push_back(withMode("mnuDeleteSachgebiet", "frmDeleteEigenschaftSach",
                         [](G& g) { g.gDeleteEigenschaftMode = false; }));
    v.push_back(open("mnuLexomantConfig", "frmConfig"));
    v.push_back(open("mnuEnvironment", "frmEnvironment"));

    // Search.
    v.push_back(search("mnuSearchEntry", true));
    v.push_back(search("mnuGoto", false));

    // Window.
    v.push_back(open("mnuCascade", "Cascade"));
    v.push_back(open("mnuTile", "TileHorizontal"));
    v.push_back(open("mnuTileVertical", "TileVertical"));

    // Help.
    v.push_back(open("mnuHTMLHelp", "HTMLHelp"));
    v.push_back(open("mnuLexomantImWWW", "StartBrowser"));
    v.push_back(open("mnuAbout", "frmAbout"));
}

void addPopupAndToolbarCommands(std::vector<Command>& v) {
    // Popup menu of the word browser.
    v.push_back(signal("mnuPopUpEdit", HiddenButton::EntryAction, MouseCode::LeftDown));
    v.push_back(signal("mnuPopUpAddFirstLevelEntry", HiddenButton::EntryAction, MouseCode::RightUp));
    v.push_back(signal("mnuPopUpAdd", HiddenButton::EntryAction, MouseCode::RightDown));
    v.push_back(signal("mnuPopUpDelete", HiddenButton::EntryAction, MouseCode::LeftUp));
    v.push_back(signal("mnuPopUpRelink", HiddenButton::ActionDispatch, MouseCode::RightUp));
    v.push_back(signal("mnuPopUpPrintEntry", HiddenButton::ActionDispatch, MouseCode::LeftUp));

    // Toolbar.
    v.push_back({toolbarItem(0), QStringLiteral("frmNewKateg"), [](Ctx& c, G& g) {
                     g.gFrmNewKategMode = true;
                     c.invoke(QStringLiteral("frmNewKateg"));
                 }});
    v.push_back({toolbarItem(1), QStringLiteral("frmNewKateg"), [](Ctx& c, G& g) {
                     g.gFrmNewKategMode = false;
                     c.invoke(QStringLiteral("frmNewKateg"));
                 }});
    v.push_back({toolbarItem(2), kBrowser, [](Ctx& c, G& g) {
                     g.gActionCode = BrowserActionCode::NewNextLevelEntry;
                     g.gBegriff.clear();
                     g.gEntryEditMode = EntryEditMode::NewMainEntry;
                     g.gEbene = 1;
                     c.signal(HiddenButton::WordList, MouseCode::RightDown);
                 }});
    v.push_back(open("SSCommand2(3)", "frmAutokat"));
    v.push_back(sameAs("SSCommand2(4)", QStringLiteral("mnuSearchEntry"), QStringLiteral("frmSearch")));
    v.push_back(sameAs("SSCommand2(5)", QStringLiteral("mnuGoto"), QStringLiteral("frmSearch")));
    v.push_back(sameAs("SSCommand2(6)", QStringLiteral("mnuStatistic"), QStringLiteral("frmStatist")));
    v.push_back(sameAs("SSCommand2(7)", QStringLiteral("mnuLexomantConfig"), QStringLiteral("frmConfig")));
    v.push_back({toolbarItem(8), kBrowser, [](Ctx& c, G& g) {
                     g.gActionCode = BrowserActionCode::NewNextLevelEntry;
                     g.gBegriff.clear();
                     c.signal(HiddenButton::ActionDispatch, MouseCode::LeftDown);
                 }});
    v.push_back({toolbarItem(9), kBrowser, [](Ctx& c, G& g) {
                     g.gActionCode = BrowserActionCode::Edit;
                     c.signal(HiddenButton::ActionDispatch, MouseCode::LeftDown);
                 }});
    v.push_back({toolbarItem(10), kBrowser, [](Ctx& c, G& g) {
                     g.gActionCode = BrowserActionCode::Delete;
                     c.signal(HiddenButton::ActionDispatch, MouseCode::LeftDown);
                 }});
    v.push_back({toolbarItem(11), kBrowser, [](Ctx& c, G& g) {
                     g.gActionCode = BrowserActionCode::Delete;
                     c.signal(HiddenButton::ActionDispatch, MouseCode::RightUp);
                 }});
    v.push_back(sameAs("SSCommand2(12)", QStringLiteral("mnuPrintToHTML"), QStringLiteral("frmPrint")));
    v.push_back(sameAs("SSCommand2(13)", QStringLiteral("mnuPrintToXML"), QStringLiteral("frmPrint")));
    v.push_back(sameAs("SSCommand2(14)", QStringLiteral("mnuPrintToFile"), QStringLiteral("frmPrint")));
    v.push_back(sameAs("SSCommand2(15)", QStringLiteral("mnuPrintToRSS"), QStringLiteral("frmPrint")));
    v.push_back(
        {QString::fromLatin1(NewWindowButtonItem), kBrowser, [](Ctx& c, G&) { c.showWordInstance(); }});
}

std::vector<Command> buildCommands() {
    std::vector<Command> v;
    addFileAndEditCommands(v);
    addEntryToViewCommands(v);
    addViewToHelpCommands(v);
    addPopupAndToolbarCommands(v);
    return v;
}

} // namespace

std::span<const ToolbarButtonDef> toolbarButtons() {
    static constexpr ToolbarButtonDef kButtons[] = {
        {0, 0, 78},      {1, 1, 79},      {2, 2, 38},      {3, 3, 267},     {4, 4, 271},    {5, 5, 272},
        {6, 6, 211},     {7, 7, 84},      {8, 2008, 39},   {9, 2009, 40},   {10, 2010, 41}, {11, 2011, 466},
        {12, 2012, 307}, {13, 2013, 408}, {14, 2014, 274}, {15, 2015, 604},
    };
    return kButtons;
}

QString toolbarItem(int index) {
    return QStringLiteral("SSCommand2(%1)").arg(index);
}

std::span<const Command> mainCommands() {
    static const std::vector<Command> commands = buildCommands();
    return commands;
}

const Command* findCommand(const QString& item) {
    for (const Command& c : mainCommands())
        if (c.item == item)
            return &c;
    return nullptr;
}

} // namespace lexo::shell::window

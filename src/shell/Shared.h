#pragma once

#include "DialogTextList.h"
#include "SharedCodes.h"
#include "TextList.h"

#include "jet/Database.h"
#include "jet/Recordset.h"

#include <QChar>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

namespace lexo::shell {

// The record handed to the scroll-bar calls (size, mask, minimum, maximum, page, position,
// track position).
struct ScrollInfo {
    std::int32_t cbSize = 0;
    std::int32_t fMask = 0;
    std::int32_t nMin = 0;
    std::int32_t nMax = 0;
    std::int32_t nPage = 0;
    std::int32_t nPos = 0;
    std::int32_t nTrackPos = 0;
};

struct ScrollOrigin {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// Process-wide state shared by all windows. Windows do not call one another: the opener leaves
// a mode, id or term here before showing a window, and modal windows leave their answer here.
// Field types keep the widths the stored values have (int16, int32, float).
//
// Not here, on purpose: the engine workspace and the workgroup account (SQLite has neither; the
// workgroup file is an INI line only), and the provider-level connections of the data-bound
// grids (gcAdoConnection): a grid reads gDB, the one connection of the open collection.
struct Shared {
    // Interface texts.
    TextList gMenuTxt;
    TextList gLabelTxt;
    DialogTextList gDialogTxt;
    TextList gPrintTxt;

    // Folders and run-wide values. Paths use "/" and carry no trailing separator.
    QString gAppPath;       // program folder: help, images, style sheets, flags, reports (read-only)
    QString gAppDataPath;   // data folder; the configuration dialog can change it
    QString gAppConfigPath; // configuration folder: INI file, resource database, error log
    QString gResDBPath;     // gAppConfigPath + "/revidozo.lxd"
    QString gCrLf = QStringLiteral("\r\n");
    QVariant gDBLocale; // the open collection's sort order, as its collation name
    bool gSoundDevice = false;
    bool gStarting = false;
    std::int16_t gUILanguage = UILanguage::German;
    std::int16_t gChildWindows = 0;
    QString gLastStatus;
    std::int16_t gLastHintKey = 0;
    std::int32_t gAntwort = 0; // MsgAnswer

    // Open collection. The databases come before the recordsets so that the recordsets are
    // released first at the end of the run.
    QString gDBPath;
    std::unique_ptr<jet::Database> gDB;
    bool gDBOpen = false;
    bool gReadOnly = false;
    QString gDBVersion;
    std::int16_t gProjektTyp = 0; // DictionaryKind
    QString gMediaFolder;         // companion folder followed by "/"
    bool gReopenDB = false;

    // Further open collections, opened beside the first one.
    std::array<std::unique_ptr<jet::Database>, FurtherDatabaseSlots> gDBs;
    std::int16_t gOpenDBCount = 0;

    // Import sources.
    QString gSourceDBPath;
    std::unique_ptr<jet::Database> gSourceDB;

    // Entry hand-over between windows.
    std::int32_t gWortID = 0;
    std::int16_t gEbene = 0;
    std::int16_t gEntryEditMode = EntryEditMode::None;
    QString gBegriff;
    std::int32_t gShownWortID = 0;
    std::int32_t gShownWortID1 = 0;
    std::int32_t gSavedWortID = 0;
    std::int32_t gSavedParentID = 0;
    QString gJumpDBName;
    QString gCurrentDBName;
    QString gMarkText;
    bool gRefreshWordList = false;
    QString gNewDBDescription;
    std::int16_t gActionCode = 0; // BrowserActionCode, or a report element index 0..12
    bool gCancelled = false;
    bool gSortByDate = false; // word list ordered by creation date instead of sort key

    // The cross-reference question: the builder sets the terms, the question leaves its answer.
    std::int16_t gCrossLinkAnswer = CrossLinkAnswer::None;
    QString gCrossLinkOwnerTerm;  // entry that would receive the cross-reference
    QString gCrossLinkTargetTerm; // entry it would point to

    // Entry filter and letter.
    QString gFilterBuchstabe1;
    QString gFilterBuchstabe2;
    QString gFilterBuchstabe3;
    QString gFilterBuchstabe4;
    QString gFilterBuchstabe5;
    QString gFilterBuchstabe6;
    bool gAllLetters = false;
    QString gFilterKategorie;
    QString gFilterSachgebiet;

    // Output.
    std::int16_t gOutputMode = 0; // OutputMode
    bool gEinzelBegriff = false;
    std::int16_t gFileDialogError = 0;
    bool gRSSWithFiles = false;

    // Mirror of the open collection's settings row (Sprache).
    QVariant gFontLautschrift;
    QVariant gFontVon;
    QVariant gFontNach;
    QVariant gFontBemerkung;
    bool gUseAbbrev = false;
    bool gBegriffPruefung = false;
    bool gPictureAsURL = false;
    bool gObjectAsALTText = false;
    bool gUseRelativPath = false;
    bool gUseWebSitePath = false;
    bool gUseAbsolutFilePath = false;
    QString gNewIconPath;
    std::int16_t gNewNumberOfDays = 0;
    bool gShowURLSeparate = false;
    bool gShowRating = false;
    QString gStyleSheetPath;
    QString gXMLStyleSheetPath;
    QChar gSteuerzeichenFeld;
    QChar gSteuerzeichenSatz;
    bool gEnumMeaning = false;
    bool gStil1 = false;
    bool gStil2 = false;
    bool gShowMeaningsForEditing = false;
    bool gBlog = false;
    QString gDateFormat;
    bool gRightToLeftTo = false;
    QString gIgnoreAtSort;

    // Dialog modes, set by the opener immediately before showing the dialog.
    bool gSearchFull = false;
    std::int16_t gViewNo = 0; // ViewNumber, or OverviewListMode
    float gHistoryMode = 0.0f;
    std::int16_t gRulesMode = RulesDialogMode::Assistant;
    bool gFrmNewKategMode = false;       // true attributes, false subject areas
    bool gDeleteEigenschaftMode = false; // true attributes, false subject areas
    std::int16_t gImportMode = 0;        // MasterListKind
    QVariant gImportType;                // import format code

    // Scratch recordsets (after the databases they read).
    jet::Recordset gWordRS;
    jet::Recordset gTempRS;
    jet::Recordset gTempRS2;

    // Scroll-bar class state.
    QPointer<QWidget> gScrollParent;
    ScrollInfo gScrollInfo;
    ScrollOrigin gScrollOrigin;
};

// The one shared state of the process.
Shared& shared();

} // namespace lexo::shell

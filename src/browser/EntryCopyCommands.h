#pragma once

#include "EntryExport.h"
#include "EntryRssWriter.h"
#include "EntryTextWriter.h"

#include <QDateTime>
#include <QString>

namespace lexo::shell {
struct Shared;
class TextList;
} // namespace lexo::shell

namespace lexo::browser {

// Positions of the interface texts the two copies use.
namespace CopyLabelTxt {
inline constexpr int ProgramName = 1;
inline constexpr int Examples = 304;
inline constexpr int CrossReferences = 385;
inline constexpr int Picture = 612;
inline constexpr int Sound = 613;
inline constexpr int Document = 614;
inline constexpr int Link = 615;
inline constexpr int Video = 624;
inline constexpr int Text = 625;
} // namespace CopyLabelTxt
namespace CopyDialogTxt {
inline constexpr int WebAddressWarning = 205;
} // namespace CopyDialogTxt

EntryTextHeadings entryTextHeadingsFrom(const shell::TextList& printTxt, const shell::TextList& labelTxt);
RssTexts rssTextsFrom(const shell::TextList& labelTxt);
PathSettings pathSettingsOf(const shell::Shared& state);

// The text of the entry gShownWortID of gDB, by gProjektTyp and gUseAbbrev; "" when there is
// nothing to copy (no collection, no such entry, another kind). Database failures throw.
QString entryClipboardText(const shell::Shared& state);

// True when the RSS copy warns first: no web address, or web-site paths not chosen.
bool rssWebAddressWarningDue(const PublisherData& publisher, const shell::Shared& state);

// The RSS 2.0 document of the entry gShownWortID of gDB, with the entry's files when
// gRSSWithFiles is set, dated now; "" when there is nothing to copy. Database failures throw.
QString entryRssDocument(const shell::Shared& state, const PublisherData& publisher, const QDateTime& now);

// The commands of the main window and the word browser: empty the clipboard, then place the
// shown entry as text, or as an RSS document, on it. Failures are logged and shown ("Module1")
// and leave the clipboard empty.
void CopyEntryToClipboard();
void CopyEntryAsRSS();

} // namespace lexo::browser

#include "EntryCopyCommands.h"
#include "BrowserTexts.h"

#include "EntryExportReader.h"
#include "UnicodeClipboard.h"

#include "jet/JetError.h"
#include "shell/LogError.h"
#include "shell/Messages.h"
#include "shell/Shared.h"
#include "shell/SharedCodes.h"

namespace lexo::browser {

namespace DictionaryKind = shell::DictionaryKind;

EntryTextHeadings entryTextHeadingsFrom(const shell::TextList& printTxt, const shell::TextList& labelTxt) {
    return {printTxt.at(BrowserPrint::Attributes),        printTxt.at(BrowserPrint::SubjectAreas),
            printTxt.at(BrowserPrint::MeaningAttributes), printTxt.at(BrowserPrint::MeaningSubjectAreas),
            labelTxt.at(CopyLabelTxt::Examples),          labelTxt.at(CopyLabelTxt::CrossReferences)};
}

RssTexts rssTextsFrom(const shell::TextList& labelTxt) {
    return {labelTxt.at(CopyLabelTxt::Link),  labelTxt.at(CopyLabelTxt::Picture),
            labelTxt.at(CopyLabelTxt::Sound), labelTxt.at(CopyLabelTxt::Document),
            labelTxt.at(CopyLabelTxt::Video), labelTxt.at(CopyLabelTxt::Text)};
}

PathSettings pathSettingsOf(const shell::Shared& state) {
    return {state.gUseRelativPath, state.gUseWebSitePath, state.gUseAbsolutFilePath};
}

QString entryClipboardText(const shell::Shared& state) {
    if (!state.gDB)
        return {};
    const EntryTextHeadings headings = entryTextHeadingsFrom(state.gPrintTxt, state.gLabelTxt);
    const AttributeNaming naming = state.gUseAbbrev ? AttributeNaming::Abbreviations : AttributeNaming::Names;
    switch (state.gProjektTyp) {
    case DictionaryKind::Dictionary:
        return writeDictionaryEntryText(readDictionaryExport(*state.gDB, state.gShownWortID), headings,
                                        naming);
    case DictionaryKind::LinkCollection:
        return writeLinkEntryText(readLinkExport(*state.gDB, state.gShownWortID), headings, naming);
    default:
        return {};
    }
}

bool rssWebAddressWarningDue(const PublisherData& publisher, const shell::Shared& state) {
    return publisher.webAddress.trimmed().isEmpty() || !state.gUseWebSitePath;
}

QString entryRssDocument(const shell::Shared& state, const PublisherData& publisher, const QDateTime& now) {
    if (!state.gDB)
        return {};
    RssEntryContext context;
    context.channel = rssChannelFrom(publisher, now);
    context.entryId = state.gShownWortID;
    context.texts = rssTextsFrom(state.gLabelTxt);
    context.collectionPath = state.gDBPath;
    context.linkStyle = pathSettingsOf(state).style();
    jet::Database& db = *state.gDB;
    if (state.gRSSWithFiles)
        context.files = readEntryFiles(db, state.gShownWortID, state.gDBPath);
    switch (state.gProjektTyp) {
    case DictionaryKind::Dictionary:
        return writeDictionaryEntryRss(context, readDictionaryExport(db, state.gShownWortID));
    case DictionaryKind::LinkCollection:
        return writeLinkEntryRss(context, readLinkExport(db, state.gShownWortID));
    default:
        return {};
    }
}

namespace {

void placeIfAny(const QString& text) {
    if (!text.isEmpty())
        PutUnicodeTextOnClipboard(text);
}

// The error trap of both commands.
template <typename Body> void trapped(Body body) {
    try {
        body();
    } catch (const jet::JetError& error) {
        shell::LogError(error, QString::fromLatin1(shell::SharedModuleSource));
    } catch (const std::exception& error) {
        shell::LogError(error, QString::fromLatin1(shell::SharedModuleSource));
    }
}

} // namespace

void CopyEntryToClipboard() {
    trapped([] {
        ClearClipboard();
        placeIfAny(entryClipboardText(shell::shared()));
    });
}

void CopyEntryAsRSS() {
    trapped([] {
        shell::Shared& state = shell::shared();
        ClearClipboard();
        if (!state.gDB)
            return;
        const PublisherData publisher = readPublisher(*state.gDB);
        if (rssWebAddressWarningDue(publisher, state))
            shell::showMessage(state.gDialogTxt.text(CopyDialogTxt::WebAddressWarning), shell::MsgButtons::Ok,
                               shell::MsgIcon::Information, state.gLabelTxt.at(CopyLabelTxt::ProgramName));
        placeIfAny(entryRssDocument(state, publisher, QDateTime::currentDateTimeUtc()));
    });
}

} // namespace lexo::browser

#include "PrintSession.h"
#include "PublishTexts.h"

#include "CollectionSource.h"
#include "PrintRun.h"
#include "PublishRun.h"

#include "browser/LetterEquivalents.h"
#include "filter/QueryRewriter.h"
#include "filter/ShellFilterContext.h"
#include "jet/Database.h"
#include "shell/LogError.h"
#include "shell/Shared.h"

#include <QFileInfo>

namespace lexo::publish {

namespace {

const QString kWindow = QStringLiteral("frmPrint");

browser::LinkStyle linkStyleOf(const shell::Shared& g) {
    return browser::PathSettings{g.gUseRelativPath, g.gUseWebSitePath, g.gUseAbsolutFilePath}.style();
}

OptText settingText(jet::Database& db, const QString& sql) {
    const QVariant v = db.scalar(sql);
    if (v.isNull())
        return std::nullopt;
    return v.toString();
}

QString stripColon(QString s) {
    s = s.trimmed();
    if (s.endsWith(QLatin1Char(':')))
        s.chop(1);
    return s;
}

} // namespace

PrintSession::PrintSession(shell::Shared& shared) : g_(shared) {}

void PrintSession::load() {
    if (!g_.gDB)
        return;
    try {
        fonts_.discard();
        fonts_.load(*g_.gDB);
    } catch (const std::exception& e) {
        shell::LogError(e, kWindow);
    }
    try {
        charsets_ = LoadKodierungen(*g_.gDB);
    } catch (const std::exception& e) {
        shell::LogError(e, kWindow);
    }
}

QStringList PrintSession::letterCaptions() const {
    QStringList captions;
    if (!g_.gDB)
        return captions;
    for (const QString& c : browser::letterCaptions(*g_.gDB)) {
        if (!c.trimmed().isEmpty())
            captions << c;
    }
    return captions;
}

void PrintSession::chooseLetter(const QString& caption) {
    g_.gAllLetters = caption.isEmpty();
    g_.gFilterBuchstabe1 = caption;
    std::array<QString, 5> eq{QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "),
                              QStringLiteral(" "), QStringLiteral(" ")};
    if (!caption.isEmpty() && g_.gDB)
        eq = browser::letterEquivalents(*g_.gDB, caption, eq);
    g_.gFilterBuchstabe2 = eq[0];
    g_.gFilterBuchstabe3 = eq[1];
    g_.gFilterBuchstabe4 = eq[2];
    g_.gFilterBuchstabe5 = eq[3];
    g_.gFilterBuchstabe6 = eq[4];
}

QString PrintSession::filterCaption(const filter::FilterState& filter) const {
    if (filter.attributes.isEmpty() && filter.subjects.isEmpty())
        return {};
    const int text = filter.level == filter::ListLevel::Entry ? 302 : 303;
    return g_.gLabelTxt.at(text) + QLatin1Char(' ') + g_.gFilterKategorie + QStringLiteral("  ") +
           g_.gFilterSachgebiet;
}

RunSettings PrintSession::settingsFor(const PrintChoices& choices, const QString& outputPath,
                                      const filter::FilterState& filter) const {
    RunSettings s;
    s.mode = outputKindOf(g_.gOutputMode);
    s.outputPath = outputPath;
    s.charset = choices.charset;
    s.entriesPerPage = choices.entriesPerPage;
    // The HTML marks (new-entry icon, rating) are the publication's to set.
    s.options.examples = choices.examples;
    s.options.entryAttributes = choices.entryAttributes;
    s.options.entrySubjects = choices.entrySubjects;
    s.options.meaningAttributes = choices.meaningAttributes;
    s.options.meaningSubjects = choices.meaningSubjects;
    s.options.attachments = choices.attachments;
    s.options.naming = g_.gUseAbbrev ? ListNaming::Abbreviations : ListNaming::Names;
    s.options.enumMeaning = g_.gEnumMeaning;
    s.options.projektTyp = g_.gProjektTyp;
    s.texts = {g_.gPrintTxt.at(PublishPrint::Attributes),
               g_.gPrintTxt.at(PublishPrint::SubjectAreas),
               g_.gPrintTxt.at(PublishPrint::MeaningAttributes),
               g_.gPrintTxt.at(PublishPrint::MeaningSubjectAreas),
               g_.gLabelTxt.at(PublishLabel::Examples),
               stripColon(g_.gLabelTxt.at(PublishLabel::CrossReferences))};
    s.letters.letter = g_.gAllLetters ? QString() : g_.gFilterBuchstabe1;
    s.letters.equivalents = {g_.gFilterBuchstabe2, g_.gFilterBuchstabe3, g_.gFilterBuchstabe4,
                             g_.gFilterBuchstabe5, g_.gFilterBuchstabe6};
    const QString dbFileName = QFileInfo(g_.gDBPath).fileName();
    if (g_.gDB) {
        jet::Database& db = *g_.gDB;
        s.frame.uebersetzungVon = settingText(db, QStringLiteral("SELECT UebersetzungVon FROM Sprache"));
        s.frame.uebersetzungNach = settingText(db, QStringLiteral("SELECT Uebersetzungnach FROM Sprache"));
        s.frame.kurzbeschreibung = settingText(db, QStringLiteral("SELECT Kurzbeschreibung FROM Sprache"));
        s.authorUrl = settingText(db, QStringLiteral("SELECT AutorWebURL FROM Autor")).value_or(QString());
    }
    s.frame.projektTyp = g_.gProjektTyp;
    s.frame.programName = g_.gLabelTxt.at(shell::LabelTxt::ProgramName);
    s.frame.indexCaption = g_.gLabelTxt.at(PublishLabel::Index);
    s.frame.filterCaption = filterCaption(filter);
    s.frame.today = QDate::currentDate();
    s.web = {linkStyleOf(g_), s.authorUrl, dbFileName};
    s.mediaFolderPath =
        g_.gMediaFolder.endsWith(QLatin1Char('/')) ? g_.gMediaFolder.chopped(1) : g_.gMediaFolder;
    s.showUrlSeparate = g_.gShowURLSeparate;
    s.fieldSeparator = g_.gSteuerzeichenFeld;
    s.recordSeparator = g_.gSteuerzeichenSatz;
    s.fontVon = g_.gFontVon.toString();
    s.fontNach = g_.gFontNach.toString();
    s.styleSheetPath = g_.gStyleSheetPath;
    s.xmlStyleSheetPath = g_.gXMLStyleSheetPath;
    s.programFolder = g_.gAppPath;
    s.newIconPath = g_.gNewIconPath;
    s.newNumberOfDays = g_.gNewNumberOfDays;
    s.showRating = g_.gShowRating;
    s.labelText = [this](int n) { return g_.gLabelTxt.at(n); };
    return s;
}

SelectionRequest PrintSession::selectionFor(const filter::FilterState& filter) const {
    SelectionRequest r;
    r.singleEntry = g_.gEinzelBegriff;
    r.shownEntryId = g_.gShownWortID;
    shell::Shared& g = g_;
    r.rewrite = [&g, filter](const QString& sql) {
        return filter::ApplyFilterToSQL(
            sql, filter::filterContextFrom(g, filter::CallerWindow::Print, filter),
            [](const QString& source, const QString& message) { shell::LogError(0, message, source); });
    };
    return r;
}

RunResult PrintSession::publish(const RunSettings& settings, const SelectionRequest& request,
                                const RunProgress& progress) {
    CollectionSource collections(*g_.gDB, filter::furtherCollectionPaths(g_));
    return runPublication(*g_.gDB, settings, request, collections, progress);
}

RunResult PrintSession::print(const RunSettings& settings, const SelectionRequest& request,
                              QPagedPaintDevice& device) {
    // The fonts are read again at the start of every run; a failure is reported once and the
    // run prints in the fonts it has.
    fonts_.discard();
    try {
        fonts_.load(*g_.gDB);
    } catch (const std::exception& e) {
        shell::LogError(e, kWindow);
    }
    CollectionSource collections(*g_.gDB, filter::furtherCollectionPaths(g_));
    return runPrint(*g_.gDB, settings, request, collections, fonts_, device);
}

} // namespace lexo::publish

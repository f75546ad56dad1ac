#include "CollectionSettings.h"

#include "shell/Shared.h"

#include "jet/Database.h"
#include "jet/Recordset.h"

namespace lexo::database {

namespace {

QString text(const jet::Recordset& rs, const char* field) {
    return rs.value(QString::fromLatin1(field)).toString();
}

bool flag(const jet::Recordset& rs, const char* field) {
    const QVariant v = rs.value(QString::fromLatin1(field));
    return !v.isNull() && v.toInt() != 0;
}

std::int16_t number(const jet::Recordset& rs, const char* field) {
    return static_cast<std::int16_t>(rs.value(QString::fromLatin1(field)).toInt());
}

QChar firstChar(const QString& text) {
    return text.isEmpty() ? QChar() : text.front();
}

} // namespace

CollectionSettings readCollectionSettings(jet::Database& db) {
    jet::Recordset rs = db.openRecordset(QStringLiteral("Sprache"), jet::RecordsetType::Snapshot);
    if (rs.eof())
        throw jet::JetError(jet::ErrorCode::NoCurrentRecord, QStringLiteral("The Sprache table has no row"));
    CollectionSettings c;
    c.uebersetzungVon = text(rs, "UebersetzungVon");
    c.uebersetzungNach = text(rs, "UebersetzungNach");
    c.kurzbeschreibung = text(rs, "Kurzbeschreibung");
    c.projektTyp = number(rs, "ProjektTyp");
    c.anwendungsspracheDeutsch = flag(rs, "Anwendungssprache");
    c.sortierreihenfolge = text(rs, "Sortierreihenfolge");
    c.fontLautschrift = text(rs, "Lautschrift");
    c.fontVon = text(rs, "SchriftVon");
    c.fontNach = text(rs, "SchriftNach");
    c.fontBemerkung = text(rs, "SchriftBemerkung");
    c.verwendungAbkuerzungen = flag(rs, "VerwendungAbkuerzungen");
    c.begriffPruefung = flag(rs, "BegriffPruefung");
    c.pictureAsUrl = flag(rs, "PictureAsURL");
    c.objectAsAltText = flag(rs, "ObjectAsAltText");
    c.useRelativPath = flag(rs, "UseRelativPath");
    c.useWebsitePath = flag(rs, "UseWebsitePath");
    c.useAbsolutFilePath = flag(rs, "UseAbsolutFilePath");
    c.showUrlSeparate = flag(rs, "ShowURLSeparate");
    c.showNewIcon = flag(rs, "ShowNewIcon");
    c.showRating = flag(rs, "ShowRating");
    c.newIconPath = text(rs, "NewIconPath");
    c.styleSheetPath = text(rs, "StyleSheetPath");
    c.xmlStyleSheetPath = text(rs, "XMLStyleSheetPath");
    c.steuerzeichenFeld = text(rs, "SteuerzeichenFeld");
    c.steuerzeichenSatz = text(rs, "SteuerzeichenSatz");
    c.newNumberOfDays = number(rs, "NewNumberOfDays");
    c.enumMeaning = flag(rs, "EnumMeaning");
    c.showMeaningsForEditing = flag(rs, "ShowMeaningsForEditing");
    c.stil1 = flag(rs, "Stil1");
    c.stil2 = flag(rs, "Stil2");
    c.blog = flag(rs, "Blog");
    c.dateFormat = text(rs, "DateFormat");
    c.rightToLeftFrom = flag(rs, "RightToLeftFrom");
    c.rightToLeftTo = flag(rs, "RightToLeftTo");
    c.ignoreAtSort = text(rs, "IgnoreAtSort");
    return c;
}

void applyCollectionSettings(const CollectionSettings& c, shell::Shared& g) {
    g.gProjektTyp = c.projektTyp;
    g.gFontLautschrift = c.fontLautschrift;
    g.gFontVon = c.fontVon;
    g.gFontNach = c.fontNach;
    g.gFontBemerkung = c.fontBemerkung;
    g.gUseAbbrev = c.verwendungAbkuerzungen;
    g.gBegriffPruefung = c.begriffPruefung;
    g.gPictureAsURL = c.pictureAsUrl;
    g.gObjectAsALTText = c.objectAsAltText;
    g.gUseRelativPath = c.useRelativPath;
    g.gUseWebSitePath = c.useWebsitePath;
    g.gUseAbsolutFilePath = c.useAbsolutFilePath;
    g.gShowURLSeparate = c.showUrlSeparate;
    g.gShowRating = c.showRating;
    g.gNewIconPath = c.newIconPath;
    g.gStyleSheetPath = c.styleSheetPath;
    g.gXMLStyleSheetPath = c.xmlStyleSheetPath;
    g.gSteuerzeichenFeld = firstChar(c.steuerzeichenFeld);
    g.gSteuerzeichenSatz = firstChar(c.steuerzeichenSatz);
    g.gNewNumberOfDays = c.newNumberOfDays;
    g.gEnumMeaning = c.enumMeaning;
    g.gShowMeaningsForEditing = c.showMeaningsForEditing;
    g.gStil1 = c.stil1;
    g.gStil2 = c.stil2;
    g.gBlog = c.blog;
    g.gDateFormat = c.dateFormat;
    g.gRightToLeftTo = c.rightToLeftTo;
    g.gIgnoreAtSort = c.ignoreAtSort;
}

} // namespace lexo::database

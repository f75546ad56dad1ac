#include "CollectionSettingsRow.h"

#include "PrintFonts.h"
#include "StorableValue.h"

#include "jet/Database.h"
#include "jet/Recordset.h"

#include <QRegularExpression>

namespace lexo::database {

namespace {

QString s(const char* text) {
    return QString::fromLatin1(text);
}

QVariant storable(jet::Database& db, const char* table, const char* field, const QVariant& value) {
    return storableValue(db, s(table), s(field), value);
}

struct PhoneticCharacters {
    QVariant ipaPhon;
    QVariant arialUnicode;
};

// The last row of the resource list of phonetic characters.
PhoneticCharacters phoneticCharacters(jet::Database& resourceDb) {
    jet::Recordset rs =
        resourceDb.openRecordset(s("select * from Lautschriften"), jet::RecordsetType::Snapshot);
    rs.moveLast();
    return {rs.value(s("LautschriftZeichenIpaPhon")), rs.value(s("LautschriftZeichenArialUnicode"))};
}

void writeSettingsRow(jet::Database& db, const NewCollectionSettings& in, const NewCollectionEnvironment& env,
                      const PhoneticCharacters& phonetic) {
    jet::Recordset rs = db.openRecordset(s("Sprache"), jet::RecordsetType::Dynaset);
    if (rs.eof())
        rs.addNew();
    else
        rs.edit();
    const auto set = [&](const char* field, const QVariant& value) {
        rs.setValue(s(field), storable(db, "Sprache", field, value));
    };
    set("UebersetzungVon", in.sourceLanguage.trimmed());
    set("UebersetzungNach", in.targetLanguage.trimmed());
    set("Kurzbeschreibung", in.description.trimmed());
    set("khz11", false);
    set("khz22", true);
    set("khz44", false);
    set("bit8", false);
    set("bit16", true);
    set("EinKanal", true);
    set("ZweiKanal", false);
    set("Audiopfad", env.mediaFolder);
    set("Anwendungssprache", true);
    set("Sortierreihenfolge", env.sortOrderName);
    set("Lautschrift", in.fontLautschrift);
    set("SchriftVon", in.fontVon);
    set("SchriftNach", in.fontNach);
    set("SchriftBemerkung", in.fontBemerkung);
    set("RightToLeftFrom", in.sourceRightToLeft);
    set("RightToLeftTo", in.targetRightToLeft);
    set("ProjektTyp", env.kind);
    set("BegriffPruefung", true);
    set("LastReportTableUpdate", env.now.toString(Qt::ISODate));
    set("PictureAsURL", false);
    set("ObjectAsAltText", true);
    set(webAddressToStore(in.webAddress).isEmpty() ? "UseRelativPath" : "UseWebsitePath", true);
    set("ShowNewIcon", true);
    set("ShowURLSeparate", false);
    set("ShowRating", true);
    set("NewIconPath", env.appPath + s("/Images/neu.gif"));
    set("StyleSheetPath", env.appPath + s("/Stylesheets/lexomant1.css"));
    set("XMLStyleSheetPath", env.appPath + s("/Stylesheets/xmllexomant1.css"));
    set("SteuerzeichenFeld", s("^"));
    set("SteuerzeichenSatz", s("~"));
    set("NewNumberOfDays", 7);
    set("EnumMeaning", true);
    set("ShowMeaningsForEditing", true);
    set("Stil1", true);
    set("Stil2", false);
    if (env.blog) {
        set("Blog", true);
        set("DateFormat", s(kBlogDateFormat));
    }
    set("LastDBSave", env.now.date().toString(Qt::ISODate));
    set("LastDBCompact", env.now.date().toString(Qt::ISODate));
    set("LautschriftZeichenIpaPhon", phonetic.ipaPhon);
    set("LautschriftZeichenArialUnicode", phonetic.arialUnicode);
    set("IgnoreAtSort", newCollectionIgnoreAtSort());
    rs.update();
}

void copyReportGeometry(jet::Database& db, jet::Database& resourceDb) {
    jet::Recordset source = resourceDb.openRecordset(s("Standardreports"), jet::RecordsetType::ForwardOnly);
    jet::Recordset target = db.openRecordset(s("StandardReports"), jet::RecordsetType::Dynaset);
    for (; !source.eof(); source.moveNext()) {
        target.addNew();
        for (const char* field : {"Objekt", "Eigenschaft", "Eigenschaftswert"})
            target.setValue(s(field), source.value(s(field)));
        target.update();
    }
}

void writePublisher(jet::Database& db, const NewCollectionSettings& in) {
    jet::Recordset rs = db.openRecordset(s("Autor"), jet::RecordsetType::Dynaset);
    if (rs.eof())
        rs.addNew();
    else
        rs.edit();
    const auto set = [&](const char* field, const QString& value) {
        rs.setValue(s(field), storable(db, "Autor", field, value));
    };
    set("Autorname", in.publisherName);
    set("Copyright", in.copyright);
    set("AutorWebURL", webAddressToStore(in.webAddress));
    set("AutorEMail", in.email);
    rs.update();
}

} // namespace

QString webAddressToStore(const QString& typed) {
    const QString address = withoutPrefilledScheme(typed);
    return address.trimmed().toLower() == QLatin1String("http://") ? QString() : address;
}

QString withoutPrefilledScheme(const QString& text) {
    static const QLatin1String prefill("http://");
    if (!text.startsWith(prefill, Qt::CaseInsensitive))
        return text;
    const QString rest = text.mid(prefill.size());
    static const QRegularExpression scheme(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*://|mailto:)"),
                                           QRegularExpression::CaseInsensitiveOption);
    return scheme.match(rest).hasMatch() ? rest : text;
}

QString newCollectionIgnoreAtSort() {
    static const char16_t chars[] = {0x21, 0xA1, 0xBF, 0x28, 0x29, 0x2D,   0x5F,   0x2B, 0x23,
                                     0x27, 0x3F, 0x5B, 0x5D, 0x26, 0x25,   0x24,   0xA7, 0x3D,
                                     0xB4, 0x60, 0x3C, 0x3E, 0x7C, 0x2E,   0x2C,   0x3B, 0x3A,
                                     0x40, 0x7B, 0x7D, 0x7E, 0x2A, 0x201C, 0x201D, 0x22};
    return QString(reinterpret_cast<const QChar*>(chars), static_cast<qsizetype>(std::size(chars)));
}

void writeNewCollectionSettings(jet::Database& db, jet::Database& resourceDb, const NewCollectionSettings& in,
                                const NewCollectionEnvironment& env) {
    const PhoneticCharacters phonetic = phoneticCharacters(resourceDb);
    jet::Transaction t(db);
    writeSettingsRow(db, in, env, phonetic);
    db.execute(s("delete * from StandardReports"));
    copyReportGeometry(db, resourceDb);
    WriteDefaultPrintFonts(db, {in.fontVon, in.fontNach, in.fontBemerkung, in.fontLautschrift});
    writePublisher(db, in);
    t.commit();
}

} // namespace lexo::database

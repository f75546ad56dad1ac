#include "OpenTestFixture.h"

#include "database/open/NewCollection.h"
#include "database/rows/CollectionSettingsRow.h"

#include <QDateTime>
#include <QDir>

#include <gtest/gtest.h>

using namespace lexo::database;
using lexo::jet::Database;

namespace {

// The settings dialog confirmed with these entries.
std::function<void(const std::function<bool()>&)> confirmSettings(const QString& webAddress) {
    return [webAddress](const std::function<bool()>&) {
        lexo::shell::Shared& g = lexo::shell::shared();
        auto res = Database::open(g.gResDBPath, lexo::jet::OpenMode::ReadOnly);
        NewCollectionSettings in;
        in.term = "Haus ";
        in.description = "  Bauwesen ";
        in.sourceLanguage = "Deutsch";
        in.fontVon = in.fontNach = in.fontBemerkung = in.fontLautschrift = "DejaVu Sans";
        in.webAddress = webAddress;
        writeNewCollectionSettings(
            *g.gDB, *res, in,
            {g.gProjektTyp, g.gBlog, g.gMediaFolder, g.gAppPath, "Allgemein", QDateTime::currentDateTime()});
        g.gNewDBDescription = in.term;
    };
}

struct Created {
    QString path;
    FakePrompts prompts;
    FakeFrame frame;
};

void create(Created& c, const QString& chosen, KindChoice kind, const QString& web = " HTTP:// ") {
    c.prompts.kind = kind;
    c.prompts.newFile = chosen;
    c.prompts.settings = confirmSettings(web);
    NewCollectionCommand(lexo::shell::shared(), c.prompts, c.frame.hooks()).run();
}

} // namespace

TEST(CreateCollection, ANameWithBlanksBecomesUnderscoresInTheFileNameOnly) {
    EXPECT_EQ(newCollectionPath("/my data/New Dictionary.LXD"), "/my data/New_Dictionary.LXD");
    EXPECT_EQ(newCollectionPath("/my data/New Dictionary"), "/my data/New_Dictionary.LXD");
    EXPECT_EQ(newCollectionPath("/my.data/words"), "/my.data/words.LXD");
    EXPECT_EQ(newCollectionPath("/data/words.lxd"), "/data/words.lxd");
}

TEST(CreateCollection, ADictionaryGetsItsFileFolderSettingsAndStandardRows) {
    lexo::shell::Shared& g = freshShared();
    const QString folder = QFileInfo(TestCollections::newPath("new dict/x")).absolutePath();
    QDir().mkpath(folder);
    Created c;
    create(c, folder + "/New Dictionary", {1, false});
    const QString path = folder + "/New_Dictionary.LXD";
    ASSERT_TRUE(c.prompts.errors.isEmpty()) << c.prompts.errors.join('\n').toStdString();
    EXPECT_EQ(g.gDBPath, path);
    EXPECT_TRUE(g.gDBOpen);
    EXPECT_TRUE(QFileInfo(folder + "/New_Dictionary").isDir());
    EXPECT_EQ(g.gMediaFolder, folder + "/New_Dictionary/");
    EXPECT_EQ(c.frame.paths, QStringList{path});
    EXPECT_EQ(c.frame.caption, g.gLabelTxt[1] + ": " + path);
    EXPECT_EQ(c.frame.calls.filter("editFirstEntry").size(), 1);
    EXPECT_EQ(c.frame.calls.indexOf("hideProgress"), c.frame.calls.indexOf("showProgress") + 1);
    EXPECT_TRUE(c.frame.calls.contains("updateMenu " + path));
    EXPECT_EQ(c.frame.calls.last(), "showWordInstance");
    EXPECT_EQ(g.gNewDBDescription, "Haus ");

    Database& db = *g.gDB;
    auto res = Database::open(g.gResDBPath, lexo::jet::OpenMode::ReadOnly);
    EXPECT_EQ(rowCount(db, "Sprache"), 1);
    EXPECT_EQ(rowCount(db, "WKategorie"), rowCount(*res, "WKategorie"));
    EXPECT_EQ(rowCount(db, "WSachgebiet"), rowCount(*res, "WSachgebiet"));
    EXPECT_EQ(rowCount(db, "Sprachen"), rowCount(*res, "Standardsprachen"));
    EXPECT_EQ(rowCount(db, "Kodierungen"), rowCount(*res, "StandardKodierungen"));
    EXPECT_EQ(rowCount(db, "WZeit"), rowCount(*res, "WZeit"));
    EXPECT_EQ(rowCount(db, "StandardReports"), rowCount(*res, "Standardreports"));
    EXPECT_EQ(rowCount(db, "Umgebung"), 1);
    EXPECT_EQ(rowCount(db, "Druckschriften"), 1);
    EXPECT_EQ(db.scalar("select AutorWebURL from Autor").toString(), "");
}

struct SettingsCase {
    const char* field;
    QVariant value;
};

TEST(CreateCollection, TheSettingsRowHoldsTheDefaults) {
    lexo::shell::Shared& g = freshShared();
    Created c;
    create(c, TestCollections::newPath("Defaults"), {1, false});
    ASSERT_TRUE(g.gDB);
    Database& db = *g.gDB;
    const std::vector<SettingsCase> cases = {
        {"UebersetzungVon", "Deutsch"},
        {"UebersetzungNach", ""},
        {"Kurzbeschreibung", "Bauwesen"},
        {"khz11", 0},
        {"khz22", -1},
        {"khz44", 0},
        {"bit8", 0},
        {"bit16", -1},
        {"EinKanal", -1},
        {"ZweiKanal", 0},
        {"Audiopfad", g.gMediaFolder},
        {"Anwendungssprache", -1},
        {"Sortierreihenfolge", "Allgemein"},
        {"Lautschrift", "DejaVu Sans"},
        {"SchriftVon", "DejaVu Sans"},
        {"ProjektTyp", 1},
        {"BegriffPruefung", -1},
        {"PictureAsURL", 0},
        {"ObjectAsAltText", -1},
        {"UseRelativPath", -1},
        {"UseWebsitePath", 0},
        {"UseAbsolutFilePath", 0},
        {"ShowNewIcon", -1},
        {"ShowURLSeparate", 0},
        {"ShowRating", -1},
        {"NewIconPath", g.gAppPath + "/Images/neu.gif"},
        {"StyleSheetPath", g.gAppPath + "/Stylesheets/lexomant1.css"},
        {"XMLStyleSheetPath", g.gAppPath + "/Stylesheets/xmllexomant1.css"},
        {"SteuerzeichenFeld", "^"},
        {"SteuerzeichenSatz", "~"},
        {"NewNumberOfDays", 7},
        {"EnumMeaning", -1},
        {"ShowMeaningsForEditing", -1},
        {"Stil1", -1},
        {"Stil2", 0},
        {"Blog", 0},
        {"DateFormat", QVariant()},
        {"VerwendungAbkuerzungen", 0},
        {"IgnoreAtSort", newCollectionIgnoreAtSort()}};
    lexo::jet::Recordset row = db.openRecordset("Sprache", lexo::jet::RecordsetType::Snapshot);
    for (const SettingsCase& s : cases) {
        const QVariant v = row.value(s.field);
        if (s.value.isNull())
            EXPECT_TRUE(v.isNull()) << s.field;
        else
            EXPECT_EQ(v.toString(), s.value.toString()) << s.field;
    }
    EXPECT_EQ(newCollectionIgnoreAtSort().size(), 35);
    EXPECT_FALSE(row.value("LautschriftZeichenIpaPhon").toString().isEmpty());
    EXPECT_TRUE(QDate::fromString(row.value("LastDBSave").toString(), Qt::ISODate).isValid());
}

TEST(CreateCollection, ALinkCollectionGetsTheFixedListsAndAWebPathWhenAnAddressIsGiven) {
    lexo::shell::Shared& g = freshShared();
    Created c;
    create(c, TestCollections::newPath("Links.lxd"), {2, true}, "example.org");
    ASSERT_TRUE(g.gDB);
    EXPECT_TRUE(c.prompts.errors.isEmpty()) << c.prompts.errors.join('\n').toStdString();
    Database& db = *g.gDB;
    EXPECT_EQ(rowCount(db, "WKategorie"), 2);
    EXPECT_EQ(rowCount(db, "WSachgebiet"), 1);
    EXPECT_EQ(db.scalar("select Kategorie from WKategorie order by ID_WKategorie").toString(),
              g.gLabelTxt[406]);
    EXPECT_EQ(db.scalar("select Sachgebiet from WSachgebiet").toString(), g.gLabelTxt[405]);
    EXPECT_GT(rowCount(db, "Sprachen"), 0);
    EXPECT_EQ(db.scalar("select Blog from Sprache").toInt(), -1);
    EXPECT_EQ(db.scalar("select DateFormat from Sprache").toString(), kBlogDateFormat);
    EXPECT_EQ(db.scalar("select UseWebsitePath from Sprache").toInt(), -1);
    EXPECT_EQ(db.scalar("select AutorWebURL from Autor").toString(), "example.org");
}

TEST(CreateCollection, CancelDeletesTheFileAndOnlyAFolderThisCommandMade) {
    for (bool folderExisted : {false, true}) {
        lexo::shell::Shared& g = freshShared();
        const QString chosen = TestCollections::newPath(folderExisted ? "Kept.lxd" : "Gone.lxd");
        const QString folder = chosen.left(chosen.size() - 4);
        if (folderExisted) {
            QDir().mkpath(folder);
            QFile keep(folder + "/picture.jpg");
            ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
        }
        Created c;
        c.prompts.kind = KindChoice{1, false};
        c.prompts.newFile = chosen;
        c.prompts.settings = [](const std::function<bool()>& discard) { EXPECT_TRUE(discard()); };
        NewCollectionCommand(g, c.prompts, c.frame.hooks()).run();
        EXPECT_FALSE(QFileInfo::exists(chosen));
        EXPECT_EQ(QFileInfo(folder).isDir(), folderExisted);
        if (folderExisted) {
            EXPECT_TRUE(QFileInfo::exists(folder + "/picture.jpg"));
        }
        EXPECT_FALSE(g.gDBOpen);
        EXPECT_FALSE(g.gDB);
        EXPECT_FALSE(c.frame.calls.contains("showWordInstance"));
    }
}

TEST(CreateCollection, CancellingTheKindDialogChangesNothing) {
    lexo::shell::Shared& g = freshShared();
    Created c;
    NewCollectionCommand(g, c.prompts, c.frame.hooks()).run();
    EXPECT_TRUE(g.gCancelled);
    EXPECT_TRUE(c.frame.calls.isEmpty());
}

#include "StartupFixture.h"
#include "TestApp.h"

#include "shell/ProgramFolders.h"
#include "shell/Shared.h"
#include "shell/StartupSequence.h"

#include "jet/Database.h"
#include "jet/Recordset.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lexo::shell;
using lexo::shell::test::readFileBytes;
using lexo::shell::test::StartupTest;
using lexo::shell::test::writeTextFile;

namespace {

const char* kHeader = "ID\tBeschriftungDtsch\tBeschriftungEngl\tNote\n";

// A resource database of one build: menu texts, print texts, the German language list.
void buildResources(const QString& out, const QString& menuRows, const QString& printRows,
                    const QString& languageRows, const QString& categoryRows = {}) {
    QTemporaryDir src;
    writeTextFile(src.filePath("texts/MenuTxt.tsv"), kHeader + menuRows);
    writeTextFile(src.filePath("texts/labelTxt.tsv"),
                  QString(kHeader) + "0\t-\t-\t\n1\tLexomant\tLexomant\t\n");
    writeTextFile(src.filePath("texts/PrintTxt.tsv"), "ID\tDrucktextDtsch\tNote\n" + printRows);
    writeTextFile(src.filePath("lists/Standardsprachen.tsv"),
                  "ID_Sprache:LONG\tSprache:TEXT\tFlagge:TEXT\n" + languageRows);
    if (!categoryRows.isEmpty())
        writeTextFile(src.filePath("lists/WKategorie.tsv"),
                      "ID_WKategorie:LONG\tKategorie:TEXT\tAbkuerzung:TEXT\n" + categoryRows);
    // A one-day calendar keeps the build quick.
    writeTextFile(src.filePath("lists/WZeit.tsv"), "date_key:DATETIME\n2026-01-01\n");
    QFile::remove(out);
    lexo::shell::tools::buildResourceDatabase({src.filePath("texts"), src.filePath("lists")}, out);
}

QStringList column(const QString& dbPath, const QString& sql) {
    auto db = lexo::jet::Database::open(dbPath, lexo::jet::OpenMode::ReadOnly);
    QStringList out;
    for (lexo::jet::Recordset rs = db->openRecordset(sql, lexo::jet::RecordsetType::Snapshot); !rs.eof();
         rs.moveNext())
        out << rs.value(0).toString();
    return out;
}

class ResourceDbRefreshTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        f_ = ProgramFolders{programFolder(), home_.path() + "/data", home_.path() + "/config"};
        QDir().mkpath(f_.config);
        shared().gAppConfigPath = f_.config; // where the error log goes
        installed_ = f_.config + "/revidozo.lxd";
        // The copy an earlier version installed, then used: a language added for a new
        // collection and a print text edited in the settings.
        buildResources(installed_, "0\tDatei\tFile\t\n", "0\tSeite\t\n", "1\tDeutsch\tde.png\n");
        auto db = lexo::jet::Database::open(installed_);
        db->execute("INSERT INTO Standardsprachen (Sprache) VALUES ('Klingonisch')");
        db->execute("UPDATE PrintTxt SET DrucktextDtsch = 'Blatt' WHERE ID = 0");
    }

    void buildNewProgramCopy() {
        buildResources(programFolder() + "/revidozo.lxd", "0\tDatei\tFile\t\n1\tBearbeiten\tEdit\t\n",
                       "0\tSeite\t\n1\tSumme\t\n", "1\tDeutsch\tde.png\n2\tEnglisch\tgb.png\n",
                       "1\tSubstantiv\tSubst.\n");
    }

    std::vector<StartupProblem> start() {
        g_ = Shared();
        StartupSequence startup(g_, f_, sound_);
        auto problems = startup.splashLoad();
        startup.mainWindowInitialize();
        const auto more = startup.mainWindowLoad();
        problems.insert(problems.end(), more.begin(), more.end());
        return problems;
    }

    QString errorLog() const {
        return QString::fromUtf8(readFileBytes(f_.config + "/Lexomant_Error_Log.TXT"));
    }

    ProgramFolders f_;
    QString installed_;
};

TEST_F(ResourceDbRefreshTest, NewBuildBringsNewTextsAndKeepsWhatWasWrittenAtRunTime) {
    buildNewProgramCopy();
    EXPECT_TRUE(start().empty());
    EXPECT_EQ(g_.gMenuTxt[1], QStringLiteral("Bearbeiten"));
    EXPECT_EQ(column(installed_, "SELECT Sprache FROM Standardsprachen ORDER BY Sprache"),
              (QStringList{"Deutsch", "Englisch", "Klingonisch"}));
    EXPECT_EQ(column(installed_, "SELECT DrucktextDtsch FROM PrintTxt ORDER BY ID"),
              (QStringList{"Blatt", "Summe"}));
    EXPECT_EQ(column(installed_, "SELECT Kategorie FROM WKategorie"),
              QStringList{"Substantiv"}); // a new table
    EXPECT_TRUE(errorLog().isEmpty());

    // The same build again: the installed copy is not written to.
    const QByteArray refreshed = readFileBytes(installed_);
    const QDateTime modified = QFileInfo(installed_).lastModified();
    EXPECT_TRUE(start().empty());
    EXPECT_EQ(readFileBytes(installed_), refreshed);
    EXPECT_EQ(QFileInfo(installed_).lastModified(), modified);
    EXPECT_EQ(g_.gMenuTxt[1], QStringLiteral("Bearbeiten"));
}

TEST_F(ResourceDbRefreshTest, FreshlyInstalledCopyIsLeftAloneByTheNextStart) {
    QFile::remove(installed_);
    EXPECT_TRUE(start().empty());
    const QByteArray installed = readFileBytes(installed_);
    const QDateTime modified = QFileInfo(installed_).lastModified();
    EXPECT_TRUE(start().empty());
    EXPECT_EQ(readFileBytes(installed_), installed);
    EXPECT_EQ(QFileInfo(installed_).lastModified(), modified);
    EXPECT_EQ(g_.gMenuTxt[0], QStringLiteral("Datei"));
}

void damageBytes(const QString& path, const std::function<void(QByteArray&)>& damage) {
    QByteArray bytes = readFileBytes(path);
    damage(bytes);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

TEST_F(ResourceDbRefreshTest, DamagedProgramCopyLeavesTheInstalledOneAsItWasAndIsLogged) {
    struct Case {
        const char* name;
        std::function<void(const QString&)> damage;
    };
    const std::vector<Case> cases{
        {"not a database",
         [](const QString& p) { damageBytes(p, [](QByteArray& b) { b = "not a database"; }); }},
        {"pages overwritten",
         [](const QString& p) {
             damageBytes(p, [](QByteArray& b) { b.replace(4096, 8192, QByteArray(8192, 'Z')); });
         }},
        {"cut short",
         [](const QString& p) { damageBytes(p, [](QByteArray& b) { b.truncate(b.size() / 2); }); }},
        // Sound as a file, but the copy fails once the installed menu texts were emptied.
        {"menu texts with a doubled ID",
         [](const QString& p) {
             auto db = lexo::jet::Database::open(p);
             db->execute("DROP TABLE MenuTxt");
             db->execute("CREATE TABLE MenuTxt (ID LONG, BeschriftungDtsch MEMO, BeschriftungEngl MEMO)");
             db->execute("INSERT INTO MenuTxt (ID, BeschriftungDtsch) VALUES (0, 'Datei')");
             db->execute("INSERT INTO MenuTxt (ID, BeschriftungDtsch) VALUES (0, 'Bearbeiten')");
         }},
    };
    const QByteArray before = readFileBytes(installed_);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        buildNewProgramCopy();
        c.damage(programFolder() + "/revidozo.lxd");
        QFile::remove(f_.config + "/Lexomant_Error_Log.TXT");

        EXPECT_TRUE(start().empty());
        EXPECT_EQ(readFileBytes(installed_), before);
        EXPECT_FALSE(g_.gMenuTxt.contains(1)); // the old texts still load
        EXPECT_TRUE(errorLog().contains("\"frmStart\""));
    }
}

} // namespace

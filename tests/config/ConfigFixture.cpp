#include "ConfigFixture.h"

#include "CollectionTemplate.h"
#include "database/open/NewCollection.h"
#include "database/rows/CollectionSettingsRow.h"
#include "database/schema/StandardRows.h"
#include "shell/UITexts.h"

#include "ResourceDbBuilder.h"

#include "AppSupport.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace lexo::config::testing {

namespace {

QTemporaryDir& runFolder() {
    static QTemporaryDir dir;
    return dir;
}

void ensureApplication() {
    lexo::testsupport::ensureApplication("config_tests");
}

} // namespace

QString resourceDbPath() {
    static const QString path = [] {
        const QString out = runFolder().filePath(QStringLiteral("program/revidozo.lxd"));
        QDir().mkpath(QFileInfo(out).absolutePath());
        const QString src = QStringLiteral(LEXO_RESOURCE_SOURCES);
        shell::tools::buildResourceDatabase({src + "/texts", src + "/lists"}, out);
        return out;
    }();
    return path;
}

shell::Shared& freshShared() {
    ensureApplication();
    shell::Shared& g = shell::shared();
    g.gWordRS.close();
    g.gTempRS.close();
    g.gTempRS2.close();
    g.gDB.reset();
    g.gDBOpen = false;
    g.gDBPath.clear();
    g.gProjektTyp = 0;
    g.gResDBPath = resourceDbPath();
    g.gAppPath = QFileInfo(g.gResDBPath).absolutePath();
    g.gAppConfigPath = g.gAppPath;
    g.gAppDataPath = g.gAppPath;
    g.gSoundDevice = true;
    g.gDBLocale = QString::fromLatin1(shell::GeneralSortLocale);
    if (g.gLabelTxt.isEmpty())
        shell::loadUITexts(g, g.gResDBPath);
    return g;
}

ConfigCollection::ConfigCollection(std::int16_t kind) : g(freshShared()) {
    g.gDBPath = dir.filePath(QStringLiteral("Dict.lxd"));
    g.gDB = testsupport::newCollection(g.gDBPath);
    g.gDBOpen = true;
    auto resources = jet::Database::open(g.gResDBPath, jet::OpenMode::ReadOnly);
    database::ImportStandardSprachen(*g.gDB, *resources, database::ListLanguage::German);
    database::GenerateBuchstabenFilter(*g.gDB);
    database::NewCollectionSettings in;
    in.description = QStringLiteral("Test");
    in.sourceLanguage = QStringLiteral("Englisch (Großbritannien)");
    in.targetLanguage = QStringLiteral("Deutsch");
    in.fontVon = QStringLiteral("Arial");
    in.fontNach = QStringLiteral("Times New Roman");
    in.fontBemerkung = QStringLiteral("Courier New");
    in.fontLautschrift = QStringLiteral("Arial Unicode MS");
    in.publisherName = QStringLiteral("Verlag");
    database::NewCollectionEnvironment env;
    env.kind = kind;
    env.appPath = g.gAppPath;
    env.mediaFolder = dir.filePath(QStringLiteral("Dict/"));
    env.sortOrderName = g.gLabelTxt[255];
    env.now = QDateTime(QDate(2026, 12, 1), QTime(10, 30));
    database::writeNewCollectionSettings(*g.gDB, *resources, in, env);
}

ConfigCollection::~ConfigCollection() {
    g.gDB.reset();
    g.gDBOpen = false;
}

void ConfigCollection::setField(const QString& name, const QVariant& value) {
    db().execute(QStringLiteral("UPDATE Sprache SET %1 = pValue").arg(name),
                 {{QStringLiteral("pValue"), value}});
}

QVariant ConfigCollection::field(const QString& name) {
    return db().scalar(QStringLiteral("SELECT %1 FROM Sprache").arg(name));
}

qint64 ConfigCollection::count(const QString& table) {
    return db().scalar(QStringLiteral("SELECT Count(*) FROM %1").arg(table)).toLongLong();
}

} // namespace lexo::config::testing

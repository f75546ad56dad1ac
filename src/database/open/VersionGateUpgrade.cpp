#include "VersionGateUpgrade.h"

#include "database/schema/FieldProperties.h"
#include "database/schema/NewLocalDB.h"
#include "database/schema/SavedQueries.h"

#include "jet/Database.h"
#include "jet/Recordset.h"

#include <QStringList>

namespace lexo::database {

namespace {

QString s(const char* text) {
    return QString::fromLatin1(text);
}

void addSettingsColumn(jet::Database& db, const char* field, const QString& value) {
    if (!db.hasField(s("Sprache"), s(field)))
        db.execute(s("ALTER TABLE [Sprache] ADD COLUMN [%1] TEXT(50) ").arg(s(field)));
    jet::Recordset rs = db.openRecordset(s("Sprache"), jet::RecordsetType::Dynaset);
    if (rs.eof())
        throw jet::JetError(jet::ErrorCode::NoCurrentRecord, s("The Sprache table has no row"));
    rs.edit();
    rs.setValue(s(field), value);
    rs.update();
}

bool createTable(jet::Database& db, const char* table, const QString& statement) {
    if (db.hasTable(s(table)))
        return false;
    db.execute(statement);
    return true;
}

bool isEmpty(jet::Database& db, const char* table) {
    return db.scalar(s("select count(*) from [%1]").arg(s(table))).toInt() == 0;
}

QString calendarStatement() {
    static const char* const columns[] = {"[date_key] LONG,",
                                          "[full_date] DATE,",
                                          "[day_num_of_week] SHORT,",
                                          "[day_num_of_month] SHORT,",
                                          "[day_num_of_quarter] SHORT,",
                                          "[day_num_of_year] SHORT,",
                                          "[day_of_week_name] TEXT(10),",
                                          "[day_of_week_abbr] TEXT(2),",
                                          "[week_num_of_month] SHORT,",
                                          "[week_num_of_quarter] SHORT,",
                                          "[week_num_of_year] SHORT,",
                                          "[month_num_of_year] SHORT,",
                                          "[month_name] TEXT(10),",
                                          "[month_name_abbr] TEXT(3),",
                                          "[month_begin_date] DATE,",
                                          "[month_end_date] DATE,",
                                          "[quarter_num_of_year] SHORT,",
                                          "[quarter_begin_date] DATE,",
                                          "[quarter_end_date] DATE,",
                                          "[year_num] SHORT,",
                                          "[year_begin_date] DATE,",
                                          "[year_end_date] DATE"};
    QString sql = s("CREATE TABLE [WZeit] (");
    for (const char* c : columns)
        sql += s(c);
    return sql + u')';
}

void replaceSavedQueries(jet::Database& db) {
    const QStringList names = db.queryDefNames();
    for (auto it = names.crbegin(); it != names.crend(); ++it)
        db.deleteQueryDef(*it);
    CreateQueries(db);
}

void requireResource(const UpgradeSources& sources) {
    if (!sources.resourceDb)
        throw jet::JetError(jet::ErrorCode::CannotOpen, s("The resource database is not open"));
}

} // namespace

QString upgradeIgnoreAtSort() {
    static const char16_t chars[] = {0x21, 0xA1, 0xBF,   0x28,   0x29, 0x2D, 0x5F, 0x2B, 0x23, 0x27,
                                     0x3F, 0x5B, 0x5D,   0x26,   0x25, 0x24, 0xA7, 0x3D, 0xB4, 0x60,
                                     0x3C, 0x3E, 0x7C,   0x2E,   0x2C, 0x3B, 0x3A, 0x40, 0x7B, 0x7D,
                                     0x7E, 0x2A, 0x201C, 0x201D, 0x2F, 0x5C, 0x22};
    return QString(reinterpret_cast<const QChar*>(chars), static_cast<qsizetype>(std::size(chars)));
}

void UpdateFrom2012rV17ToCurrentVersion(jet::Database& db, const UpgradeSources& sources) {
    requireResource(sources);
    jet::Transaction t(db);
    addSettingsColumn(db, "SchriftBemerkung", s("Arial Unicode MS"));
    // The character sets are always built afresh.
    if (db.hasTable(s("Kodierungen")))
        db.execute(s("drop TABLE [Kodierungen];"));
    db.execute(
        s("CREATE TABLE [Kodierungen] ([ID_Code] COUNTER,[Code] TEXT(15),[Codebeschreibung] TEXT(50))"));
    ImportStandardKodierungen(db, *sources.resourceDb);
    createTable(db, "Umgebung",
                s("CREATE TABLE [Umgebung] ([ID_Umgebung] COUNTER,[Dateityp] TEXT(5),[Anwendung] LONGTEXT)"));
    if (isEmpty(db, "Umgebung") && sources.fillViewerDefaults)
        sources.fillViewerDefaults(db);
    if (createTable(db, "FilterSelektion1", s("CREATE TABLE [FilterSelektion1] ([ID_Woerterbuch] LONG)")))
        db.execute(s("CREATE INDEX [ID_Woerterbuch] ON [FilterSelektion1] ([ID_Woerterbuch])"));
    createTable(db, "WArtikel", s("CREATE TABLE [WArtikel] ([ID_Artikel] COUNTER,[Artikel] TEXT(20))"));
    addSettingsColumn(db, "IgnoreAtSort", upgradeIgnoreAtSort());
    if (createTable(db, "WZeit", calendarStatement()))
        db.execute(s("CREATE INDEX [date_key] ON [WZeit] ([date_key])"));
    ImportWZeit(db, *sources.resourceDb, sources.calendarProgress);
    replaceSavedQueries(db);
    jet::Recordset info = db.openRecordset(s("Info"), jet::RecordsetType::Dynaset);
    if (info.eof())
        throw jet::JetError(jet::ErrorCode::NoCurrentRecord, s("The Info table has no row"));
    info.edit();
    info.setValue(s("Version"), s(kSchemaVersion));
    info.update();
    info.close();
    SetTableProperties(db);
    t.commit();
}

} // namespace lexo::database

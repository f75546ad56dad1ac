#include "TestCollection.h"

#include "database/schema/NewLocalDB.h"

#include <QDateTime>
#include <QTemporaryDir>

using lexo::jet::Database;
using lexo::jet::Params;

qint64 countRows(Database& db, const QString& table, const QString& field, qint64 value) {
    const QString sql =
        QStringLiteral("PARAMETERS pValue Long; SELECT Count(*) FROM [%1] WHERE [%2] = pValue")
            .arg(table, field);
    return db.scalar(sql, Params{{QStringLiteral("pValue"), value}}).toLongLong();
}

namespace {

QDateTime at(int month, int day, int hour) {
    return QDateTime(QDate(2026, month, day), QTime(hour, 0));
}

qint64 addEntry(Database& db, const QString& term, int level, qint64 mainId, int priority,
                const QDateTime& created) {
    Row row{{"Begriff", term},     {"SortBegriff", term.toLower()}, {"MetaSuche", term.toLower()},
            {"Ebene", level},      {"Prioritaet", priority},        {"DateTimeStamp", created},
            {"Bemerkung", "note"}, {"DatabaseName", "FIXTURE.LXD"}};
    if (mainId)
        row.push_back({"ID_Woerterbuch1", mainId});
    return addRow(db, "Woerterbuch", row);
}

void addMeaningsAndExamples(Database& db, FixtureIds& ids) {
    ids.meaning1 = addRow(db, "Wortbedeutung", {{"ID_Woerterbuch", ids.main}, {"Wortbedeutung", "house"}});
    ids.meaning2 = addRow(db, "Wortbedeutung", {{"ID_Woerterbuch", ids.main}, {"Wortbedeutung", "home"}});
    ids.subMeaning =
        addRow(db, "Wortbedeutung", {{"ID_Woerterbuch", ids.sub1}, {"Wortbedeutung", "lake house"}});
    for (qint64 meaning : {ids.meaning1, ids.meaning2})
        for (const char* example : {"ein Haus", "zwei Haeuser"})
            addRow(
                db, "WortBedBsp",
                {{"ID_Wortbedeutung", meaning}, {"Beispiel", example}, {"Beispieluebersetzung", "a house"}});
}

void addAssignments(Database& db, FixtureIds& ids) {
    ids.attribute =
        addRow(db, "WKategorie", {{"Kategorie", kFixtureAttribute}, {"Abkuerzung", "F"}, {"Symbol", "f"}});
    const qint64 size = addRow(db, "WKategorie", {{"Kategorie", "Groesse"}, {"Abkuerzung", "G"}});
    const qint64 shape = addRow(db, "WKategorie", {{"Kategorie", "Form"}, {"Abkuerzung", "Fo"}});
    ids.subject =
        addRow(db, "WSachgebiet", {{"Sachgebiet", kFixtureSubject}, {"Abkuerzung", "B"}, {"Symbol", "b"}});
    const qint64 nature = addRow(db, "WSachgebiet", {{"Sachgebiet", "Natur"}, {"Abkuerzung", "N"}});
    for (qint64 subject : {ids.subject, nature})
        addRow(db, "relWoertSachgebiet", {{"ID_Woerterbuch", ids.main}, {"ID_WSachgebiet", subject}});
    for (qint64 attribute : {ids.attribute, size, shape})
        addRow(db, "relWoertWKat",
               {{"ID_Woerterbuch", ids.main}, {"ID_WKategorie", attribute}, {"KategorieWert", "v"}});
    addRow(db, "relWortbedWKat",
           {{"ID_Wortbedeutung", ids.meaning1}, {"ID_WKategorie", ids.attribute}, {"KategorieWert", "blau"}});
    addRow(db, "relWortbedSachgebiet", {{"ID_Wortbedeutung", ids.meaning1}, {"ID_Sachgebiet", ids.subject}});
    addRow(
        db, "relWortbedWKat",
        {{"ID_Wortbedeutung", ids.subMeaning}, {"ID_WKategorie", ids.attribute}, {"KategorieWert", "gruen"}});
}

void addLinksAndHistory(Database& db, const FixtureIds& ids) {
    addRow(db, "URL",
           {{"ID_Woerterbuch", ids.main},
            {"URLName", "Wiki"},
            {"URL", "http://example.org/haus"},
            {"URLNotiz", "note"},
            {"Rating", 3}});
    addRow(db, "Attachment",
           {{"ID_Woerterbuch", ids.main}, {"AttachmentName", "Plan"}, {"Attachment", "plan.pdf"}});
    addRow(db, "Querverweis",
           {{"ID_Woerterbuch", ids.main}, {"ID_WoerterbuchQV", ids.bare}, {"Querverweis", "Baum"}});
    addRow(db, "Querverweis",
           {{"ID_Woerterbuch", ids.bare}, {"ID_WoerterbuchQV", ids.main}, {"Querverweis", "Haus"}});
    addRow(db, "ChangeHistory", {{"ID_Woerterbuch", ids.main}, {"DateLastChange", at(12, 5, 8)}});
    addRow(db, "NewHistory", {{"ID_Woerterbuch", ids.main}});
    addRow(db, "WoerterbuchFlat", {{"ID_Woerterbuch", ids.main}, {"EigenschaftenZumBegriff", "Farbe: v"}});
    addRow(db, "WortbedeutungFlat", {{"ID_Wortbedeutung", ids.meaning1}, {"Beispiele", " 1. ein Haus"}});
    addRow(db, "FilterSelektion1", {{"ID_Woerterbuch", ids.main}});
}

void addRulesAndSettings(Database& db, FixtureIds& ids) {
    ids.rule = addRow(db, "Regeln", {{"RegelName", "Plural"}, {"AnzahlVarianten", 1}});
    ids.variant = addRow(db, "RegelVarianten",
                         {{"RegelID", ids.rule}, {"NachStellText", "er"}, {"VariantenPrioritaet", 1}});
    addRow(db, "RelRegelVariantenWKat",
           {{"RegelVariantenID", ids.variant}, {"ID_WKategorie", ids.attribute}, {"KategorieWert", "x"}});
    addRow(db, "RelRegelVariantenWSachgebiet",
           {{"RegelVariantenID", ids.variant}, {"ID_Sachgebiet", ids.subject}});
    addRow(db, "RelWoertregel", {{"RegelID", ids.rule}, {"ID_Woerterbuch", ids.main}});
    addRow(db, "WZeit",
           {{"date_key", 20261201},
            {"full_date", QDate(2026, 12, 1)},
            {"day_of_week_name", "Tuesday"},
            {"year_num", 2026}});
    addRow(db, "Sprache",
           {{"UebersetzungVon", "Deutsch"}, {"UebersetzungNach", "Englisch"}, {"ProjektTyp", 1}});
    addRow(db, "Vokabeltraining", {{"Begriff", "Haus"}, {"Wortbedeutung", "house"}, {"Richtig", 1}});
}

} // namespace

FixtureIds fillCollection(Database& db) {
    lexo::jet::Transaction t(db);
    FixtureIds ids;
    ids.main = addEntry(db, "Haus", 1, 0, 0, at(12, 1, 10));
    ids.bare = addEntry(db, "Baum", 1, 0, 0, at(11, 30, 10));
    db.execute(QStringLiteral("UPDATE Woerterbuch SET ID_Woerterbuch1 = ID_Woerterbuch WHERE Ebene = 1"));
    ids.sub2 = addEntry(db, "Hausboot", 2, ids.main, 2, at(12, 3, 9));
    ids.sub1 = addEntry(db, "Haus am See", 2, ids.main, 1, at(12, 2, 9));
    addMeaningsAndExamples(db, ids);
    addAssignments(db, ids);
    addLinksAndHistory(db, ids);
    addRulesAndSettings(db, ids);
    t.commit();
    return ids;
}

// Each test process makes only the file it uses.
Database& TestCollections::empty() {
    static const std::unique_ptr<Database> db = lexo::database::NewLocalDB(newPath("Empty.lxd"));
    return *db;
}

namespace {

struct Filled {
    std::unique_ptr<Database> db;
    FixtureIds ids;
};

Filled& filledCollection() {
    static Filled filled = [] {
        Filled f{lexo::database::NewLocalDB(TestCollections::newPath("Filled.lxd")), {}};
        f.ids = fillCollection(*f.db);
        return f;
    }();
    return filled;
}

} // namespace

Database& TestCollections::filled() {
    return *filledCollection().db;
}
const FixtureIds& TestCollections::ids() {
    return filledCollection().ids;
}

QString TestCollections::newPath(const QString& fileName) {
    static QTemporaryDir dir;
    static int serial = 0;
    return dir.filePath(QStringLiteral("%1-%2").arg(++serial).arg(fileName));
}

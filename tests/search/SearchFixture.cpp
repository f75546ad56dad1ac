#include "SearchFixture.h"

#include "CollectionTemplate.h"

#include <QDateTime>

namespace lexo::search::fixture {

using testsupport::addRow;

Collection::Collection(const QString& fileName)
    : path_(dir_.filePath(fileName)), db_(testsupport::newCollection(path_)) {}

qint64 Collection::addEntry(const QString& term, const QString& sortKey, const QString& remark,
                            const QString& searchText) {
    testsupport::Row row{{"Begriff", term},
                         {"SortBegriff", sortKey.isEmpty() ? term : sortKey},
                         {"Ebene", 1},
                         {"Prioritaet", 0},
                         {"DatabaseName", QFileInfo(path_).fileName().toUpper()},
                         {"DateTimeStamp", QDateTime(QDate(2026, 12, 1), QTime(9, 0))}};
    if (!remark.isEmpty())
        row.push_back({"Bemerkung", remark});
    if (!searchText.isEmpty())
        row.push_back({"MetaSuche", searchText});
    const qint64 id = addRow(*db_, QStringLiteral("Woerterbuch"), row);
    testsupport::linkToMainEntry(*db_, id, id);
    return id;
}

qint64 Collection::addMeaning(qint64 entry, const QString& meaning) {
    return addRow(*db_, QStringLiteral("Wortbedeutung"),
                  {{"ID_Woerterbuch", entry}, {"Wortbedeutung", meaning}});
}

void Collection::addExample(qint64 meaning, const QString& example, const QString& translation) {
    addRow(*db_, QStringLiteral("WortBedBsp"),
           {{"ID_Wortbedeutung", meaning}, {"Beispiel", example}, {"Beispieluebersetzung", translation}});
}

void Collection::addLink(qint64 entry, const QString& name, const QString& address, const QString& note) {
    addRow(*db_, QStringLiteral("URL"),
           {{"ID_Woerterbuch", entry}, {"URLName", name}, {"URL", address}, {"URLNotiz", note}});
}

qint64 Collection::addAttribute(const QString& name) {
    return addRow(*db_, QStringLiteral("WKategorie"), {{"Kategorie", name}});
}

qint64 Collection::addSubject(const QString& name) {
    return addRow(*db_, QStringLiteral("WSachgebiet"), {{"Sachgebiet", name}});
}

void Collection::assignAttribute(qint64 entry, qint64 attribute, const QString& value) {
    testsupport::Row row{{"ID_Woerterbuch", entry}, {"ID_WKategorie", attribute}};
    if (!value.isEmpty())
        row.push_back({"KategorieWert", value});
    addRow(*db_, QStringLiteral("relWoertWKat"), row);
}

void Collection::assignSubject(qint64 entry, qint64 subject) {
    addRow(*db_, QStringLiteral("relWoertSachgebiet"),
           {{"ID_Woerterbuch", entry}, {"ID_WSachgebiet", subject}});
}

void Collection::addCrossReference(qint64 entry, qint64 target, const QString& targetTerm) {
    addRow(*db_, QStringLiteral("Querverweis"),
           {{"ID_Woerterbuch", entry}, {"ID_WoerterbuchQV", target}, {"Querverweis", targetTerm}});
}

Dictionary::Dictionary() {
    haus = c.addEntry("Haus", {}, "ein Gebäude mit Dach", "//house//das Haus//the house////Haus");
    hausboot = c.addEntry("Hausboot", {}, {}, "//houseboat////Hausboot");
    baum = c.addEntry("Baum", {}, "grün *und* groß", "//tree////Baum");
    hund = c.addEntry("der Hund", "Hund", "bellt", "//dog////der Hund");
    aepfel = c.addEntry("Äpfel", {}, "Obst", "//apples////Äpfel");
    prozent = c.addEntry("100%_rein");
    frage = c.addEntry("Frage?");
    nummer = c.addEntry("Nummer #1");
    klammer = c.addEntry("[Klammer]");
    quote = c.addEntry("O'Brien");
    doubleQuote = c.addEntry("Zitat \"wörtlich\"");
    const qint64 house = c.addMeaning(haus, "house");
    c.addExample(house, "das Haus am Meer", "the house by the sea");
    c.addMeaning(haus, "home");
    const qint64 boat = c.addMeaning(hausboot, "houseboat");
    c.addExample(boat, "ein Boot", "a boat");
    c.addMeaning(baum, "tree");
    const qint64 dog = c.addMeaning(hund, "dog");
    c.addExample(dog, "der Hund bellt", "the dog barks");
}

} // namespace lexo::search::fixture

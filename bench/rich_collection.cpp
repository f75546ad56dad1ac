#include "rich_collection.h"

namespace {

using lexo::jet::Database;
using lexo::jet::Params;

constexpr int kListRows = 40; // attributes and subject areas to choose from

qint64 insert(Database& db, const QString& sql, const Params& params) {
    db.execute(sql, params);
    return db.lastInsertId();
}

void addLists(Database& db) {
    db.execute(QStringLiteral("INSERT INTO Sprache (UebersetzungVon, UebersetzungNach, ProjektTyp) "
                              "VALUES ('Deutsch', 'Englisch', 1);"));
    for (int i = 1; i <= kListRows; ++i) {
        const Params p{{QStringLiteral("pName"), QStringLiteral("Liste%1").arg(i)},
                       {QStringLiteral("pAbk"), QStringLiteral("l%1.").arg(i)}};
        insert(db, QStringLiteral("INSERT INTO WKategorie (Kategorie, Abkuerzung) VALUES (pName, pAbk);"), p);
        insert(db, QStringLiteral("INSERT INTO WSachgebiet (Sachgebiet, Abkuerzung) VALUES (pName, pAbk);"),
               p);
    }
}

// Per entry: two attributes, a subject area, a cross-reference, a URL and one or two meanings,
// each with an attribute, a subject area and two examples.
void addEntry(Database& db, int n) {
    const QString term = QStringLiteral("Begriff%1").arg(n);
    const qint64 id = insert(
        db,
        QStringLiteral("INSERT INTO Woerterbuch (Begriff, SortBegriff, Ebene, DateTimeStampLastChange) "
                       "VALUES (pTerm, pTerm, 1, '2026-12-01 10:00:00');"),
        {{QStringLiteral("pTerm"), term}});
    const Params owner{{QStringLiteral("pID"), id},
                       {QStringLiteral("pA"), 1 + n % kListRows},
                       {QStringLiteral("pB"), 1 + (n * 7) % kListRows},
                       {QStringLiteral("pText"), term}};
    db.execute(QStringLiteral("UPDATE Woerterbuch SET ID_Woerterbuch1 = pID WHERE ID_Woerterbuch = pID;"),
               owner);
    db.execute(
        QStringLiteral(
            "INSERT INTO relWoertWKat (ID_Woerterbuch, ID_WKategorie, KategorieWert) VALUES (pID, pA, 'm');"),
        owner);
    db.execute(QStringLiteral("INSERT INTO relWoertWKat (ID_Woerterbuch, ID_WKategorie) VALUES (pID, pB);"),
               owner);
    db.execute(
        QStringLiteral("INSERT INTO relWoertSachgebiet (ID_Woerterbuch, ID_WSachgebiet) VALUES (pID, pA);"),
        owner);
    db.execute(QStringLiteral("INSERT INTO Querverweis (ID_Woerterbuch, Querverweis) VALUES (pID, pText);"),
               owner);
    db.execute(
        QStringLiteral(
            "INSERT INTO URL (ID_Woerterbuch, URLName, URL) VALUES (pID, pText, 'http://example.org/');"),
        owner);
    for (int m = 0; m < 1 + n % 2; ++m) {
        const qint64 meaning = insert(
            db,
            QStringLiteral("INSERT INTO Wortbedeutung (ID_Woerterbuch, Wortbedeutung) VALUES (pID, pText);"),
            owner);
        const Params mp{{QStringLiteral("pM"), meaning}, {QStringLiteral("pA"), 1 + (n + m) % kListRows}};
        db.execute(QStringLiteral("INSERT INTO relWortbedWKat (ID_Wortbedeutung, ID_WKategorie, "
                                  "KategorieWert) VALUES (pM, pA, 'f');"),
                   mp);
        db.execute(QStringLiteral(
                       "INSERT INTO relWortbedSachgebiet (ID_Wortbedeutung, ID_Sachgebiet) VALUES (pM, pA);"),
                   mp);
        for (int e = 0; e < 2; ++e)
            db.execute(
                QStringLiteral("INSERT INTO WortBedBsp (ID_Wortbedeutung, Beispiel, Beispieluebersetzung) "
                               "VALUES (pM, 'ein Beispiel', 'an example');"),
                mp);
    }
}

} // namespace

void fillRichCollection(Database& db, int entries) {
    lexo::jet::Transaction t(db);
    addLists(db);
    for (int n = 1; n <= entries; ++n)
        addEntry(db, n);
    t.commit();
}

#include "open_bench_collection.h"

#include "database/schema/NewLocalDB.h"

#include "jet/Database.h"

#include <QFileInfo>

QString benchCollection(const QString& path, int entries) {
    if (QFileInfo::exists(path))
        return path;
    auto db = lexo::database::NewLocalDB(path);
    lexo::jet::Transaction t(*db);
    db->execute("INSERT INTO Sprache (ProjektTyp, SchriftVon, Anwendungssprache) VALUES (1, 'Arial', -1)");
    db->execute("INSERT INTO WKategorie (Kategorie, Abkuerzung) VALUES ('Substantiv', 'Subst.')");
    const qint64 attribute = db->lastInsertId();
    const QString entry =
        QStringLiteral("PARAMETERS pBegriff Text, pSort Text, pPath Text; INSERT INTO Woerterbuch "
                       "(Begriff, SortBegriff, MetaSuche, Ebene, Prioritaet, DatabaseName, DateTimeStamp) "
                       "VALUES (pBegriff, pSort, pSort, 1, 1, pPath, Now())");
    const QString group = QStringLiteral("PARAMETERS pID Long; UPDATE Woerterbuch SET ID_Woerterbuch1 = pID "
                                         "WHERE ID_Woerterbuch = pID");
    const QString meaning = QStringLiteral("PARAMETERS pID Long, pText Text; INSERT INTO Wortbedeutung "
                                           "(ID_Woerterbuch, Wortbedeutung) VALUES (pID, pText)");
    const QString assignment =
        QStringLiteral("PARAMETERS pID Long, pKat Long; INSERT INTO relWoertWKat "
                       "(ID_Woerterbuch, ID_WKategorie, KategorieWert) VALUES (pID, pKat, 'm')");
    for (int i = 0; i < entries; ++i) {
        // Scrambled so that the sort order differs from the order of insertion.
        const QString term =
            QStringLiteral("wort%1").arg((static_cast<qint64>(i) * 7919) % entries, 6, 10, QChar('0'));
        db->execute(entry, {{"pBegriff", term}, {"pSort", term}, {"pPath", path}});
        const qint64 id = db->lastInsertId();
        db->execute(group, {{"pID", id}});
        db->execute(meaning, {{"pID", id}, {"pText", term + QStringLiteral(" meaning")}});
        db->execute(assignment, {{"pID", id}, {"pKat", attribute}});
    }
    t.commit();
    return path;
}

// Opens two data views on a small collection and saves a picture of each:
//   xvfb-run -a views_screenshot /tmp/views
#include "views/DataViewWindow.h"

#include "database/schema/NewLocalDB.h"
#include "shell/Shared.h"

#include <QApplication>
#include <QTemporaryDir>

using lexo::jet::Params;

namespace {

void fill(lexo::jet::Database& db) {
    const char* terms[][4] = {{"Apfel", "ˈapfl̩", "apple", "Obst"},  {"Baum", "baʊ̯m", "tree", "Pflanze"},
                              {"Haus", "haʊ̯s", "house", "Gebäude"}, {"Katze", "ˈkat͡sə", "cat", "Tier"},
                              {"Tisch", "tɪʃ", "table", "Möbel"},   {"Wasser", "ˈvasɐ", "water", "Getränk"}};
    lexo::jet::Transaction t(db);
    const qint64 attribute =
        (db.execute("INSERT INTO WKategorie (Kategorie, Abkuerzung) VALUES ('Wortart', 'WA')"),
         db.lastInsertId());
    for (const auto& row : terms) {
        db.execute("INSERT INTO Woerterbuch (Begriff, SortBegriff, Aussprache, Bemerkung, Ebene, Prioritaet) "
                   "VALUES (pT, pT, pA, pB, 1, 1)",
                   Params{{"pT", QString::fromUtf8(row[0])},
                          {"pA", QString::fromUtf8(row[1])},
                          {"pB", QString::fromUtf8(row[3])}});
        const qint64 id = db.lastInsertId();
        db.execute("UPDATE Woerterbuch SET ID_Woerterbuch1 = pId WHERE ID_Woerterbuch = pId",
                   Params{{"pId", id}});
        db.execute("INSERT INTO Wortbedeutung (ID_Woerterbuch, Wortbedeutung) VALUES (pId, pM)",
                   Params{{"pId", id}, {"pM", QString::fromUtf8(row[2])}});
        db.execute("INSERT INTO relWoertWKat (ID_Woerterbuch, ID_WKategorie, KategorieWert) VALUES (pId, pK, "
                   "'Nomen')",
                   Params{{"pId", id}, {"pK", attribute}});
    }
    t.commit();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/views");
    QTemporaryDir dir;
    lexo::shell::Shared& g = lexo::shell::shared();
    g.gDBPath = dir.path() + "/Shot.lxd";
    g.gDB = lexo::database::NewLocalDB(g.gDBPath);
    fill(*g.gDB);
    g.gProjektTyp = 1;
    g.gFontVon = "DejaVu Sans";
    g.gFontNach = "DejaVu Serif";
    g.gFontLautschrift = "DejaVu Sans";
    g.gFontBemerkung = "DejaVu Sans Mono";
    QStringList labels;
    for (int i = 0; i < 800; ++i)
        labels << QString("L%1").arg(i);
    labels[1] = "Lexomant";
    labels[54] = "Abbrechen";
    labels[273] = "Hilfe";
    labels[465] = "Begriff";
    labels[165] = "Aussprache";
    labels[72] = "Bedeutung";
    labels[19] = "Bemerkung";
    labels[73] = "Eigenschaft";
    labels[74] = "Abk.";
    labels[443] = "Wert";
    labels[228] = "Begriffe und Bedeutungen";
    labels[224] = "Begriffe und Eigenschaften";
    g.gLabelTxt = lexo::shell::TextList(labels);
    int result = 0;
    for (std::int16_t view : {std::int16_t(6), std::int16_t(2)}) {
        lexo::views::DataViewWindow window(g, view);
        window.resize(720, 260);
        window.show();
        QApplication::processEvents();
        const QString file = QString("%1_view%2.png").arg(out).arg(view);
        if (!window.grab().save(file))
            result = 1;
    }
    g.gDB.reset();
    return result;
}

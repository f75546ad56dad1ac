#include "ViewFixture.h"

#include "CollectionTemplate.h"
#include "shell/Shared.h"

#include "AppSupport.h"
#include "RowSupport.h"
#include "TextSupport.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

using lexo::jet::Params;

void ViewFixture::SetUp() {
    lexo::testsupport::ensureApplication("views_tests");
    ASSERT_TRUE(dir_.isValid());
    lexo::shell::Shared& g = lexo::shell::shared();
    g.gDBPath = dir_.path() + QStringLiteral("/Views.lxd");
    g.gDB = lexo::testsupport::newCollection(g.gDBPath);
    g.gProjektTyp = 1;
    g.gIgnoreAtSort = QStringLiteral("-");
    g.gLabelTxt = lexo::testsupport::numberedLabels();
    g.gDialogTxt = lexo::testsupport::numberedDialogTexts();

    main_ = addRow("Woerterbuch", {{"Begriff", "Baum"},
                                   {"SortBegriff", "Baum"},
                                   {"MetaSuche", "old"},
                                   {"Ebene", 1},
                                   {"Prioritaet", 1},
                                   {"Unterbegriff", true}});
    db().execute("UPDATE Woerterbuch SET ID_Woerterbuch1 = pId WHERE ID_Woerterbuch = pId",
                 Params{{"pId", main_}});
    sub_ = addRow("Woerterbuch", {{"Begriff", "Baumhaus"},
                                  {"SortBegriff", "Baum 2Baumhaus"},
                                  {"Ebene", 2},
                                  {"Prioritaet", 2},
                                  {"ID_Woerterbuch1", main_}});
    bare_ =
        addRow("Woerterbuch", {{"Begriff", "Ast"}, {"SortBegriff", "Ast"}, {"Ebene", 1}, {"Prioritaet", 1}});
    db().execute("UPDATE Woerterbuch SET ID_Woerterbuch1 = pId WHERE ID_Woerterbuch = pId",
                 Params{{"pId", bare_}});
    meaning_ = addRow("Wortbedeutung", {{"ID_Woerterbuch", main_}, {"Wortbedeutung", "tree"}});
    addRow("WortBedBsp",
           {{"ID_Wortbedeutung", meaning_}, {"Beispiel", "ein Baum"}, {"Beispieluebersetzung", "a tree"}});
    attribute_ = addRow("WKategorie", {{"Kategorie", "Farbe"}, {"Abkuerzung", "F"}});
    addRow("relWoertWKat",
           {{"ID_Woerterbuch", main_}, {"ID_WKategorie", attribute_}, {"KategorieWert", "gruen"}});
    addRow("WArtikel", {{"Artikel", "der"}});
}

void ViewFixture::TearDown() {
    lexo::shell::Shared& g = lexo::shell::shared();
    g.gDB.reset();
    g.gDBPath.clear();
}

lexo::jet::Database& ViewFixture::db() {
    return *lexo::shell::shared().gDB;
}

qint64 ViewFixture::addRow(const QString& table, const std::vector<std::pair<QString, QVariant>>& values) {
    return lexo::testsupport::addRow(db(), table, values);
}

QVariant ViewFixture::field(const QString& table, const QString& name, const QString& keyField, qint64 key) {
    return db().scalar(QStringLiteral("SELECT [%1] FROM [%2] WHERE [%3] = pKey").arg(name, table, keyField),
                       Params{{"pKey", key}});
}

MessageCatcher::MessageCatcher() : timer_(new QTimer) {
    QObject::connect(timer_, &QTimer::timeout, [this] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            texts << box->text();
            box->accept();
        }
    });
    timer_->start(10);
}

MessageCatcher::~MessageCatcher() {
    delete timer_;
}

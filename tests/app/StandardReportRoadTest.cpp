// The standard report as a user runs it from the menu.
#include "MainRoadFixture.h"

#include "Checked.h"
#include "browser/WordBrowserWindow.h"
#include "jet/Collation.h"
#include "jet/Database.h"
#include "report/ReportPreview.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <sqlite3.h>

using namespace lexo;
using namespace lexo::app::test;

namespace {

QPushButton* buttonWithText(QWidget& window, const QString& text) {
    for (QPushButton* b : window.findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// A main entry of the term, its sort key the term in lower case.
void addMainEntry(jet::Database& db, const QString& term) {
    db.execute(QStringLiteral("PARAMETERS p Text, k Text; INSERT INTO Woerterbuch (Begriff, SortBegriff, "
                              "Ebene, ID_Woerterbuch1, DatabaseName) VALUES (p, k, 1, 0, 'WOERTER.LXD')"),
               jet::Params{{QStringLiteral("p"), term}, {QStringLiteral("k"), term.toLower()}});
    db.execute(QStringLiteral("UPDATE Woerterbuch SET ID_Woerterbuch1 = ID_Woerterbuch WHERE "
                              "ID_Woerterbuch1 = 0"));
}

// The groups' and terms' texts of the standard report of the kind that the option of the label
// chooses, as the preview shows them after the menu and the show button; no message on the way.
QStringList groupsAndTermsShown(shell::window::MainWindow& main, int kindLabel) {
    shell::Shared& g = shell::shared();
    ModalScript script;
    main.runItem(QStringLiteral("mnuStandardReports"));
    QWidget* window = waitForTopLevel(QStringLiteral("frmStandardReports"));
    if (!window) {
        ADD_FAILURE() << "no standard reports window";
        return {};
    }
    const QList<QRadioButton*> options = window->findChildren<QRadioButton*>();
    auto kind = std::find_if(options.begin(), options.end(),
                             [&](QRadioButton* b) { return b->text() == g.gLabelTxt.at(kindLabel); });
    if (kind == options.end()) {
        ADD_FAILURE() << "no option " << kindLabel;
        return {};
    }
    (*kind)->setChecked(true);
    buttonWithText(*window, g.gLabelTxt.at(449))->click();
    EXPECT_TRUE(testsupport::waitFor([&] { return script.finished(); }));
    EXPECT_TRUE(script.unexpectedMessages().isEmpty())
        << script.unexpectedMessages().join(" / ").toStdString();
    QStringList shown;
    if (auto* preview = window->findChild<report::ReportPreview*>())
        for (const report::LaidOutPage& page : preview->pages())
            for (const report::LaidOutItem& i : page.items)
                if (i.object == QLatin1String("group") || i.object == QLatin1String("term"))
                    shown << i.text;
    window->close();
    return shown;
}

} // namespace

TEST_F(MainRoad, ACollectionWithoutItsPrintFontsPrintsTheStandardReportInTheStandardFonts) {
    createDictionary();
    shell::Shared& g = shell::shared();
    g.gDB->execute(QStringLiteral("DELETE FROM Druckschriften"));

    ModalScript script;
    main().runItem(QStringLiteral("mnuStandardReports"));
    QWidget* window = waitForTopLevel(QStringLiteral("frmStandardReports"));
    ASSERT_TRUE(window);
    QPushButton* show = buttonWithText(*window, g.gLabelTxt.at(449));
    ASSERT_TRUE(show);
    show->click();
    EXPECT_TRUE(testsupport::waitFor([&] { return script.finished(); }));

    // At most the load's note that the row is missing, in the program's words; the run itself
    // says nothing.
    EXPECT_LE(script.unexpectedMessages().size(), 1) << script.unexpectedMessages().join(" / ").toStdString();
    for (const QString& text : script.unexpectedMessages())
        EXPECT_FALSE(text.contains(QStringLiteral("Type mismatch"), Qt::CaseInsensitive))
            << text.toStdString();
    auto* preview = window->findChild<report::ReportPreview*>();
    ASSERT_TRUE(preview);
    const std::vector<report::LaidOutPage> pages = preview->pages();
    ASSERT_EQ(pages.size(), 1u);
    const report::LaidOutItem* term = nullptr;
    const report::LaidOutItem* meaning = nullptr;
    for (const report::LaidOutItem& i : pages.front().items) {
        if (i.text == QLatin1String("Haus"))
            term = &i;
        if (i.text == QLatin1String("house"))
            meaning = &i;
    }
    ASSERT_TRUE(term);
    ASSERT_TRUE(meaning);
    // A new collection's term and meaning fonts, with Arial for the font names.
    EXPECT_EQ(term->font.family, QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(term->font.pointSize, 10.0);
    EXPECT_TRUE(term->font.bold);
    EXPECT_FALSE(meaning->font.bold);
    EXPECT_EQ(term->colour, QColor(Qt::black));
}

// A filter set in the word browser keeps the standard report by subject area and the HTML
// pages to the entries it keeps; the report shows its groups in their order, each group's
// entries by their sort key, an entry of two areas under each.
TEST_F(MainRoad, AFilterBySubjectAreaKeepsTheReportBySubjectAreaAndThePublishedPagesToItsEntries) {
    createDictionary();
    shell::Shared& g = shell::shared();
    jet::Database& db = *g.gDB;
    // Two of the new collection's subject areas, the filter's one and another.
    QStringList names;
    {
        jet::Recordset rs =
            db.openRecordset(QStringLiteral("SELECT Sachgebiet FROM WSachgebiet ORDER BY ID_Sachgebiet"),
                             jet::RecordsetType::ForwardOnly);
        for (; !rs.eof() && names.size() < 2; rs.moveNext())
            if (!rs.textValue(0).isEmpty() && !names.contains(rs.textValue(0)))
                names << rs.textValue(0);
    }
    ASSERT_EQ(names.size(), 2);
    const QString kept = names[0];
    const QString other = names[1];
    const std::pair<const char*, QStringList> entries[] = {
        {"Haus", {kept}}, {"Zaun", {kept, other}}, {"Beet", {other}}, {"Dach", {kept}}};
    for (const auto& [term, areas] : entries) {
        const QString text = QString::fromUtf8(term);
        if (text != QLatin1String("Haus"))
            addMainEntry(db, text);
        for (const QString& area : areas)
            db.execute(
                QStringLiteral("PARAMETERS p Text, a Text; INSERT INTO relWoertSachgebiet (ID_Woerterbuch, "
                               "ID_WSachgebiet) SELECT w.ID_Woerterbuch, s.ID_Sachgebiet FROM Woerterbuch "
                               "AS w, WSachgebiet AS s WHERE w.Begriff = p AND s.Sachgebiet = a"),
                jet::Params{{QStringLiteral("p"), text}, {QStringLiteral("a"), area}});
    }
    browser::WordBrowserWindow* browser = activeBrowser(main());
    ASSERT_TRUE(browser);
    browser->formInit();
    {
        ModalScript script;
        script.expect(QStringLiteral("frmFilter"), [&kept](QWidget& w) {
            auto* subjects = w.findChild<QListWidget*>(QStringLiteral("Combo3"));
            const QList<QListWidgetItem*> area = subjects->findItems(kept, Qt::MatchExactly);
            EXPECT_EQ(area.size(), 1);
            if (!area.isEmpty())
                area.front()->setSelected(true);
            QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        });
        lexo::testsupport::found<QPushButton>(*browser, QStringLiteral("SSCommand2"))->click();
        ASSERT_TRUE(testsupport::waitFor([&] { return script.finished(); }));
    }

    {
        const QStringList keptGroup{kept, QStringLiteral("Dach"), QStringLiteral("Haus"),
                                    QStringLiteral("Zaun")};
        const QStringList otherGroup{other, QStringLiteral("Zaun")};
        EXPECT_EQ(groupsAndTermsShown(main(), 448), QString::localeAwareCompare(kept, other) < 0
                                                        ? keptGroup + otherGroup
                                                        : otherGroup + keptGroup);
    }

    const QString path = home_.path() + QStringLiteral("/filtered/Ausgabe");
    ASSERT_TRUE(QDir().mkpath(home_.path() + QStringLiteral("/filtered")));
    ASSERT_TRUE(publishTo(QStringLiteral("mnuPrintToHTML"), path));
    QFile page(path + QStringLiteral("_1.HTM"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QByteArray html = page.readAll();
    for (const char* heading : {"<H2>Dach", "<H2>Haus", "<H2>Zaun"})
        EXPECT_TRUE(html.contains(heading)) << heading;
    EXPECT_FALSE(html.contains("Beet"));
    EXPECT_LT(html.indexOf("<H2>Dach"), html.indexOf("<H2>Haus"));
}

// A subject area with more entries than the report reads in one statement: the preview shows
// the group's entries in the order of their sort keys, every one of them once, and the next group
// after it.
TEST_F(MainRoad, ALargeSubjectAreaShowsEachOfItsEntriesOnceInTheOrderOfTheirKeys) {
    createDictionary();
    shell::Shared& g = shell::shared();
    QStringList names;
    {
        jet::Recordset rs =
            g.gDB->openRecordset(QStringLiteral("SELECT Sachgebiet FROM WSachgebiet ORDER BY ID_Sachgebiet"),
                                 jet::RecordsetType::ForwardOnly);
        for (; !rs.eof() && names.size() < 2; rs.moveNext())
            if (!rs.textValue(0).isEmpty() && !names.contains(rs.textValue(0)))
                names << rs.textValue(0);
    }
    ASSERT_EQ(names.size(), 2);
    constexpr int kEntries = 17000;
    {
        // Written beside the program's connection, as another program would, in one go.
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open_v2(g.gDB->path().toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE, nullptr),
                  SQLITE_OK);
        jet::registerCollation(raw, QString());
        sqlite3_stmt* insert = nullptr;
        const char* sql =
            "BEGIN;"
            "INSERT INTO Woerterbuch (Begriff, SortBegriff, MetaSuche, Ebene, ID_Woerterbuch1, DatabaseName, "
            "Prioritaet) WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 16999) "
            "SELECT printf('Wort %05d', i), printf('wort %05d', i), printf('wort %05d', i), 1, 0, "
            "'WOERTER.LXD', 0 FROM n;"
            "UPDATE Woerterbuch SET ID_Woerterbuch1 = ID_Woerterbuch WHERE ID_Woerterbuch1 = 0;"
            "COMMIT;";
        char* error = nullptr;
        ASSERT_EQ(sqlite3_exec(raw, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
        ASSERT_EQ(
            sqlite3_prepare_v2(raw,
                               "INSERT INTO relWoertSachgebiet (ID_Woerterbuch, ID_WSachgebiet) SELECT "
                               "w.ID_Woerterbuch, s.ID_Sachgebiet FROM Woerterbuch w, WSachgebiet s WHERE "
                               "w.Begriff LIKE 'Wort %' AND s.Sachgebiet = ?1",
                               -1, &insert, nullptr),
            SQLITE_OK);
        const QByteArray area = names[0].toUtf8();
        sqlite3_bind_text(insert, 1, area.constData(), int(area.size()), SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
        sqlite3_finalize(insert);
        sqlite3_close(raw);
    }
    jet::Database& db = *g.gDB;
    addMainEntry(db, QStringLiteral("Zaun"));
    db.execute(
        QStringLiteral("PARAMETERS a Text, b Text; INSERT INTO relWoertSachgebiet (ID_Woerterbuch, "
                       "ID_WSachgebiet) SELECT w.ID_Woerterbuch, s.ID_Sachgebiet FROM Woerterbuch AS w, "
                       "WSachgebiet AS s WHERE w.Begriff = 'Zaun' AND s.Sachgebiet IN (a, b)"),
        jet::Params{{QStringLiteral("a"), names[0]}, {QStringLiteral("b"), names[1]}});

    QStringList large{names[0]};
    for (int i = 0; i < kEntries; ++i)
        large << QStringLiteral("Wort %1").arg(i, 5, 10, QLatin1Char('0'));
    large << QStringLiteral("Zaun");
    const QStringList small{names[1], QStringLiteral("Zaun")};
    const QStringList shown = groupsAndTermsShown(main(), 448);
    ASSERT_EQ(shown.size(), large.size() + small.size());
    EXPECT_EQ(shown, QString::localeAwareCompare(names[0], names[1]) < 0 ? large + small : small + large);
}

// The standard report by cross-reference shows each text as a group, in the order of the
// program's locale, the entry that carries it under it: an entry of two texts under each and
// one of none not at all.
TEST_F(MainRoad, TheReportByCrossReferenceShowsItsTextsInAlphabeticalOrderEachWithItsEntries) {
    createDictionary();
    jet::Database& db = *shell::shared().gDB;
    for (const char* term : {"Beet", "Dach", "Zaun"})
        addMainEntry(db, QString::fromUtf8(term));
    std::vector<std::pair<QString, QString>> references{{"Öl", "Haus"},    {"apfel", "Haus"},
                                                        {"Äpfel", "Beet"}, {"Obst", "Dach"},
                                                        {"Apfel", "Beet"}, {"Zaun", "Dach"}};
    for (const auto& [text, term] : references)
        db.execute(QStringLiteral("PARAMETERS p Text, q Text; INSERT INTO Querverweis (ID_Woerterbuch, "
                                  "Querverweis) SELECT ID_Woerterbuch, q FROM Woerterbuch WHERE Begriff = p"),
                   jet::Params{{QStringLiteral("p"), term}, {QStringLiteral("q"), text}});
    std::sort(references.begin(), references.end(),
              [](const auto& a, const auto& b) { return QString::localeAwareCompare(a.first, b.first) < 0; });
    QStringList expected;
    for (const auto& [text, term] : references)
        expected << text << term;
    EXPECT_EQ(groupsAndTermsShown(main(), 454), expected);
}

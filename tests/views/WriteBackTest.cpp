#include "ViewFixture.h"

#include "views/DataViewWindow.h"
#include "views/GridLayout.h"
#include "views/ViewRowModel.h"
#include "views/ViewWriteBack.h"

#include "shell/Shared.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

using namespace lexo::views;

namespace {

int rowOf(const ViewRowModel& model, const QString& term) {
    for (int r = 0; r < model.rowCount(); ++r)
        if (model.row(r).value("Begriff").toString() == term)
            return r;
    return -1;
}

int columnOf(const ViewRowModel& model, const QString& field) {
    return static_cast<int>(model.fields().indexOf(
        QRegularExpression("^" + field + "$", QRegularExpression::CaseInsensitiveOption)));
}

bool edit(ViewRowModel& model, const QString& term, const QString& field, const QString& value) {
    const int r = rowOf(model, term);
    EXPECT_GE(r, 0) << term.toStdString();
    return model.setData(model.index(r, columnOf(model, field)), value);
}

struct TermCase {
    const char* typed;
    const char* mainKey;
    const char* prefix;
    const char* subKey;
};

} // namespace

// A renamed main entry: its prefix and key (article stripped), its sub-entry re-keyed from
// that final key, its search text, flat rows and time stamp, all through the view's model.
TEST_F(ViewFixture, TermEditWritesKeysSearchTextFlatRowsAndStamp) {
    const std::vector<TermCase> cases{{"der Wald", "Wald", "", "Wald 2Baumhaus"},
                                      {"--Wald", "Wald", "--", "Wald 2Baumhaus"},
                                      {"Eiche", "Eiche", "", "Eiche 2Baumhaus"}};
    const QDateTime when(QDate(2026, 12, 24), QTime(18, 30, 5));
    QString previous = "Baum";
    for (const TermCase& c : cases) {
        std::vector<qint64> entryFlat, meaningFlat;
        DerivedRowSteps steps = defaultDerivedRowSteps();
        steps.updateEntryFlatRow = [&](lexo::jet::Database&, qint64 id) { entryFlat.push_back(id); };
        steps.updateMeaningFlatRow = [&](lexo::jet::Database&, qint64 id) { meaningFlat.push_back(id); };
        const ViewDefinition& view = *viewDefinition(6, 1);
        ViewWriteBack writeBack(db(), view, {"-", "path"}, steps);
        writeBack.setClock([&] { return when; });
        ViewRowModel model(db(), view.savedQuery);
        model.setEditable(true);
        model.setRowWriter(
            [&](const ViewRow& row, int) { return writeBack.write(row) == WriteBackOutcome::Written; });
        model.fetchMore();

        ASSERT_TRUE(edit(model, previous, "Begriff", c.typed)) << c.typed;
        EXPECT_EQ(field("Woerterbuch", "SortBegriff", "ID_Woerterbuch", main_).toString(), c.mainKey)
            << c.typed;
        EXPECT_EQ(field("Woerterbuch", "PraefixBegriff", "ID_Woerterbuch", main_).toString(), c.prefix)
            << c.typed;
        EXPECT_EQ(field("Woerterbuch", "SortBegriff", "ID_Woerterbuch", sub_).toString(), c.subKey)
            << c.typed;
        EXPECT_EQ(field("Woerterbuch", "MetaSuche", "ID_Woerterbuch", main_).toString(),
                  QString("//tree//ein Baum//a tree////") + c.typed);
        EXPECT_EQ(field("Woerterbuch", "DateTimeStampLastChange", "ID_Woerterbuch", main_).toString(),
                  ViewWriteBack::changeTimeStamp(when));
        EXPECT_EQ(entryFlat, std::vector<qint64>{main_});
        EXPECT_EQ(meaningFlat, std::vector<qint64>{meaning_});
        previous = c.typed;

        // The same text again is no change: nothing is written.
        entryFlat.clear();
        ASSERT_TRUE(edit(model, previous, "Begriff", c.typed));
        EXPECT_TRUE(entryFlat.empty());
    }
}

// A sub-entry edited in view 10 gets its parent's key, its priority and its own term without
// prefix as key (view 10 writes the key, as view 6 does).
TEST_F(ViewFixture, SubEntryEditedInViewTenIsKeyedFromItsParent) {
    lexo::shell::shared().gViewNo = 10;
    DataViewWindow window(lexo::shell::shared(), 10);
    ASSERT_TRUE(edit(*window.model(), "Baumhaus", "Begriff", "-Huette"));
    EXPECT_EQ(field("Woerterbuch", "SortBegriff", "ID_Woerterbuch", sub_).toString(), "Baum 2Huette");
    EXPECT_EQ(field("Woerterbuch", "PraefixBegriff", "ID_Woerterbuch", sub_).toString(), "-");
    EXPECT_EQ(field("Woerterbuch", "MetaSuche", "ID_Woerterbuch", sub_).toString(), "////-Huette");
}

TEST_F(ViewFixture, EmptyTermIsRefusedWithItsMessage) {
    MessageCatcher messages;
    DataViewWindow window(lexo::shell::shared(), 6);
    EXPECT_FALSE(edit(*window.model(), "Baum", "Begriff", ""));
    QApplication::processEvents();
    EXPECT_EQ(messages.texts, QStringList{"D161"});
    EXPECT_EQ(field("Woerterbuch", "Begriff", "ID_Woerterbuch", main_).toString(), "Baum");
    EXPECT_EQ(field("Woerterbuch", "MetaSuche", "ID_Woerterbuch", main_).toString(), "old");
    EXPECT_GE(rowOf(*window.model(), "Baum"), 0);
}

TEST_F(ViewFixture, MeaningTypedInViewTenBecomesTheFirstMeaning) {
    MessageCatcher messages;
    DataViewWindow window(lexo::shell::shared(), 10);
    ASSERT_GE(rowOf(*window.model(), "Ast"), 0);
    EXPECT_TRUE(edit(*window.model(), "Ast", "Wortbedeutung", "it's a branch"));
    QApplication::processEvents();
    EXPECT_EQ(messages.texts, QStringList{"D181"});
    EXPECT_EQ(
        db().scalar("SELECT Wortbedeutung FROM Wortbedeutung WHERE ID_Woerterbuch = pId", {{"pId", bare_}})
            .toString(),
        "it's a branch");
    EXPECT_EQ(
        db().scalar("SELECT DatabaseName FROM Wortbedeutung WHERE ID_Woerterbuch = pId", {{"pId", bare_}})
            .toString(),
        lexo::shell::shared().gDBPath);
    EXPECT_EQ(field("Woerterbuch", "MetaSuche", "ID_Woerterbuch", bare_).toString(),
              "//it's a branch////Ast");
    if (window.model()->canFetchMore())
        window.model()->fetchMore();
    EXPECT_LT(rowOf(*window.model(), "Ast"), 0); // the entry has left the view
}

// Each window keeps its own view: after gViewNo has moved on, both still write their own table
// and keep their own layout.
TEST_F(ViewFixture, TwoWindowsOfDifferentViewsEachWriteTheirOwnTable) {
    lexo::shell::Shared& g = lexo::shell::shared();
    g.gViewNo = 6;
    DataViewWindow meanings(g, g.gViewNo);
    g.gViewNo = 2;
    DataViewWindow attributes(g, g.gViewNo);
    g.gViewNo = 0; // an overview list opened meanwhile
    meanings.resize(800, 400);
    attributes.resize(800, 400);

    EXPECT_TRUE(edit(*meanings.model(), "Baum", "Wortbedeutung", "oak"));
    EXPECT_TRUE(edit(*attributes.model(), "Baum", "KategorieWert", "rot"));
    EXPECT_EQ(field("Wortbedeutung", "Wortbedeutung", "ID_Wortbedeutung", meaning_).toString(), "oak");
    EXPECT_EQ(field("relWoertWKat", "KategorieWert", "ID_WKategorie", attribute_).toString(), "rot");
    EXPECT_EQ(field("WKategorie", "Kategorie", "ID_WKategorie", attribute_).toString(), "Farbe");
    // The flat report rows of the entry and of the edited meaning.
    EXPECT_TRUE(field("WoerterbuchFlat", "EigenschaftenZumBegriff", "ID_Woerterbuch", main_)
                    .toString()
                    .contains("Farbe"));
    EXPECT_TRUE(field("WortbedeutungFlat", "Beispiele", "ID_Wortbedeutung", meaning_)
                    .toString()
                    .contains("ein Baum"));

    EXPECT_EQ(meanings.viewNumber(), 6);
    EXPECT_FALSE(meanings.grid(2)->isHidden());  // the meaning's grid of view 6
    EXPECT_TRUE(attributes.grid(2)->isHidden()); // view 2 has two grids
    const int meaningColumn = columnOf(*meanings.model(), "Wortbedeutung");
    EXPECT_FALSE(meanings.grid(2)->isColumnHidden(meaningColumn));
    EXPECT_TRUE(meanings.grid(0)->isColumnHidden(meaningColumn));
}

TEST_F(ViewFixture, ModelFetchesRowsOnDemand) {
    {
        lexo::jet::Transaction t(db());
        for (int i = 0; i < 600; ++i)
            db().execute("INSERT INTO Woerterbuch (Begriff, SortBegriff, Ebene) VALUES (pTerm, pTerm, 1)",
                         {{"pTerm", QString("w%1").arg(i, 4, 10, QChar('0'))}});
        t.commit();
    }
    const ViewDefinition& view = *viewDefinition(10, 1);
    ViewWriteBack writeBack(db(), view, {"", "path"});
    ViewRowModel model(db(), view.savedQuery);
    model.setEditable(true);
    model.setRowWriter(
        [&](const ViewRow& row, int) { return writeBack.write(row) == WriteBackOutcome::Written; });
    const int total = 602; // with "Ast" and "Baumhaus"
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_TRUE(model.canFetchMore());
    model.fetchMore();
    EXPECT_EQ(model.rowCount(), ViewRowModel::kPageSize);
    // A write between two pages: the next page goes on where the last one ended.
    ASSERT_TRUE(model.setData(model.index(3, columnOf(model, "Bemerkung")), "note"));
    model.fetchMore();
    EXPECT_EQ(model.rowCount(), 2 * ViewRowModel::kPageSize);
    model.fetchMore();
    EXPECT_EQ(model.rowCount(), total);
    EXPECT_FALSE(model.canFetchMore());
    QStringList terms;
    for (int r = 0; r < model.rowCount(); ++r)
        terms << model.row(r).value("Begriff").toString();
    terms.removeDuplicates();
    EXPECT_EQ(terms.size(), total);
}

// The cell editor of a grid takes no more characters than the field it writes back holds.
TEST_F(ViewFixture, CellEditorsTakeNoMoreThanTheirField) {
    DataViewWindow window(lexo::shell::shared(), 6);
    window.show();
    struct Case {
        const char* field;
        int size;
    };
    for (const Case c : {Case{"Begriff", 250}, Case{"Wortbedeutung", 250}}) {
        const int column = columnOf(*window.model(), c.field);
        ASSERT_GE(column, 0) << c.field;
        QTableView* grid = nullptr;
        for (int i = 0; i < lexo::views::kGridCount && !grid; ++i)
            if (!window.grid(i)->isHidden() && !window.grid(i)->isColumnHidden(column))
                grid = window.grid(i);
        ASSERT_TRUE(grid) << c.field;
        const QModelIndex cell = window.model()->index(rowOf(*window.model(), "Baum"), column);
        grid->setCurrentIndex(cell);
        grid->edit(cell);
        auto* editor = grid->viewport()->findChild<QLineEdit*>();
        ASSERT_TRUE(editor) << c.field;
        EXPECT_EQ(editor->maxLength(), c.size) << c.field;
        editor->selectAll();
        QTest::keyClicks(editor, QString(c.size + 5, QLatin1Char('y')));
        EXPECT_EQ(editor->text().size(), c.size) << c.field;
        QTest::keyClick(editor, Qt::Key_Escape);
    }
}

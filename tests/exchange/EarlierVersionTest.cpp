#include "exchange/collections/EarlierVersionImport.h"

#include "ExchangeFixture.h"

#include <gtest/gtest.h>

#include <map>

using namespace lexo;
using namespace lexo::exchange;
using namespace lexo::exchange::testing;

namespace {

ForeignTable table(QStringList columns, std::vector<QVariantList> rows) {
    ForeignTable t;
    t.columns = std::move(columns);
    t.rows = std::move(rows);
    return t;
}

// An earlier-version file as the reader delivers it: tables of text values.
class OldFile : public ForeignSource {
public:
    std::map<QString, ForeignTable> tables;
    QStringList tableNames(TableKind kind) const override {
        QStringList names;
        if (kind == TableKind::Tables)
            for (const auto& [name, t] : tables)
                names << name;
        return names;
    }
    ForeignTable readTable(const QString& name) const override { return tables.at(name); }
};

OldFile oldFile() {
    OldFile f;
    f.tables["INFO"] = table({"ID", "VERSION"}, {{"1", "32-Bit"}});
    f.tables["woerterbuch"] = table({"ID_Woerterbuch", "ID_Woerterbuch1", "Begriff", "Ebene", "Prioritaet",
                                     "Unterbegriff", "Bild", "Alt"},
                                    {{"40", "40", "Haus", "1", "1", "1", "a40y.jpg", "x"},
                                     {"42", "40", "Haustür", "2", "1", "0", "", "y"}});
    f.tables["Wortbedeutung"] =
        table({"ID_Wortbedeutung", "ID_Woerterbuch", "Wortbedeutung"}, {{"7", "42", "front door"}});
    f.tables["Sprache"] = table({"UebersetzungVon", "ProjektTyp"}, {{"Deutsch", "1"}});
    return f;
}

} // namespace

TEST(EarlierVersionImport, CopiesEveryTableWithItsIdentifiers) {
    OldFile source = oldFile();
    EXPECT_EQ(earlierVersionOf(source), kEarlierVersion);
    Collection target;
    MediaPlan plan;
    plan.files["a40y.jpg"] = "a40y_2.jpg";
    importEarlierVersion(*target.db, source, target.path, QDate(2026, 12, 27), plan);

    EXPECT_EQ(target.db->scalar("SELECT ID_Woerterbuch1 FROM Woerterbuch WHERE ID_Woerterbuch = 42").toInt(),
              40);
    EXPECT_EQ(
        target.db->scalar("SELECT ID_Woerterbuch FROM Wortbedeutung WHERE ID_Wortbedeutung = 7").toInt(), 42);
    EXPECT_EQ(target.db->scalar("SELECT SortBegriff FROM Woerterbuch WHERE ID_Woerterbuch = 42").toString(),
              QString::fromUtf8("Haustür"));
    EXPECT_EQ(target.db->scalar("SELECT DatabaseName FROM Woerterbuch WHERE ID_Woerterbuch = 40").toString(),
              target.path);
    EXPECT_TRUE(target.db->scalar("SELECT Bild FROM Woerterbuch WHERE ID_Woerterbuch = 42").isNull());
    EXPECT_EQ(target.db->scalar("SELECT Bild FROM Woerterbuch WHERE ID_Woerterbuch = 40").toString(),
              "a40y_2.jpg");
    EXPECT_EQ(target.count("SELECT Count(*) FROM Sprache"), 1);
    EXPECT_EQ(target.db->scalar("SELECT LastReportTableUpdate FROM Sprache").toString(),
              "27.12.2026 00:00:00");
}

TEST(EarlierVersionImport, AFailureLeavesTheNewFileEmptyAndOtherFilesShowTheirVersion) {
    OldFile source = oldFile();
    source.tables["Wortbedeutung"].rows.push_back({"8", "999", "orphan"}); // the relation refuses it
    Collection target;
    EXPECT_ANY_THROW(importEarlierVersion(*target.db, source, target.path, QDate(2026, 12, 27), {}));
    EXPECT_EQ(target.count("SELECT Count(*) FROM Woerterbuch"), 0);

    OldFile current;
    current.tables["Info"] = table({"Version"}, {{"202301"}});
    EXPECT_EQ(earlierVersionOf(current), "202301");
    EXPECT_EQ(earlierVersionOf(OldFile{}), "");
}

#include "OpenTestFixture.h"

#include "database/rows/CollectionSettingsRow.h"
#include "database/rows/PrintFonts.h"
#include "database/schema/NewLocalDB.h"
#include "database/schema/StandardRows.h"

#include <gtest/gtest.h>

using namespace lexo::database;
using lexo::jet::Database;

TEST(StandardRows, TheLetterBarHoldsAToZWithTheirEquivalentInitials) {
    auto db = NewLocalDB(TestCollections::newPath("Letters.lxd"));
    GenerateBuchstabenFilter(*db);
    EXPECT_EQ(rowCount(*db, "Buchstaben"), 26);
    const auto letters = [&](const char* letter) {
        lexo::jet::Recordset rs =
            db->openRecordset("PARAMETERS p Text; select * from Buchstaben where FilterBuchstabe1 = p",
                              lexo::jet::RecordsetType::Snapshot, {{"p", letter}});
        QString all;
        for (int i = 1; i <= 6; ++i)
            all += rs.value(QStringLiteral("FilterBuchstabe%1").arg(i)).toString();
        return all;
    };
    EXPECT_EQ(letters("A"), QString::fromUtf8("AÅÁÂÃÄ"));
    EXPECT_EQ(letters("E"), QString::fromUtf8("EÈÉÊË"));
    EXPECT_EQ(letters("O"), QString::fromUtf8("OÒÓÔÕÖ"));
    EXPECT_EQ(letters("Y"), QString::fromUtf8("YÝ"));
    EXPECT_EQ(letters("B"), "B");
    EXPECT_EQ(db->scalar("select FilterBuchstabe1 from Buchstaben order by ID_Buchstabe").toString(), "A");
}

TEST(StandardRows, PrintFontsEndAsOneDefaultRow) {
    auto db = NewLocalDB(TestCollections::newPath("PrintFonts.lxd"));
    const PrintFontNames fonts{"Von", "Nach", "Bem", "Laut"};
    WriteDefaultPrintFonts(*db, fonts);
    WriteDefaultPrintFonts(*db, fonts);
    EXPECT_EQ(rowCount(*db, "Druckschriften"), 1);
    lexo::jet::Recordset rs = db->openRecordset("Druckschriften", lexo::jet::RecordsetType::Snapshot);
    struct Expect {
        const char* field;
        QVariant value;
    };
    for (const Expect& e : std::vector<Expect>{{"ObjektSchriftart", "Von"},
                                               {"ObjektSchriftgroesse", 10},
                                               {"ObjektSchriftFett", -1},
                                               {"AusspracheSchriftart", "Laut"},
                                               {"AusspracheSchriftKursiv", -1},
                                               {"AusspracheSchriftFarbe", "16711680"},
                                               {"BedeutungSchriftart", "Nach"},
                                               {"EigenschaftSchriftart", "Arial"},
                                               {"EigenschaftSchriftgroesse", 8},
                                               {"BeispielSchriftFett", -1},
                                               {"BeispielSchriftgroesse", 9},
                                               {"BeispieluebersetzungSchriftart", "Nach"},
                                               {"BemerkungSchriftart", "Bem"},
                                               {"URLSchriftFarbe", "16711680"},
                                               {"QuerverweisSchriftFarbe", "0"},
                                               {"QuerverweisSchriftUnterstrichen", 0}})
        EXPECT_EQ(rs.value(e.field).toString(), e.value.toString()) << e.field;
}

TEST(StandardRows, ASecondConfirmationOverwritesTheSettingsRowInsteadOfAddingOne) {
    freshShared();
    auto db = NewLocalDB(TestCollections::newPath("TwiceOk.lxd"));
    auto res = Database::open(testResourceDb(), lexo::jet::OpenMode::ReadOnly);
    NewCollectionSettings in;
    in.fontVon = in.fontNach = in.fontBemerkung = in.fontLautschrift = "Arial";
    const NewCollectionEnvironment env{1, false, "/m/", "/p", "Allgemein", QDateTime::currentDateTime()};
    writeNewCollectionSettings(*db, *res, in, env);
    in.description = "second";
    writeNewCollectionSettings(*db, *res, in, env);
    EXPECT_EQ(rowCount(*db, "Sprache"), 1);
    EXPECT_EQ(rowCount(*db, "Autor"), 1);
    EXPECT_EQ(rowCount(*db, "StandardReports"), rowCount(*res, "Standardreports"));
    EXPECT_EQ(db->scalar("select Kurzbeschreibung from Sprache").toString(), "second");
}

TEST(StandardRows, TheCalendarIsCopiedOnlyIntoAnEmptyTable) {
    auto db = NewLocalDB(TestCollections::newPath("Calendar.lxd"));
    auto res = Database::open(testResourceDb(), lexo::jet::OpenMode::ReadOnly);
    int rows = 0;
    EXPECT_TRUE(ImportWZeit(*db, *res, [&] { ++rows; }));
    EXPECT_EQ(rows, rowCount(*res, "WZeit"));
    EXPECT_FALSE(ImportWZeit(*db, *res));
    EXPECT_EQ(rowCount(*db, "WZeit"), rowCount(*res, "WZeit"));
    EXPECT_EQ(db->scalar("select day_of_week_abbr from WZeit where date_key = 20000103").toString(),
              res->scalar("select day_of_week_abbreviation from WZeit where date_key = 20000103").toString());
}

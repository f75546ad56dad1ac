#include "OpenTestFixture.h"

#include "database/rows/PrintFontFields.h"
#include "database/rows/PrintFonts.h"
#include "database/schema/NewLocalDB.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace lexo::database;
using lexo::jet::RecordsetType;

namespace {

struct NullSeen : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void throwNullSeen(const QString& field) {
    throw NullSeen(field.toStdString());
}

std::unique_ptr<lexo::jet::Database> defaultFonts(const char* file) {
    auto db = NewLocalDB(TestCollections::newPath(QString::fromLatin1(file)));
    WriteDefaultPrintFonts(*db, {"Von", "Nach", "Bem", "Laut"});
    return db;
}

} // namespace

TEST(PrintFontFields, EveryElementNamesItsSixColumnsAndReadsTheDefaultRow) {
    auto db = defaultFonts("FontFields.lxd");
    const lexo::jet::Recordset rs = openPrintFontRow(*db, RecordsetType::Snapshot);
    for (int e = 0; e < kPrintFontElementCount; ++e)
        for (int f = 0; f <= int(PrintFontField::SchriftFarbe); ++f)
            EXPECT_TRUE(rs.hasField(printFontFieldName(PrintFontElement(e), PrintFontField(f))))
                << e << ' ' << f;
    const PrintFontRow row(rs, &throwNullSeen);
    const PrintFontFace pronunciation = row.face(PrintFontElement::Aussprache);
    EXPECT_EQ(pronunciation.name, "Laut");
    EXPECT_EQ(pronunciation.size.toInt(), 10);
    EXPECT_TRUE(pronunciation.italic);
    EXPECT_FALSE(pronunciation.bold || pronunciation.underline);
    EXPECT_EQ(row.colour(PrintFontElement::Aussprache), kPrintColourLightBlue);
    EXPECT_TRUE(row.face(PrintFontElement::Objekt).bold);

    db->execute("DELETE FROM Druckschriften");
    EXPECT_THROW(openPrintFontRow(*db, RecordsetType::Snapshot), lexo::jet::JetError);
}

TEST(PrintFontFields, ANullReadsAsEmptyOrGoesToTheHandlerWithItsFieldName) {
    auto db = defaultFonts("FontNulls.lxd");
    db->execute("UPDATE Druckschriften SET BemerkungSchriftKursiv = Null, BemerkungSchriftFarbe = Null");
    const lexo::jet::Recordset rs = openPrintFontRow(*db, RecordsetType::Snapshot);
    const PrintFontFace lenient = PrintFontRow(rs).face(PrintFontElement::Bemerkung);
    EXPECT_EQ(lenient.name, "Bem");
    EXPECT_FALSE(lenient.italic);
    EXPECT_EQ(PrintFontRow(rs).colour(PrintFontElement::Bemerkung), QString());

    const PrintFontRow strict(rs, &throwNullSeen);
    try {
        strict.face(PrintFontElement::Bemerkung);
        FAIL() << "a Null passed";
    } catch (const NullSeen& e) {
        EXPECT_STREQ(e.what(), "BemerkungSchriftKursiv");
    }
    EXPECT_NO_THROW(strict.face(PrintFontElement::Beispiel));
}

TEST(PrintFontFields, ColourTextsAreWindowsValuesWithRedInTheLowestByte) {
    struct Case {
        const char* text;
        std::optional<qint64> value;
        QColor colour;
    };
    for (const Case& c : std::vector<Case>{{"0", 0, QColor(0, 0, 0)},
                                           {"255", 255, QColor(255, 0, 0)},
                                           {" 65280 ", 65280, QColor(0, 255, 0)},
                                           {"16711680", 16711680, QColor(0, 0, 255)},
                                           {"rot", std::nullopt, {}},
                                           {"", std::nullopt, {}},
                                           {"1.5", std::nullopt, {}}}) {
        EXPECT_EQ(windowsValueFromText(c.text), c.value) << c.text;
        if (c.value) {
            EXPECT_EQ(colourFromWindowsValue(*c.value), c.colour) << c.text;
            EXPECT_EQ(windowsValueOf(c.colour), *c.value) << c.text;
        }
    }
    EXPECT_EQ(windowsValueOf(QColor()), 0);
}

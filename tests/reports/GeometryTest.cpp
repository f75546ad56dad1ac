#include "ReportsFixture.h"

#include "reports/ElementGeometry.h"

#include "report/ReportError.h"

#include <gtest/gtest.h>

using namespace lexo;
using namespace lexo::reports;
using namespace lexo::reports::testing;

TEST(ElementGeometry, IndexToElementNumber) {
    const std::array<int, 13> numbers{1, 3, 4, 5, 11, 12, 6, 8, 7, 2, 13, 9, 10};
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(reportElement(i).number, numbers[i]) << i;
    EXPECT_EQ(reportElement(9).captionText, 165);
    EXPECT_THROW(reportElement(13), report::ReportError);
}

TEST(ElementGeometry, EditsTheFourRowsOfOneElementAndKeepsEmptyBoxes) {
    Collection c; // row k holds k for the lefts, 0 for the rest
    ElementGeometry g = ElementGeometry::load(*c.db);
    ASSERT_EQ(g.values().size(), 52);
    EXPECT_EQ(g.element(2), (ElementValues{"2", "0", "0", "0"}));
    g.setElement(2, {"12", "", "30", "45"});
    g.save(*c.db);
    const ElementGeometry back = ElementGeometry::load(*c.db);
    EXPECT_EQ(back.element(2), (ElementValues{"12", "0", "30", "45"}));
    EXPECT_EQ(back.element(13), (ElementValues{"13", "0", "0", "0"}));
    EXPECT_EQ(
        c.db->scalar("SELECT Eigenschaftswert FROM StandardReports WHERE ID_StandardReports = 41").toInt(),
        45);
}

TEST(ElementGeometry, AValueTheFieldCannotTakeWritesNothing) {
    Collection c;
    ElementGeometry g = ElementGeometry::load(*c.db);
    g.setElement(1, {"5", "5", "5", "99999999999"});
    EXPECT_ANY_THROW(g.save(*c.db));
    EXPECT_EQ(ElementGeometry::load(*c.db).element(1), (ElementValues{"1", "0", "0", "0"}));
    Collection shortTable(30);
    EXPECT_THROW(ElementGeometry::load(*shortTable.db).element(1), report::ReportError);
}

TEST(ElementGeometry, BoxesTakeDigitsAndBackspaceOnly) {
    for (QChar ch : QString("0123456789"))
        EXPECT_TRUE(acceptsGeometryKey(ch));
    EXPECT_TRUE(acceptsGeometryKey(QChar(8)));
    for (QChar ch : QString("a.-, +"))
        EXPECT_FALSE(acceptsGeometryKey(ch)) << int(ch.unicode());
}

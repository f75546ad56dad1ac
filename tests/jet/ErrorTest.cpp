#include "jet/JetError.h"
#include "jet/Params.h"

#include <gtest/gtest.h>

using namespace lexo::jet;

TEST(JetErrorTest, KeepsTheOldEngineNumber) {
    JetError e(ErrorCode::ItemNotFound, "Item not found in this collection.");
    EXPECT_EQ(e.number(), 3265);
    EXPECT_EQ(e.message(), "Item not found in this collection.");
}

TEST(ParamsTest, NamesMatchWithoutRegardToCase) {
    Params p{{"lWortID", 5}};
    p.set("LWORTID", 7);
    EXPECT_EQ(p.entries().size(), 1u);
    EXPECT_EQ(p.value("lwortid").toInt(), 7);
    EXPECT_FALSE(p.contains("sBuchstabe"));
}

#include "FunctionTestDb.h"

namespace {

class NumberFunctionTest : public ::testing::TestWithParam<SqlCase> {};

TEST_P(NumberFunctionTest, GivesJetsResult) {
    FunctionTestDb db;
    EXPECT_EQ(db.value(std::string("SELECT ") + GetParam().expression), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberFunctionTest,
    ::testing::Values(SqlCase{"Val('12abc')", "12"}, SqlCase{"Val('')", "0"}, SqlCase{"Val(' 1 2 3')", "123"},
                      SqlCase{"Val('-3.5e2x')", "-350"}, SqlCase{"Val('2.5')", "2.5"},
                      SqlCase{"Val('&HFF')", "255"}, SqlCase{"Val('abc')", "0"}, SqlCase{"Val(NULL)", "NULL"},
                      SqlCase{"Str(5)", " 5"}, SqlCase{"Str(-5)", "-5"}, SqlCase{"Str(0.5)", " .5"},
                      SqlCase{"Str('7')", " 7"},
                      // Half to even, as Jet converts.
                      SqlCase{"CLng(2.5)", "2"}, SqlCase{"CLng(3.5)", "4"}, SqlCase{"CLng(-2.5)", "-2"},
                      SqlCase{"CLng('12')", "12"}, SqlCase{"CInt(2.6)", "3"},
                      SqlCase{"CInt(40000)", "ERROR: Overflow."},
                      SqlCase{"CLng('abc')", "ERROR: Data type mismatch in criteria expression."},
                      SqlCase{"CLng(NULL)", "NULL"}, SqlCase{"CDbl('2.25')", "2.25"},
                      SqlCase{"CBool(5)", "-1"}, SqlCase{"CBool('False')", "0"}, SqlCase{"CBool(0)", "0"},
                      SqlCase{"Abs(-3)", "3"}, SqlCase{"Abs(-2.5)", "2.5"}, SqlCase{"Int(-2.5)", "-3"},
                      SqlCase{"Fix(-2.5)", "-2"}, SqlCase{"Int(2.7)", "2"}, SqlCase{"Sgn(-0.1)", "-1"},
                      SqlCase{"Sgn(0)", "0"}, SqlCase{"Round(2.5)", "2"}, SqlCase{"Round(3.5)", "4"},
                      SqlCase{"Round(1.2345, 2)", "1.23"}, SqlCase{"Round(NULL)", "NULL"}));

} // namespace

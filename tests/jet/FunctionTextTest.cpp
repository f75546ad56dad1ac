#include "FunctionTestDb.h"

namespace {

class TextFunctionTest : public ::testing::TestWithParam<SqlCase> {};

TEST_P(TextFunctionTest, GivesJetsResult) {
    FunctionTestDb db;
    EXPECT_EQ(db.value(std::string("SELECT ") + GetParam().expression), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextFunctionTest,
    ::testing::Values(
        // Jet truth and Null helpers.
        SqlCase{"IIf(1, 'a', 'b')", "a"}, SqlCase{"IIf(-1, 'a', 'b')", "a"}, SqlCase{"IIf(0, 'a', 'b')", "b"},
        SqlCase{"IIf(NULL, 'a', 'b')", "b"}, SqlCase{"IIf(0.5, 'a', 'b')", "a"},
        SqlCase{"Nz(NULL) = ''", "1"}, SqlCase{"Nz(NULL, 7)", "7"}, SqlCase{"Nz('x', 7)", "x"},
        SqlCase{"\"IsNull\"(NULL)", "-1"}, SqlCase{"\"IsNull\"('')", "0"},
        // Positions count from 1; beyond the end gives the empty text.
        SqlCase{"\"Left\"('Haus', 2)", "Ha"}, SqlCase{"\"Left\"('Haus', 9)", "Haus"},
        SqlCase{"\"Right\"('Haus', 3)", "aus"}, SqlCase{"\"Left\"(12345, 2)", "12"},
        SqlCase{"\"Left\"(NULL, 2)", "NULL"},
        SqlCase{"\"Left\"('Haus', -1)", "ERROR: Invalid procedure call or argument."},
        SqlCase{"Mid('Hausboot', 5)", "boot"}, SqlCase{"Mid('Hausboot', 2, 3)", "aus"},
        SqlCase{"Mid('Haus', 9) = ''", "1"},
        SqlCase{"Mid('Haus', 0)", "ERROR: Invalid procedure call or argument."}, SqlCase{"Len('Äpfel')", "5"},
        SqlCase{"Len(NULL)", "NULL"}, SqlCase{"Len(1234)", "4"},
        SqlCase{"Len('𝄞')", "2"}, // UTF-16 units, as Jet counts
        SqlCase{"UCase('straße äpfel')", "STRASSE ÄPFEL"}, SqlCase{"LCase('ÄPFEL')", "äpfel"},
        SqlCase{"'[' || Trim('  a b  ') || ']'", "[a b]"}, SqlCase{"'[' || LTrim('  a ') || ']'", "[a ]"},
        SqlCase{"'[' || RTrim('  a ') || ']'", "[  a]"}, SqlCase{"length(Trim(char(9) || 'a'))", "2"},
        // InStr: 1-based, 0 when absent, text comparison unless told otherwise.
        SqlCase{"InStr('Hausboot', 'boot')", "5"}, SqlCase{"InStr('Hausboot', 'x')", "0"},
        SqlCase{"InStr('Hausboot', 'BOOT')", "5"}, SqlCase{"InStr(1, 'Hausboot', 'BOOT', 0)", "0"},
        SqlCase{"InStr(3, 'abab', 'ab')", "3"}, SqlCase{"InStr(9, 'abab', 'ab')", "0"},
        SqlCase{"InStr('abc', '')", "1"}, SqlCase{"InStr(NULL, 'a')", "NULL"},
        SqlCase{"InStr('a', NULL)", "NULL"}, SqlCase{"InStr('ÄPFEL', 'pfel')", "2"},
        SqlCase{"Replace('a-b-c', '-', '+')", "a+b+c"}, SqlCase{"Replace('a-b-c', '-', '', 1, 1)", "ab-c"},
        SqlCase{"Replace('Abab', 'a', 'x')", "xbxb"}, SqlCase{"Replace('Abab', 'a', 'x', 2)", "bxb"},
        SqlCase{"Replace('Abab', 'a', 'x', 1, -1, 0)", "Abxb"}, SqlCase{"'[' || Space(3) || ']'", "[   ]"},
        SqlCase{"String(3, 'xy')", "xxx"}, SqlCase{"String(2, 65)", "AA"},
        SqlCase{"StrComp('abc', 'ABC')", "0"}, SqlCase{"StrComp('abc', 'ABC', 0)", "1"},
        SqlCase{"StrComp('a', 'b')", "-1"}, SqlCase{"Asc('A')", "65"}, SqlCase{"Asc('Ä')", "196"},
        SqlCase{"Chr(65)", "A"}, SqlCase{"Chr(8364)", "€"},
        SqlCase{"Asc('')", "ERROR: Invalid procedure call or argument."}, SqlCase{"CStr(12)", "12"},
        SqlCase{"CStr(2.5)", "2.5"}));

} // namespace

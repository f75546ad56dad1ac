#include "FunctionTestDb.h"

#include "jet/JetDate.h"
#include "jet/JetFormat.h"

#include <QLocale>

#include <regex>

namespace {

class DateFunctionTest : public ::testing::TestWithParam<SqlCase> {};

TEST_P(DateFunctionTest, GivesJetsResult) {
    FunctionTestDb db;
    EXPECT_EQ(db.value(std::string("SELECT ") + GetParam().expression), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DateFunctionTest,
    ::testing::Values(
        // The date texts the program writes all read as dates.
        SqlCase{"DateValue('2024-03-07 14:05:09')", "2024-03-07"},
        SqlCase{"DateValue('07.03.2024')", "2024-03-07"},
        SqlCase{"DateValue('7.3.2024 14:05:09')", "2024-03-07"},
        SqlCase{"DateValue('03-07-24 14:05:09')", "2024-03-07"},
        SqlCase{"DateValue('03/07/2024')", "2024-03-07"},
        SqlCase{"DateValue('2024-03-07T14:05:09')", "2024-03-07"},
        SqlCase{"DateValue('07.03.99')", "1999-03-07"}, SqlCase{"DateValue('07.03.29')", "2029-03-07"},
        SqlCase{"DateValue('31.02.2024')", "ERROR: Data type mismatch in criteria expression."},
        SqlCase{"DateValue('morgen')", "ERROR: Data type mismatch in criteria expression."},
        SqlCase{"DateValue(NULL)", "NULL"}, SqlCase{"TimeValue('07.03.2024 14:05:09')", "14:05:09"},
        SqlCase{"TimeValue('2:05 PM')", "14:05:00"},
        SqlCase{"CDate('07.03.2024 14:05:09')", "2024-03-07 14:05:09"},
        SqlCase{"CDate('07.03.2024')", "2024-03-07"}, SqlCase{"CDate(45358.5)", "2024-03-07 12:00:00"},
        SqlCase{"Year('2024-03-07')", "2024"}, SqlCase{"Month('07.03.2024')", "3"},
        SqlCase{"Day('2024-03-07')", "7"}, SqlCase{"Hour('2024-03-07 14:05:09')", "14"},
        SqlCase{"Minute('2024-03-07 14:05:09')", "5"}, SqlCase{"Second('2024-03-07 14:05:09')", "9"},
        SqlCase{"Weekday('2024-03-10')", "1"}, SqlCase{"Weekday('2024-03-10', 2)", "7"}, // a Sunday
        // DateAdd keeps the month's last day and crosses years.
        SqlCase{"DateAdd('m', 1, '2024-01-31')", "2024-02-29"},
        SqlCase{"DateAdd('m', -1, '2024-03-31')", "2024-02-29"},
        SqlCase{"DateAdd('yyyy', 1, '2024-02-29')", "2025-02-28"},
        SqlCase{"DateAdd('q', 1, '2024-11-15')", "2025-02-15"},
        SqlCase{"DateAdd('d', 1, '2024-12-31')", "2025-01-01"},
        SqlCase{"DateAdd('ww', 2, '2024-12-25')", "2025-01-08"},
        SqlCase{"DateAdd('h', 2, '2024-12-31 23:00:00')", "2025-01-01 01:00:00"},
        SqlCase{"DateAdd('n', 90, '07.03.2024 14:05:09')", "2024-03-07 15:35:09"},
        SqlCase{"DateAdd('s', -10, '2024-03-07')", "2024-03-06 23:59:50"},
        SqlCase{"DateAdd('d', -7, '2024-03-07 14:05:09')", "2024-02-29 14:05:09"},
        SqlCase{"DateAdd('x', 1, '2024-03-07')", "ERROR: Invalid procedure call or argument."},
        // DateDiff counts boundaries, not whole intervals.
        SqlCase{"DateDiff('yyyy', '2024-12-31', '2025-01-01')", "1"},
        SqlCase{"DateDiff('m', '2024-01-31', '2024-02-01')", "1"},
        SqlCase{"DateDiff('m', '2024-11-15', '2025-02-01')", "3"},
        SqlCase{"DateDiff('d', '2024-02-28', '2024-03-01')", "2"},
        SqlCase{"DateDiff('d', '2024-03-01 23:00:00', '2024-03-02 01:00:00')", "1"},
        SqlCase{"DateDiff('d', '2024-03-10', '2024-03-01')", "-9"},
        SqlCase{"DateDiff('q', '2024-03-31', '2024-04-01')", "1"},
        SqlCase{"DateDiff('h', '2024-03-07 10:59:00', '2024-03-07 11:01:00')", "1"},
        SqlCase{"DateDiff('n', '2024-03-07 10:59:59', '2024-03-07 11:00:00')", "1"},
        SqlCase{"DateDiff('ww', '2024-03-09', '2024-03-10')", "1"},
        SqlCase{"DateDiff('w', '2024-03-01', '2024-03-14')", "1"},
        SqlCase{"DatePart('q', '2024-08-01')", "3"}, SqlCase{"DatePart('y', '2024-03-01')", "61"},
        SqlCase{"DatePart('ww', '2024-01-06')", "1"}, SqlCase{"DatePart('ww', '2024-01-07')", "2"},
        SqlCase{"DatePart('ww', '2024-12-30', 2, 2)", "1"},
        // Format with the masks the program uses.
        SqlCase{"Format('2024-03-07 14:05:09', 'dd.mm.yyyy')", "07.03.2024"},
        SqlCase{"Format('2024-03-07 14:05:09', 'mm-dd-yy hh:mm:ss')", "03-07-24 14:05:09"},
        SqlCase{"Format('07.03.2024 09:05:07', 'ddmmyyyy')", "07032024"},
        SqlCase{"Format('07.03.2024 09:05:07', 'hhmmss')", "090507"},
        SqlCase{"Format('07.03.2024 09:05:07', 'hh:nn:ss')", "09:05:07"},
        SqlCase{"Format('2024-03-07 09:05:07', 'yyyy.mm.dd hh:mm:ss')", "2024.03.07 09:05:07"},
        SqlCase{"Format('2024-03-07', 'yyyymmdd')", "20240307"},
        SqlCase{"Format('2024-03-07', 'yyyy-mm-dd')", "2024-03-07"},
        SqlCase{"Format('2024-03-07 14:05:09', 'h:nn AM/PM')", "2:05 PM"},
        SqlCase{"Format('2024-03-07', 'd.m.yy \"Q\"q')", "7.3.24 Q1"},
        SqlCase{"Format(1234.5, '0.00')", "1234.50"}, SqlCase{"Format(1234567.891, '#,##0')", "1,234,568"},
        SqlCase{"Format(0.125, '0.00')", "0.13"}, SqlCase{"Format(1.005, '0.00')", "1.01"},
        SqlCase{"Format(0.5, '#.##')", ".5"}, SqlCase{"Format(7, '000')", "007"},
        SqlCase{"Format(-3.25, '0.0')", "-3.3"}, SqlCase{"Format(0.256, '0%')", "26%"},
        SqlCase{"Format(-2, '0;(0)')", "(2)"}, SqlCase{"Format(0, '0;-0;\"nil\"')", "nil"},
        SqlCase{"Format('12.5', '0.00')", "12.50"}, SqlCase{"Format('Haus', '0.00')", "Haus"},
        SqlCase{"Format(NULL, '0')", "NULL"}));

TEST(DateFunctionTest, NowDateAndTimeAreLocalIsoText) {
    FunctionTestDb db;
    EXPECT_TRUE(std::regex_match(db.value("SELECT Now()"), std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)")));
    EXPECT_TRUE(std::regex_match(db.value("SELECT Date()"), std::regex(R"(\d{4}-\d\d-\d\d)")));
    EXPECT_TRUE(std::regex_match(db.value("SELECT Time()"), std::regex(R"(\d\d:\d\d:\d\d)")));
    EXPECT_EQ(db.value("SELECT Date()"), QDate::currentDate().toString(u"yyyy-MM-dd").toStdString());
}

TEST(DateFunctionTest, DateValueJoinsIsoColumnWithGermanStamps) {
    FunctionTestDb db;
    ASSERT_EQ(db.exec("CREATE TABLE w(stamp TEXT); CREATE TABLE z(full_date DATE);"
                      "INSERT INTO w VALUES('07.03.2024 14:05:09'), ('2024-03-08 10:00:00'), (NULL);"
                      "INSERT INTO z VALUES('2024-03-07'), ('2024-03-08');"),
              "");
    EXPECT_EQ(db.value("SELECT count(*) FROM w, z WHERE DateValue(w.stamp) = z.full_date"), "2");
}

TEST(JetDateTest, ParsesAndWritesTheProgramsFormats) {
    using lexo::jet::parseJetDate;
    EXPECT_EQ(lexo::jet::toIsoText(*parseJetDate("  07.03.2024 14:05 ")), "2024-03-07 14:05:00");
    EXPECT_EQ(lexo::jet::toIsoText(*parseJetDate("14:05:09")), "14:05:09");
    EXPECT_EQ(lexo::jet::toIsoDateTime(*parseJetDate("2024/03/07")), "2024-03-07 00:00:00");
    for (const char* bad : {"", "2024-13-01", "07.03.2024 25:00", "07.03.2024x", "1.2", "12:60"})
        EXPECT_FALSE(parseJetDate(QString::fromUtf8(bad))) << bad;
}

TEST(JetFormatTest, TakesNamesAndSeparatorsFromTheLocale) {
    const QLocale german(QLocale::German, QLocale::Germany);
    const QVariant stamp = QString("2024-03-07 14:05:09");
    EXPECT_EQ(lexo::jet::formatJetValue(stamp, "d. mmmm yyyy, hh:mm:ss (dddd)", german),
              "7. März 2024, 14:05:09 (Donnerstag)");
    EXPECT_EQ(lexo::jet::formatJetValue(stamp, "dd/mm/yy", german), "07.03.24");
    EXPECT_EQ(lexo::jet::formatJetValue(1234567.891, "#,##0.00", german), "1.234.567,89");
    EXPECT_EQ(lexo::jet::formatJetValue(stamp, "dd/mm/yy", QLocale(QLocale::English, QLocale::UnitedStates)),
              "07/03/24");
}

} // namespace

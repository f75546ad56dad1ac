#include "TestApp.h"

#include "shell/ErrorLog.h"
#include "shell/LogError.h"
#include "shell/Shared.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lexo::shell;

namespace {

TEST(ErrorLogTest, LineHasTheSevenFieldsWithTextsQuoted) {
    const ErrorLogEntry entry{QDateTime(QDate(2026, 3, 7), QTime(9, 5, 2)),
                              QStringLiteral("/home/Ana/Wörter.lxd"),
                              QStringLiteral("frmEintrag"),
                              4711,
                              QStringLiteral("Field \"Begriff\" is missing"),
                              3021};
    EXPECT_EQ(formatErrorLogLine(entry),
              QStringLiteral("\"03-07-2026\",\"09:05:02\",\"/home/Ana/Wörter.lxd\",\"frmEintrag\",4711,"
                             "\"Field \"Begriff\" is missing\",3021\r\n"));
}

class ErrorLogFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = shared().gAppConfigPath;
        shared().gAppConfigPath = dir_.path();
        shared().gDBPath.clear();
        shared().gWortID = 12;
    }
    void TearDown() override { shared().gAppConfigPath = saved_; }
    QString logPath() const { return dir_.filePath(QStringLiteral("Lexomant_Error_Log.TXT")); }

    QTemporaryDir dir_;
    QString saved_;
};

TEST_F(ErrorLogFileTest, AppendsOneLinePerErrorAndPassesOverTheSilentCodes) {
    EXPECT_FALSE(writeErrorLogLine(3265, QStringLiteral("Item not found"), QStringLiteral("Module1")));
    EXPECT_FALSE(writeErrorLogLine(32755, QStringLiteral("Cancelled"), QStringLiteral("Module1")));
    EXPECT_FALSE(QFileInfo::exists(logPath()));

    EXPECT_TRUE(writeErrorLogLine(3021, QStringLiteral("No current record"), QStringLiteral("Module1")));
    EXPECT_TRUE(writeErrorLogLine(3021, QStringLiteral("No current record"), QStringLiteral("Module1")));
    const QStringList lines = QString::fromUtf8(test::readFileBytes(logPath())).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 3); // two lines and the empty rest after the last CR LF
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(",\"\",\"Module1\",12,\"No current record\",3021")));
}

TEST_F(ErrorLogFileTest, SilentCodesShowNothingEither) {
    test::ensureApplication();
    shared().gAntwort = 0;
    LogError(3265, QStringLiteral("Item not found"),
             QStringLiteral("frmMDI")); // would block if it showed a box
    LogError(32755, QStringLiteral("Cancelled"), QStringLiteral("frmMDI"));
    EXPECT_EQ(shared().gAntwort, 0);
    EXPECT_FALSE(QFileInfo::exists(logPath()));
}

} // namespace

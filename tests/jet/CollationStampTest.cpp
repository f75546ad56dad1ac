// A file records the collation its text indexes were built with; another one at open (a new ICU
// or another rule for the sort order) leaves them to be rebuilt rather than read in the wrong order.
#include "DatabaseTestSupport.h"

#include "jet/Collation.h"

#include "RawSqlite.h"

using namespace lexo::jet;
using lexo::jet::testing::DatabaseFixture;

namespace {

class CollationStampTest : public DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        db->execute("CREATE TABLE Woerter (ID COUNTER, Begriff TEXT(50))");
        db->execute("CREATE INDEX [Begriff] ON Woerter ([Begriff])");
        db->execute("CREATE TABLE Zahlen (ID COUNTER, Zahl LONG)");
        db->execute("CREATE INDEX [Zahl] ON Zahlen ([Zahl])");
        for (char second = 'a'; second <= 'z'; ++second)
            for (const QString& prefix : {QStringLiteral("c"), QStringLiteral("ch"), QStringLiteral("d")})
                db->execute("PARAMETERS w Text; INSERT INTO Woerter (Begriff) VALUES (w)",
                            {{"w", prefix + QLatin1Char(second) + QStringLiteral("o")}});
    }
    int found(const QString& word) {
        return db->scalar("PARAMETERS w Text; SELECT Count(*) FROM Woerter WHERE Begriff = w", {{"w", word}})
            .toInt();
    }
};

TEST_F(CollationStampTest, AFileMadeHereRecordsItsCollation) {
    EXPECT_FALSE(db->collatedIndexesStale());
    reopen();
    EXPECT_FALSE(db->collatedIndexesStale());
    EXPECT_EQ(collationStamp(QStringLiteral("es@collation=traditional")),
              collationStamp(QStringLiteral("es@collation=traditional")));
    EXPECT_NE(collationStamp(QString()), collationStamp(QStringLiteral("es@collation=traditional")));
}

TEST_F(CollationStampTest, AnotherRecordedCollationRebuildsTheTextIndexes) {
    db.reset();
    // Built in the general order; the file now says traditional Spanish, with the stamp an
    // earlier ICU would have left, or none at all.
    for (const char* stamp : {"UPDATE __jet_settings SET value = 'es@collation=traditional;58.1.0.0;0;1' "
                              "WHERE key = 'Collation'",
                              "DELETE FROM __jet_settings WHERE key = 'Collation'"}) {
        SCOPED_TRACE(stamp);
        lexo::testsupport::rawExec(
            path(),
            QStringLiteral("UPDATE __jet_settings SET value = ';LANGID=0x040A;CP=1252;COUNTRY=0' WHERE "
                           "key = 'SortOrder'; ") +
                QLatin1String(stamp));
        reopen();
        EXPECT_TRUE(db->collatedIndexesStale());
        int steps = 0;
        db->rebuildCollatedIndexes([&steps] { ++steps; });
        EXPECT_EQ(steps, 1); // the text index; the one over numbers keeps its order
        EXPECT_FALSE(db->collatedIndexesStale());
        EXPECT_TRUE(db->integrityProblems().isEmpty()) << db->integrityProblems().join('\n').toStdString();
        for (const char* word : {"cho", "cco", "czo", "chzo", "dao"})
            EXPECT_EQ(found(QString::fromLatin1(word)), 1) << word;
        reopen();
        EXPECT_FALSE(db->collatedIndexesStale());
        db.reset();
    }
}

} // namespace

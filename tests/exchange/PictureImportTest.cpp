#include "exchange/import/PictureImport.h"

#include "ExchangeFixture.h"

#include "jet/JetError.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace lexo;
using namespace lexo::exchange;
using namespace lexo::exchange::testing;

TEST(PictureImport, OneEntryPerFileWithItsCopyAndAssignments) {
    Collection c;
    QTemporaryDir pictures;
    writeFile(QDir(pictures.path()).filePath("cat.jpg"), "cat");
    writeFile(QDir(pictures.path()).filePath("dog.png"), "dog");
    const QString media = c.path.left(c.path.size() - 4);
    QDir().mkpath(media);
    PictureImportSettings s;
    s.prefix = "Bild";
    s.dbPath = c.path;
    s.mediaFolder = media;
    s.pictureFolder = pictures.path();
    s.assignments.attributeIds = {c.addAttribute("A"), c.addAttribute("B")};
    s.now = QDateTime::currentDateTime();
    database::SilentFlatProgress flat;
    std::vector<qint64> steps;
    const PictureImportOutcome o =
        importPictures(*c.db, {"cat.jpg", "dog.png", "gone.gif"}, s,
                       [&](qint64 done, qint64) { steps.push_back(done); }, flat, {});

    EXPECT_EQ(o.stored, 3);
    EXPECT_EQ(o.notCopied, QStringList{"gone.gif"});
    EXPECT_EQ(steps, (std::vector<qint64>{1, 2, 3}));
    EXPECT_EQ(c.db->scalar("SELECT Begriff FROM Woerterbuch WHERE ID_Woerterbuch = 1").toString(), "Bild 1");
    EXPECT_EQ(c.db->scalar("SELECT MetaSuche FROM Woerterbuch WHERE ID_Woerterbuch = 2").toString(),
              "////Bild 2");
    EXPECT_EQ(c.db->scalar("SELECT Bild FROM Woerterbuch WHERE ID_Woerterbuch = 1").toString(), "i1t.jpg");
    EXPECT_EQ(readFile(media + "/i1t.jpg"), "cat");
    EXPECT_EQ(c.count("SELECT Count(*) FROM relWoertWKat"), 6);
    EXPECT_EQ(c.count("SELECT Count(*) FROM Woerterbuch WHERE ID_Woerterbuch1 = ID_Woerterbuch"), 3);

    s.assignments.subjectIds = {999}; // a deleted subject area: the relation refuses it
    EXPECT_THROW(importPictures(*c.db, {"cat.jpg"}, s, {}, flat, {}), jet::JetError);
    EXPECT_EQ(c.count("SELECT Count(*) FROM Woerterbuch"), 3);
    EXPECT_FALSE(QFile::exists(media + "/i4t.jpg")) << "the copy of a rolled-back entry goes";
}

TEST(PictureImport, AFourLetterExtensionEndsTheNameWithoutItsDot) {
    Collection c;
    QTemporaryDir pictures;
    writeFile(QDir(pictures.path()).filePath("x.jpeg"), "x");
    const QString media = c.path.left(c.path.size() - 4);
    QDir().mkpath(media);
    PictureImportSettings s;
    s.prefix = "Bild";
    s.dbPath = c.path;
    s.mediaFolder = media;
    s.pictureFolder = pictures.path();
    s.now = QDateTime::currentDateTime();
    database::SilentFlatProgress flat;
    importPictures(*c.db, {"x.jpeg"}, s, {}, flat, {});
    EXPECT_EQ(c.db->scalar("SELECT Bild FROM Woerterbuch WHERE ID_Woerterbuch = 1").toString(), "i1tjpeg");
    EXPECT_EQ(readFile(media + "/i1tjpeg"), "x");
}

// Pictures of every type the picture dialog offers, and files that only bear a picture's name.
#include "PictureSamples.h"

#include "picture/PictureFile.h"

#include <QColor>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using lexo::picture::pictureSize;
using lexo::picture::readPicture;
using namespace lexo::testsupport;

namespace {

QByteArray digestOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                       : QByteArray();
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    QFile f(dir.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return f.fileName();
}

TEST(PictureFileTest, EveryOfferedTypeDecodesAndTheFileStaysAsItIs) {
    QTemporaryDir dir;
    for (const QString& type : decodablePictureTypes()) {
        const QString path = writePictureSample(dir.path(), QStringLiteral("probe"), type);
        ASSERT_FALSE(path.isEmpty()) << type.toStdString();
        const QByteArray before = digestOf(path);
        const QImage image = readPicture(path);
        ASSERT_FALSE(image.isNull()) << type.toStdString();
        EXPECT_EQ(image.size(), pictureSampleSize(type)) << type.toStdString();
        EXPECT_EQ(pictureSize(path), pictureSampleSize(type)) << type.toStdString();
        const QColor centre = image.pixelColor(image.width() / 2, image.height() / 2);
        EXPECT_GT(centre.red(), 200) << type.toStdString();
        EXPECT_LT(centre.green() + centre.blue(), 80) << type.toStdString();
        EXPECT_EQ(digestOf(path), before) << type.toStdString();
    }
}

TEST(PictureFileTest, FilesThatAreNoPictureOfTheirTypeGiveNone) {
    QTemporaryDir dir;
    const QString pcx = writePictureSample(dir.path(), QStringLiteral("whole"), QStringLiteral("pcx"));
    QFile whole(pcx);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray pcxBytes = whole.readAll();
    const QString png = writePictureSample(dir.path(), QStringLiteral("real"), QStringLiteral("png"));
    QFile real(png);
    ASSERT_TRUE(real.open(QIODevice::ReadOnly));
    const QString outside = dir.filePath(QStringLiteral("written-by-the-file"));
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        // Only the coder of the name's type reads: a PNG named .pcx is not read as PNG.
        {"png.pcx", real.readAll()},
        {"truncated.pcx", pcxBytes.left(100)},
        // ImageMagick's script and vector coders never see a file, whatever its content.
        {"script.tga", "push graphic-context\nviewbox 0 0 10 10\nimage over 0,0 0,0 'text:/etc/passwd'\n"},
        {"svg.psd", "<svg xmlns='http://www.w3.org/2000/svg'><image href='/etc/passwd'/></svg>"},
        {"empty.wmf", ""},
        {"flashpix.fpx", QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(504, '\0')},
        // PostScript runs in Ghostscript's safe mode: it cannot write a file.
        {"writer.eps", "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 10 10\n(" + outside.toUtf8() +
                           ") (w) file (x) writestring\n0 0 10 10 rectfill showpage\n"},
    };
    for (const auto& c : cases) {
        const QString path = writeFile(dir, QString::fromLatin1(c.name), c.bytes);
        EXPECT_TRUE(readPicture(path).isNull()) << c.name;
        EXPECT_FALSE(pictureSize(path).isValid()) << c.name;
    }
    EXPECT_FALSE(QFile::exists(outside));
    EXPECT_TRUE(readPicture(dir.filePath(QStringLiteral("missing.png"))).isNull());
}

TEST(PictureFileTest, EndlessPostScriptIsEndedAtTheLimit) {
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("endless.eps"),
                                   "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 10 10\n{} loop\n");
    EXPECT_TRUE(readPicture(path).isNull());
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include "PictureFile.h"

#include "BoundedChild.h"
#include "files/FolderFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryFile>

#include <array>

namespace lexo::picture {

namespace {

enum class Reader { Qt, Magick, Ghostscript };

struct PictureType {
    const char* suffix;
    Reader reader;
    const char* coder;
};

constexpr std::array<PictureType, 14> kTypes = {{
    {"bmp", Reader::Qt, "BMP"},
    {"jpg", Reader::Qt, "JPEG"},
    {"jpeg", Reader::Qt, "JPEG"},
    {"gif", Reader::Qt, "GIF"},
    {"png", Reader::Qt, "PNG"},
    {"wmf", Reader::Magick, "WMF"},
    {"pcx", Reader::Magick, "PCX"},
    {"dcx", Reader::Magick, "DCX"},
    {"pcd", Reader::Magick, "PCD"},
    {"fpx", Reader::Magick, "FPX"},
    {"psd", Reader::Magick, "PSD"},
    {"tga", Reader::Magick, "TGA"},
    {"wpg", Reader::Magick, "WPG"},
    {"eps", Reader::Ghostscript, "EPS"},
}};

const PictureType* typeOf(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const PictureType& t : kTypes)
        if (suffix == QLatin1String(t.suffix))
            return &t;
    return nullptr;
}

QString readerProgram() {
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/lexo-picture-reader");
    if (QFileInfo(beside).isExecutable())
        return beside;
    return QStringLiteral(LEXO_PICTURE_READER_BUILT);
}

QImage fromPng(const std::optional<QByteArray>& png) {
    return png ? QImage::fromData(*png, "PNG") : QImage();
}

QImage readInProcess(const QString& path) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    return reader.read();
}

// The child reader gets a private copy of the checked bytes, never the name they came from.
constexpr qint64 kMaxChildInput = 64 << 20;

QImage readInChild(files::FolderFile& file, const PictureType& type) {
    const std::optional<QByteArray> bytes = file.readAll(kMaxChildInput);
    if (!bytes)
        return {};
    QTemporaryFile copy(QDir::tempPath() + QStringLiteral("/lexo-picture-XXXXXX.") +
                        QString::fromLatin1(type.suffix));
    if (!copy.open() || copy.write(*bytes) != bytes->size() || !copy.flush())
        return {};
    return readPicture(copy.fileName());
}

} // namespace

QImage readPicture(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile())
        return {};
    // A path beginning with "-" must not be taken for an option by the child.
    const QString file = info.absoluteFilePath();
    const PictureType* type = typeOf(file);
    if (!type)
        return readInProcess(file);
    switch (type->reader) {
    case Reader::Qt:
        return readInProcess(file);
    case Reader::Magick:
        return fromPng(runBounded(readerProgram(), {QString::fromLatin1(type->coder), file}));
    case Reader::Ghostscript:
        return fromPng(runBounded(QStringLiteral("gs"),
                                  {QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"),
                                   QStringLiteral("-dNOPAUSE"), QStringLiteral("-dNOPROMPT"),
                                   QStringLiteral("-dEPSCrop"), QStringLiteral("-sDEVICE=png16m"),
                                   QStringLiteral("-r72"), QStringLiteral("-dTextAlphaBits=4"),
                                   QStringLiteral("-dGraphicsAlphaBits=4"), QStringLiteral("-sOutputFile=-"),
                                   QStringLiteral("-f"), file}));
    }
    return {};
}

QSize pictureSize(const QString& path) {
    const PictureType* type = typeOf(path);
    if (!type || type->reader == Reader::Qt) {
        const QSize size = QImageReader(path).size();
        if (size.isValid())
            return size;
    }
    const QImage image = readPicture(path);
    return image.isNull() ? QSize() : image.size();
}

QImage readPicture(files::FolderFile& file) {
    const PictureType* type = typeOf(file.path());
    if (type && type->reader != Reader::Qt)
        return readInChild(file, *type);
    const std::unique_ptr<QIODevice> device = file.device();
    if (!device)
        return {};
    QImageReader reader(device.get());
    reader.setAutoTransform(true);
    return reader.read();
}

QSize pictureSize(files::FolderFile& file) {
    const PictureType* type = typeOf(file.path());
    if (type && type->reader != Reader::Qt) {
        const QImage image = readInChild(file, *type);
        return image.isNull() ? QSize() : image.size();
    }
    const std::unique_ptr<QIODevice> device = file.device();
    if (!device)
        return {};
    QImageReader reader(device.get());
    const QSize size = reader.size();
    if (size.isValid())
        return size;
    const QImage image = reader.read();
    return image.isNull() ? QSize() : image.size();
}

} // namespace lexo::picture

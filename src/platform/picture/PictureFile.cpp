#include "PictureFile.h"

#include "BoundedChild.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>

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

} // namespace lexo::picture

#include "PictureStore.h"

#include "MediaFolder.h"
#include "Scanner.h"

#include "shell/CopyFileTo.h"
#include "shell/MediaFileName.h"
#include "shell/ReplaceFile.h"

#include "files/FolderFile.h"
#include "jet/Database.h"
#include "picture/PictureFile.h"

#include <QDir>
#include <QFileInfo>

#include <array>

namespace lexo::editor {

namespace {

constexpr std::array<const char*, 13> kPictureTypes = {"BMP", "JPG", "WMF", "GIF", "PCX", "DCX", "PCD",
                                                       "FPX", "PSD", "PNG", "TGA", "EPS", "WPG"};

} // namespace

std::optional<QString> loadablePictureExtension(const QString& path) {
    const QString lastThree = path.right(3).toUpper();
    for (const char* type : kPictureTypes)
        if (lastThree == QLatin1String(type))
            return QLatin1Char('.') + lastThree.toLower();
    return std::nullopt;
}

bool writePictureFile(const QString& path, const QImage& picture, const char* format) {
    return shell::writeFileReplacing(
        path, [&picture, format](QIODevice& file) { return picture.save(&file, format); });
}

QSize zoomedPictureSize(const QSize& natural, int sliderValue) {
    const double factor = sliderValue / 10.0;
    return {qRound(natural.width() * factor), qRound(natural.height() * factor)};
}

PictureChange PictureStore::load(std::int32_t entryId, const QString& sourcePath, QString* bild) {
    const auto extension = loadablePictureExtension(sourcePath);
    if (!extension)
        return PictureChange::UnknownType;
    if (picture::readPicture(sourcePath).isNull())
        return PictureChange::NotAPicture;
    const QString folder = mediaFolderOf(dbPath_);
    QDir().mkpath(folder);
    const QString name = shell::MediaFileName(dbPath_, entryId, *extension);
    if (!shell::CopyFileTo(sourcePath, folder + name, shell::OverwriteMode::Overwrite))
        return PictureChange::NotWritten;
    setBild(entryId, name);
    if (bild)
        *bild = name;
    return PictureChange::Done;
}

PictureChange PictureStore::paste(std::int32_t entryId, const QImage& picture, QString* bild) {
    if (picture.isNull())
        return PictureChange::NoPicture;
    return saveImage(entryId, picture, QStringLiteral(".bmp"), "BMP", bild);
}

PictureChange PictureStore::scan(std::int32_t entryId, Scanner& scanner, QString* bild) {
    const auto picture = scanner.acquire();
    if (!picture || picture->isNull())
        return PictureChange::Cancelled;
    return saveImage(entryId, *picture, QStringLiteral(".jpg"), "JPEG", bild);
}

void PictureStore::remove(std::int32_t entryId) {
    const QString name = bildOf(entryId);
    if (name.isEmpty())
        return;
    deleteMediaFile(mediaFolderOf(dbPath_), name);
    setBild(entryId, QVariant());
}

PictureShow PictureStore::show(std::int32_t entryId) {
    const QString name = bildOf(entryId);
    if (name.trimmed().isEmpty())
        return {PictureShowState::NoPicture, {}};
    const auto path = mediaFilePath(mediaFolderOf(dbPath_), name);
    if (!path || !QFileInfo::exists(*path)) {
        setBild(entryId, QVariant());
        return {PictureShowState::Missing, {}};
    }
    // Only a regular file of the folder itself is read; a link or a pipe there is no picture.
    std::optional<files::FolderFile> file = files::FolderFile::open(mediaFolderOf(dbPath_), name);
    QImage image = file ? picture::readPicture(*file) : QImage();
    if (image.isNull())
        return {PictureShowState::Unreadable, {}};
    return {PictureShowState::Shown, image};
}

QString PictureStore::bildOf(std::int32_t entryId) const {
    return db_
        .scalar(QStringLiteral("SELECT Bild FROM Woerterbuch WHERE ID_Woerterbuch = pId"),
                {{QStringLiteral("pId"), entryId}})
        .toString();
}

PictureChange PictureStore::saveImage(std::int32_t entryId, const QImage& picture, const QString& extension,
                                      const char* format, QString* bild) {
    const QString folder = mediaFolderOf(dbPath_);
    QDir().mkpath(folder);
    const QString name = shell::MediaFileName(dbPath_, entryId, extension);
    if (!writePictureFile(folder + name, picture, format))
        return PictureChange::NotWritten;
    setBild(entryId, name);
    if (bild)
        *bild = name;
    return PictureChange::Done;
}

void PictureStore::setBild(std::int32_t entryId, const QVariant& name) {
    db_.execute(QStringLiteral("UPDATE Woerterbuch SET Bild = pName WHERE ID_Woerterbuch = pId"),
                {{QStringLiteral("pName"), name}, {QStringLiteral("pId"), entryId}});
}

} // namespace lexo::editor

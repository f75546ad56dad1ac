#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>

namespace lexo::jet {
class Database;
}

namespace lexo::editor {

class Scanner;

// The extension written for a chosen picture file, by the file name's last three characters
// ("foto.PNG" gives ".png"), or nullopt for a type that cannot be loaded ("bild.jpeg").
std::optional<QString> loadablePictureExtension(const QString& path);

enum class PictureChange { Done, UnknownType, NotAPicture, NoPicture, Cancelled, NotWritten };

enum class PictureShowState { Shown, NoPicture, Missing, Unreadable };

struct PictureShow {
    PictureShowState state = PictureShowState::NoPicture;
    QImage image;
};

// Writes a pasted or scanned picture in the given format through a temporary file renamed over
// the path when complete (a kill midway leaves the old picture); a link at the path is replaced.
bool writePictureFile(const QString& path, const QImage& picture, const char* format);

// The size of the picture at the zoom slider's value (10 = natural size, 1 to 30).
QSize zoomedPictureSize(const QSize& natural, int sliderValue);

// The picture of an entry, a file of the companion folder named by shell::MediaFileName with a
// lower-case extension and stored in Bild. Bild is written only after the file was written.
class PictureStore {
public:
    PictureStore(jet::Database& db, QString dbPath) : db_(db), dbPath_(std::move(dbPath)) {}

    // Copies a chosen file under the name of its type; a file that does not decode as a
    // picture is refused first, so nothing is copied or written for it.
    PictureChange load(std::int32_t entryId, const QString& sourcePath, QString* bild = nullptr);
    // Writes the pasted picture as ".bmp".
    PictureChange paste(std::int32_t entryId, const QImage& picture, QString* bild = nullptr);
    // Scans a picture and writes it as JPEG.
    PictureChange scan(std::int32_t entryId, Scanner& scanner, QString* bild = nullptr);
    // Deletes the picture file and clears Bild; a file already gone is no error.
    void remove(std::int32_t entryId);
    // Reads the entry's picture. A missing file clears Bild; a file that cannot be decoded keeps it.
    PictureShow show(std::int32_t entryId);

    QString bildOf(std::int32_t entryId) const;

private:
    PictureChange saveImage(std::int32_t entryId, const QImage& picture, const QString& extension,
                            const char* format, QString* bild);
    void setBild(std::int32_t entryId, const QVariant& name);

    jet::Database& db_;
    QString dbPath_;
};

} // namespace lexo::editor

#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace lexo::files {

// A regular file inside a folder, opened for reading without following a link: the folder
// itself and every part of the name below it are opened one by one with no link followed, the
// file without waiting (a named pipe never blocks) and checked on the open handle. A name that
// leaves the folder, a link, a pipe, a device or a folder is no file here, as a missing one.
// Files under a collection's folders come from anyone, so every read and copy of them goes
// through this.
class FolderFile {
public:
    // `name` relative to `folder`, with "/" or "\" between its parts.
    static std::optional<FolderFile> open(const QString& folder, const QString& name);
    // An absolute path that lies inside one of `folders`.
    static std::optional<FolderFile> openInside(const QString& path, const QStringList& folders);
    // The entry `name` of an open folder handle; `shownPath` is what the log calls it.
    static std::optional<FolderFile> openAt(int folderFd, const QString& name, const QString& shownPath);
    // A folder's handle with no link followed in its last part, or -1.
    static int openFolder(const QString& folder);

    FolderFile(FolderFile&& other) noexcept;
    FolderFile& operator=(FolderFile&& other) noexcept;
    FolderFile(const FolderFile&) = delete;
    FolderFile& operator=(const FolderFile&) = delete;
    ~FolderFile();

    const QString& path() const { return path_; }
    qint64 size() const { return size_; }
    // The whole file, or nothing when it is larger than `limit` bytes or cannot be read.
    std::optional<QByteArray> readAll(qint64 limit);
    // The file as a device open for reading; it owns the handle from then on.
    std::unique_ptr<QIODevice> device();

private:
    FolderFile(int fd, QString path, qint64 size);
    int fd_ = -1;
    QString path_;
    qint64 size_ = 0;
};

// The parts of a name below a folder, or nothing when one of them is empty after trimming,
// "." or "..", or the name is absolute.
std::optional<QStringList> namePartsBelow(const QString& name);

// The name of `path` relative to the first of `folders` it lies inside (compared as written,
// after cleaning), with that folder; nothing when it lies in none.
struct PlaceInFolder {
    QString folder;
    QString name;
};
std::optional<PlaceInFolder> placeInside(const QString& path, const QStringList& folders);

} // namespace lexo::files

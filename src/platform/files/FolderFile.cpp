#include "FolderFile.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace lexo::files {

namespace {

class Handle {
public:
    explicit Handle(int fd = -1) : fd_(fd) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }
    void reset(int fd) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_;
};

int openSubFolder(int folderFd, const QByteArray& name) {
    int fd = -1;
    do
        fd = ::openat(folderFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    return fd;
}

} // namespace

std::optional<QStringList> namePartsBelow(const QString& name) {
    QString n = name;
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (n.trimmed().isEmpty() || n.startsWith(QLatin1Char('/')))
        return std::nullopt;
    const QStringList parts = n.split(QLatin1Char('/'));
    for (const QString& part : parts)
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return std::nullopt;
    return parts;
}

std::optional<PlaceInFolder> placeInside(const QString& path, const QStringList& folders) {
    if (path.isEmpty())
        return std::nullopt;
    const QString file = QDir::cleanPath(QDir(path).absolutePath());
    for (const QString& allowed : folders) {
        if (allowed.isEmpty())
            continue;
        const QString folder = QDir::cleanPath(QDir(allowed).absolutePath());
        const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
        if (file.startsWith(prefix) && file.size() > prefix.size())
            return PlaceInFolder{folder, file.mid(prefix.size())};
    }
    return std::nullopt;
}

FolderFile::FolderFile(int fd, QString path, qint64 size) : fd_(fd), path_(std::move(path)), size_(size) {}

FolderFile::FolderFile(FolderFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)), size_(other.size_) {}

FolderFile& FolderFile::operator=(FolderFile&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        path_ = std::move(other.path_);
        size_ = other.size_;
    }
    return *this;
}

FolderFile::~FolderFile() {
    if (fd_ >= 0)
        ::close(fd_);
}

int FolderFile::openFolder(const QString& folder) {
    if (folder.isEmpty())
        return -1;
    // A trailing "/" would make the system follow a link in the last part.
    const QByteArray path = QFile::encodeName(QDir::cleanPath(folder));
    int fd = -1;
    do
        fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    return fd;
}

std::optional<FolderFile> FolderFile::openAt(int folderFd, const QString& name, const QString& shownPath) {
    const QByteArray encoded = QFile::encodeName(name);
    // Looked at before it is opened, so opening a device or a pipe cannot act on it.
    struct stat before {};
    if (::fstatat(folderFd, encoded.constData(), &before, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(before.st_mode))
        return std::nullopt;
    int fd = -1;
    do
        fd = ::openat(folderFd, encoded.constData(),
                      O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return std::nullopt;
    // What was opened is checked again: the entry may have been swapped in between.
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_ino != before.st_ino ||
        opened.st_dev != before.st_dev) {
        ::close(fd);
        return std::nullopt;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return FolderFile(fd, shownPath, static_cast<qint64>(opened.st_size));
}

std::optional<FolderFile> FolderFile::open(const QString& folder, const QString& name) {
    const std::optional<QStringList> parts = namePartsBelow(name);
    if (!parts)
        return std::nullopt;
    Handle dir(openFolder(folder));
    if (dir.get() < 0)
        return std::nullopt;
    for (qsizetype i = 0; i + 1 < parts->size(); ++i) {
        const int sub = openSubFolder(dir.get(), QFile::encodeName(parts->at(i)));
        if (sub < 0)
            return std::nullopt;
        dir.reset(sub);
    }
    return openAt(dir.get(), parts->last(),
                  QDir::cleanPath(folder) + QLatin1Char('/') + parts->join(QLatin1Char('/')));
}

std::optional<FolderFile> FolderFile::openInside(const QString& path, const QStringList& folders) {
    const std::optional<PlaceInFolder> place = placeInside(path, folders);
    if (!place)
        return std::nullopt;
    return open(place->folder, place->name);
}

std::optional<QByteArray> FolderFile::readAll(qint64 limit) {
    if (fd_ < 0 || size_ > limit)
        return std::nullopt;
    QByteArray bytes;
    bytes.resize(static_cast<qsizetype>(size_));
    qint64 done = 0;
    while (done < size_) {
        const ssize_t n = ::pread(fd_, bytes.data() + done, static_cast<size_t>(size_ - done), done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    // A file that shrank while read gives what it held.
    bytes.truncate(static_cast<qsizetype>(done));
    return bytes;
}

std::unique_ptr<QIODevice> FolderFile::device() {
    if (fd_ < 0)
        return nullptr;
    auto file = std::make_unique<QFile>();
    if (::lseek(fd_, 0, SEEK_SET) != 0 || !file->open(fd_, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return nullptr;
    fd_ = -1;
    return file;
}

} // namespace lexo::files

#include "FolderTree.h"

#include "FolderFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace lexo::files {

namespace {

// The entry names of an open folder; the handle stays open for the caller.
std::vector<QString> entriesOf(int folderFd) {
    std::vector<QString> names;
    const int listFd = ::dup(folderFd);
    if (listFd < 0)
        return names;
    DIR* dir = ::fdopendir(listFd);
    if (!dir) {
        ::close(listFd);
        return names;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (name != QLatin1String(".") && name != QLatin1String(".."))
            names.push_back(name);
    }
    ::closedir(dir);
    return names;
}

struct TreeWalk {
    const CopyFilter& leaveOut;
    TreeCopy& result;

    void copyFolder(int folderFd, const QString& shownFolder, const QString& relative, const QString& to) {
        if (!QDir().mkpath(to)) {
            result.failures << QStringLiteral("%1: the folder cannot be made").arg(to);
            return;
        }
        for (const QString& name : entriesOf(folderFd)) {
            const QString rel = relative.isEmpty() ? name : relative + QLatin1Char('/') + name;
            const QString shown = shownFolder + QLatin1Char('/') + name;
            if (leaveOut && leaveOut(rel))
                continue;
            const QByteArray encoded = QFile::encodeName(name);
            struct stat st {};
            if (::fstatat(folderFd, encoded.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
                result.failures << QStringLiteral("%1: cannot be read").arg(shown);
                continue;
            }
            const QString target = to + QLatin1Char('/') + name;
            if (S_ISDIR(st.st_mode)) {
                const int sub =
                    ::openat(folderFd, encoded.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                if (sub < 0) {
                    result.skipped << shown;
                    continue;
                }
                copyFolder(sub, shown, rel, target);
                ::close(sub);
                continue;
            }
            std::optional<FolderFile> file =
                S_ISREG(st.st_mode) ? FolderFile::openAt(folderFd, name, shown) : std::nullopt;
            if (!file) {
                result.skipped << shown;
                continue;
            }
            QString why;
            if (copyFolderFile(*file, target, &why))
                result.copied << rel;
            else
                result.failures << QStringLiteral("%1: %2").arg(shown, why);
        }
    }
};

} // namespace

bool copyFolderFile(FolderFile& file, const QString& target, QString* why) {
    const std::unique_ptr<QIODevice> in = file.device();
    if (!in) {
        if (why)
            *why = QStringLiteral("cannot be read");
        return false;
    }
    // Written beside the target and renamed over it, so a link in the target's place is
    // replaced rather than written through (a save file would follow it).
    const QFileInfo place(target);
    QTemporaryFile out(place.absolutePath() + QStringLiteral("/.") + place.fileName() +
                       QStringLiteral(".XXXXXX"));
    if (!out.open()) {
        if (why)
            *why = out.errorString();
        return false;
    }
    QByteArray chunk;
    bool written = true;
    while (written && !(chunk = in->read(1 << 20)).isEmpty())
        written = out.write(chunk) == chunk.size();
    if (!in->atEnd() || !written || !out.flush()) {
        if (why)
            *why = written ? in->errorString() : out.errorString();
        return false;
    }
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                       QFileDevice::ReadOther);
    if (::rename(QFile::encodeName(out.fileName()).constData(), QFile::encodeName(target).constData()) != 0) {
        if (why)
            *why = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    out.setAutoRemove(false);
    return true;
}

FolderListing listFolder(const QString& folder) {
    FolderListing listing;
    const int fd = FolderFile::openFolder(folder);
    if (fd < 0)
        return listing;
    for (const QString& name : entriesOf(fd)) {
        struct stat st {};
        if (::fstatat(fd, QFile::encodeName(name).constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
            S_ISDIR(st.st_mode))
            continue;
        (S_ISREG(st.st_mode) ? listing.files : listing.skipped) << name;
    }
    ::close(fd);
    listing.files.sort();
    listing.skipped.sort();
    return listing;
}

TreeCopy copyFolderTree(const QString& from, const QString& to, const CopyFilter& leaveOut) {
    TreeCopy result;
    const int root = FolderFile::openFolder(from);
    if (root < 0) {
        result.skipped << QDir::cleanPath(from);
        return result;
    }
    TreeWalk walk{leaveOut, result};
    walk.copyFolder(root, QDir::cleanPath(from), QString(), QDir::cleanPath(to));
    ::close(root);
    return result;
}

} // namespace lexo::files

// Files of a received folder: only regular files inside it are opened or copied, never through
// a link, and a named pipe never blocks.
#include "files/FolderFile.h"
#include "files/FolderTree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace lexo::files;

namespace {

void write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

void makePipe(const QString& path) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0) << path.toStdString();
}

// A media folder as it may arrive: its own files, a real sub-folder, and links and a pipe
// under media names; a private file beside it.
struct ReceivedFolder : ::testing::Test {
    QTemporaryDir root;
    QString media;
    QString secret;

    void SetUp() override {
        media = root.filePath("Dict");
        secret = root.filePath("private/secret.txt");
        write(secret, "secret");
        write(media + "/a.jpg", "picture");
        write(media + "/sub/b.jpg", "inner");
        ASSERT_TRUE(QFile::link(secret, media + "/leak.jpg"));
        ASSERT_TRUE(QFile::link(media + "/a.jpg", media + "/inside.jpg"));
        ASSERT_TRUE(QFile::link(root.filePath("private"), media + "/folder"));
        makePipe(media + "/pipe.jpg");
    }
};

TEST_F(ReceivedFolder, OpensOnlyRegularFilesInsideTheFolder) {
    const struct {
        const char* name;
        const char* bytes; // nullptr: not opened
    } cases[] = {
        {"a.jpg", "picture"},
        {"sub/b.jpg", "inner"},
        {"sub\\b.jpg", "inner"},
        {"leak.jpg", nullptr},          // a link out
        {"inside.jpg", nullptr},        // a link, even to a file of the folder
        {"folder/secret.txt", nullptr}, // through a linked sub-folder
        {"pipe.jpg", nullptr},          // a pipe: no wait, no file
        {"sub", nullptr},               // a folder
        {"../private/secret.txt", nullptr},
        {"sub/../a.jpg", nullptr},
        {"/etc/passwd", nullptr},
        {"missing.jpg", nullptr},
        {"", nullptr},
    };
    for (const auto& k : cases) {
        std::optional<FolderFile> file = FolderFile::open(media, QString::fromUtf8(k.name));
        ASSERT_EQ(file.has_value(), k.bytes != nullptr) << k.name;
        if (!file)
            continue;
        EXPECT_EQ(file->readAll(1 << 20), QByteArray(k.bytes)) << k.name;
    }
}

TEST_F(ReceivedFolder, ReadsFromTheOpenedHandleWithinItsLimit) {
    std::optional<FolderFile> file =
        FolderFile::openInside(media + "/sub/b.jpg", {root.filePath("other"), media});
    if (!file)
        FAIL() << "not opened";
    EXPECT_EQ(file->path(), media + "/sub/b.jpg");
    EXPECT_EQ(file->size(), 5);
    EXPECT_FALSE(file->readAll(4)) << "larger than the limit";
    // The device reads the file that was checked, even once its name points elsewhere.
    ASSERT_TRUE(QFile::remove(media + "/sub/b.jpg"));
    ASSERT_TRUE(QFile::link(secret, media + "/sub/b.jpg"));
    const std::unique_ptr<QIODevice> device = file->device();
    ASSERT_TRUE(device);
    EXPECT_EQ(device->readAll(), "inner");
    EXPECT_FALSE(FolderFile::openInside(secret, {media}));
    EXPECT_FALSE(FolderFile::openInside(media + "/../private/secret.txt", {media}));
}

TEST_F(ReceivedFolder, AMediaFolderThatIsALinkIsNoFolder) {
    const QString linked = root.filePath("Linked");
    ASSERT_TRUE(QFile::link(media, linked));
    EXPECT_FALSE(FolderFile::open(linked, "a.jpg"));
    EXPECT_FALSE(FolderFile::open(linked + "/", "a.jpg"));
    const TreeCopy copied = copyFolderTree(linked, root.filePath("out"));
    EXPECT_TRUE(copied.copied.isEmpty());
    EXPECT_EQ(copied.skipped, QStringList{linked});
    EXPECT_TRUE(listFolder(linked).files.isEmpty());
}

TEST_F(ReceivedFolder, CopiesRegularFilesAndRealSubFoldersOnly) {
    const QString out = root.filePath("out");
    const TreeCopy copied =
        copyFolderTree(media, out, [](const QString& name) { return name == "sub/b.jpg"; });
    EXPECT_TRUE(copied.failures.isEmpty()) << copied.failures.join(", ").toStdString();
    EXPECT_EQ(copied.copied, QStringList{"a.jpg"});
    QStringList skipped = copied.skipped;
    skipped.sort();
    EXPECT_EQ(skipped, QStringList({media + "/folder", media + "/inside.jpg", media + "/leak.jpg",
                                    media + "/pipe.jpg"}));
    QDir target(out);
    QStringList there = target.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    there.sort();
    EXPECT_EQ(there, QStringList({"a.jpg", "sub"}));
    EXPECT_TRUE(QDir(out + "/sub").isEmpty());

    const FolderListing listing = listFolder(media);
    EXPECT_EQ(listing.files, QStringList{"a.jpg"});
    EXPECT_EQ(listing.skipped, QStringList({"folder", "inside.jpg", "leak.jpg", "pipe.jpg"}));
}

TEST_F(ReceivedFolder, ACopyReplacesALinkInTheTargetsPlaceInsteadOfWritingThroughIt) {
    const QString target = root.filePath("out/a.jpg");
    QDir().mkpath(root.filePath("out"));
    ASSERT_TRUE(QFile::link(secret, target));
    std::optional<FolderFile> file = FolderFile::open(media, "a.jpg");
    if (!file)
        FAIL() << "not opened";
    QString why;
    ASSERT_TRUE(copyFolderFile(*file, target, &why)) << why.toStdString();
    EXPECT_FALSE(QFileInfo(target).isSymLink());
    QFile copy(target);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), "picture");
    QFile kept(secret);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "secret");
}

} // namespace

// A sound is played only when its bytes are audio of the kind its name says.
#include "files/SoundClip.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace lexo::files;

namespace {

QByteArray le32(quint32 v) {
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    return b;
}

// A PCM wave file with `samples` bytes of sound data, optionally with a chunk before "fmt ".
QByteArray wave(int samples, const QByteArray& before = {}) {
    QByteArray fmt = QByteArray("fmt ") + le32(16) + QByteArray(16, '\1');
    QByteArray data = QByteArray("data") + le32(static_cast<quint32>(samples)) + QByteArray(samples, '\0');
    QByteArray body = QByteArray("WAVE") + before + fmt + data;
    return QByteArray("RIFF") + le32(static_cast<quint32>(body.size())) + body;
}

TEST(SoundClip, AcceptsOnlyAudioOfTheKindItsNameSays) {
    const QByteArray odd = QByteArray("LIST") + le32(3) + "abc" + '\0'; // odd size, padded
    const struct {
        const char* name;
        QByteArray bytes;
        bool sound;
    } cases[] = {
        {"a.wav", wave(8), true},
        {"A.WAV", wave(8), true},
        {"b.wav", wave(8, odd), true},
        {"c.wav", QByteArray("#EXTM3U\nfile:///etc/passwd\n"), false}, // a playlist under a sound's name
        {"d.wav", wave(8).left(30), false},                            // cut before its data
        {"e.wav", QByteArray("RIFF") + le32(4) + "WAVE" + QByteArray("data") + le32(0), false}, // no format
        {"f.wav", QByteArray("RIFF") + le32(0xFFFFFFF0) + "WAVE" + QByteArray("junk") + le32(0xFFFFFFF0),
         false},
        {"g.mp3", QByteArray("ID3\x03", 4) + QByteArray(6, '\0') + "frames", true},
        {"h.mp3", QByteArray("\xFF\xFB\x90\x64"), true},
        {"i.mp3", wave(8), false},
        {"j.ogg", QByteArray("OggS") + QByteArray(30, '\0'), true},
        {"k.txt", wave(8), false},
        {"wav", wave(8), false},
    };
    for (const auto& k : cases)
        EXPECT_EQ(isSoundOfItsKind(k.bytes, QString::fromUtf8(k.name)), k.sound) << k.name;
}

TEST(SoundClip, ReadsOnlyARegularFileOfTheFolder) {
    QTemporaryDir root;
    const QString media = root.filePath("Dict");
    ASSERT_TRUE(QDir().mkpath(media));
    const QString outside = root.filePath("elsewhere.wav");
    for (const QString& path : {media + "/ok.wav", outside}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(wave(8));
    }
    ASSERT_TRUE(QFile::link(outside, media + "/link.wav"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(media + "/pipe.wav").constData(), 0600), 0);
    EXPECT_EQ(readSoundClip(media, "ok.wav"), wave(8));
    EXPECT_FALSE(readSoundClip(media, "link.wav"));
    EXPECT_FALSE(readSoundClip(media, "pipe.wav"));
    EXPECT_FALSE(readSoundClip(media, "../elsewhere.wav"));
    EXPECT_FALSE(readSoundClip(media, "missing.wav"));
}

} // namespace

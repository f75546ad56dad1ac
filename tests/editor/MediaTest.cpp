// The names, pictures and sounds of entries, the full-screen fit and the sound-device lines.
#include "AppSupport.h"
#include "EditorFixture.h"
#include "WidgetSupport.h"

#include "editor/FullPictureFit.h"
#include "editor/MediaFolder.h"
#include "editor/PictureStore.h"
#include "shell/MediaFileName.h"

#include <QDir>
#include <QTemporaryDir>

#include "Checked.h"
#include "editor/Scanner.h"
#include "editor/SoundDeviceInfo.h"
#include "editor/SoundFormatSetting.h"
#include "editor/SoundPanel.h"
#include "editor/SoundRecorder.h"
#include "editor/WavHeader.h"
#include <csignal>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QtEndian>

using namespace lexo;
using namespace lexo::editor;

TEST(MediaFolderTest, CompanionFolderAndTheFilesInIt) {
    EXPECT_EQ(mediaFolderOf("/daten/GLOSSAR.LXD"), "/daten/GLOSSAR/");
    for (const char* bad : {"", "..", ".", "a/b", "..\\x", "../x"})
        EXPECT_FALSE(mediaFilePath("/m/", bad).has_value()) << bad;
    EXPECT_EQ(mediaFilePath("/m", "S1R.jpg"), "/m/S1R.jpg");
}

TEST(MediaFileNameTest, LoadableTypesByTheLastThreeCharacters) {
    EXPECT_EQ(loadablePictureExtension("foto.PNG"), ".png");
    EXPECT_EQ(loadablePictureExtension("/a/b.Jpg"), ".jpg");
    EXPECT_EQ(loadablePictureExtension("x.wpg"), ".wpg");
    EXPECT_FALSE(loadablePictureExtension("bild.jpeg").has_value());
    EXPECT_EQ(zoomedPictureSize({200, 100}, 1), QSize(20, 10));
    EXPECT_EQ(zoomedPictureSize({200, 100}, 10), QSize(200, 100));
    EXPECT_EQ(zoomedPictureSize({200, 100}, 30), QSize(600, 300));
}

namespace {

class FakeScanner : public Scanner {
public:
    std::optional<QImage> picture;
    bool isAvailable() const override { return true; }
    std::optional<QImage> acquire() override { return picture; }
};

class FakeSoundDevice : public SoundDevice {
public:
    bool recording = false;
    bool writes = true;
    RecordStart answer = RecordStart::Started;
    SoundFormat started;
    RecordStart startRecording(const SoundFormat& format) override {
        if (answer != RecordStart::Started)
            return answer;
        started = format;
        recording = true;
        return answer;
    }
    bool stopAndSave(const QString& path) override {
        recording = false;
        if (!writes)
            return true; // says done but leaves no file
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(wavHeader(started, 0)) == 44;
    }
    void discard() override { recording = false; }
    bool isRecording() const override { return recording; }
    bool play(const QByteArray& clip, const QString& name) override {
        played = name;
        playedBytes = clip;
        return true;
    }
    QByteArray playedBytes;
    QString played;
};

QImage colourImage(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::red);
    return image;
}

} // namespace

TEST_F(EditorFixture, PictureIsWrittenBeforeBildAndKeptWhenUndecodable) {
    const auto id = addEntry("Hund", 1, 0);
    const QString media = mediaFolderOf(g().gDBPath);
    PictureStore store(db(), g().gDBPath);
    const QString stem = shell::MediaFileName(g().gDBPath, id, "");

    FakeScanner scanner;
    EXPECT_EQ(store.scan(id, scanner), PictureChange::Cancelled);
    EXPECT_TRUE(store.bildOf(id).isEmpty()) << "a cancelled scan writes nothing";
    scanner.picture = colourImage(40, 30);
    QString bild;
    ASSERT_EQ(store.scan(id, scanner, &bild), PictureChange::Done);
    EXPECT_EQ(bild, stem + ".jpg");
    EXPECT_EQ(store.bildOf(id), bild);
    EXPECT_EQ(store.show(id).state, PictureShowState::Shown);
    EXPECT_EQ(store.show(id).image.size(), QSize(40, 30));

    EXPECT_EQ(store.paste(id, QImage()), PictureChange::NoPicture);
    ASSERT_EQ(store.paste(id, colourImage(8, 8), &bild), PictureChange::Done);
    EXPECT_EQ(bild, stem + ".bmp");
    EXPECT_TRUE(QFile::exists(media + stem + ".jpg")) << "another type is written beside";

    const QString source = dir_.filePath("foto.PNG");
    ASSERT_TRUE(colourImage(5, 5).save(source, "PNG"));
    EXPECT_EQ(store.load(id, dir_.filePath("bild.jpeg")), PictureChange::UnknownType);
    EXPECT_EQ(store.bildOf(id), stem + ".bmp");
    // A file that only bears a picture's name is refused before anything is copied or written.
    const QString fake = dir_.filePath("fake.jpg");
    {
        QFile f(fake);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
    }
    const qint64 scannedSize = QFileInfo(media + stem + ".jpg").size();
    EXPECT_EQ(store.load(id, fake), PictureChange::NotAPicture);
    EXPECT_EQ(store.bildOf(id), stem + ".bmp");
    EXPECT_EQ(QFileInfo(media + stem + ".jpg").size(), scannedSize) << "the scanned file is not overwritten";
    ASSERT_EQ(store.load(id, source), PictureChange::Done);
    EXPECT_EQ(store.bildOf(id), stem + ".png");

    {
        QFile f(media + stem + ".png");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
    }
    EXPECT_EQ(store.show(id).state, PictureShowState::Unreadable);
    EXPECT_EQ(store.bildOf(id), stem + ".png") << "an existing file keeps its name";
    QFile::remove(media + stem + ".png");
    EXPECT_EQ(store.show(id).state, PictureShowState::Missing);
    EXPECT_TRUE(store.bildOf(id).isEmpty()) << "a missing file clears the name";

    store.paste(id, colourImage(8, 8));
    store.remove(id);
    EXPECT_FALSE(QFile::exists(media + stem + ".bmp"));
    EXPECT_TRUE(store.bildOf(id).isEmpty());
    store.paste(id, colourImage(8, 8));
    QFile::remove(media + stem + ".bmp");
    store.remove(id);
    EXPECT_TRUE(store.bildOf(id).isEmpty()) << "a file already gone is no error";
}

// A received media folder may hold a link named like the picture the program writes next.
TEST_F(EditorFixture, MediaWritesReplaceALinkOfTheirNameAndLeaveItsTargetAlone) {
    const auto id = addEntry("Katze", 1, 0);
    const QString media = mediaFolderOf(g().gDBPath);
    ASSERT_TRUE(QDir().mkpath(media));
    const QString target = dir_.filePath("elsewhere.txt");
    {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keep me");
    }
    PictureStore store(db(), g().gDBPath);
    const QString source = dir_.filePath("foto.png");
    ASSERT_TRUE(colourImage(6, 4).save(source, "PNG"));
    const struct {
        const char* extension;
        std::function<PictureChange()> write;
    } writes[] = {
        {".bmp", [&] { return store.paste(id, colourImage(8, 8)); }},
        {".png", [&] { return store.load(id, source); }},
    };
    for (const auto& w : writes) {
        const QString link = media + shell::MediaFileName(g().gDBPath, id, w.extension);
        ASSERT_TRUE(QFile::link(target, link)) << w.extension;
        ASSERT_EQ(w.write(), PictureChange::Done) << w.extension;
        EXPECT_FALSE(QFileInfo(link).isSymLink()) << w.extension;
        EXPECT_FALSE(QImage(link).isNull()) << w.extension;
        QFile kept(target);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), QByteArray("keep me")) << w.extension;
    }
}

// A received media folder: the editor shows and plays only regular files of it, never through a
// link, and a pipe under a picture's or a sound's name does not hold it up.
TEST_F(EditorFixture, PicturesAndSoundsAreReadOnlyFromRegularFilesOfTheMediaFolder) {
    const auto id = addEntry("Maus", 1, 0);
    const QString media = mediaFolderOf(g().gDBPath);
    ASSERT_TRUE(QDir().mkpath(media));
    const QString outside = dir_.filePath("geheim.png");
    ASSERT_TRUE(colourImage(6, 4).save(outside, "PNG"));
    const QString outsideSound = dir_.filePath("geheim.wav");
    {
        QFile f(outsideSound);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(wavHeader({8, 11025, 1}, 0));
    }
    ASSERT_TRUE(QFile::link(outside, media + "leak.png"));
    ASSERT_TRUE(QFile::link(outsideSound, media + "leak.wav"));
    for (const char* pipe : {"pipe.png", "pipe.wav"})
        ASSERT_EQ(::mkfifo(QFile::encodeName(media + pipe).constData(), 0600), 0);
    PictureStore store(db(), g().gDBPath);
    for (const char* name : {"leak.png", "pipe.png"}) {
        db().execute("UPDATE Woerterbuch SET Bild = pName WHERE ID_Woerterbuch = pId",
                     {{"pName", QString::fromLatin1(name)}, {"pId", id}});
        EXPECT_EQ(store.show(id).state, PictureShowState::Unreadable) << name;
    }
    FakeSoundDevice device;
    SoundRecorder recorder(db(), device, g().gDBPath);
    for (const char* name : {"leak.wav", "pipe.wav"})
        EXPECT_FALSE(recorder.play(QString::fromLatin1(name))) << name;
    EXPECT_TRUE(device.played.isEmpty());
}

// The paste's write killed at any moment: the file of the picture's name is always a whole
// picture, the old one or the new one.
TEST(PictureKillTrial, AKilledWriteLeavesAWholePicture) {
    QTemporaryDir dir;
    const QString path = dir.filePath("_5c.bmp");
    QImage old(300, 200, QImage::Format_RGB32);
    old.fill(Qt::red);
    ASSERT_TRUE(writePictureFile(path, old, "BMP"));
    QImage next(1600, 1200, QImage::Format_RGB32);
    next.fill(Qt::blue);
    for (int trial = 0; trial < 12; ++trial) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (;;)
                writePictureFile(path, next, "BMP");
        }
        // Kill it while a write is under way: its temporary file is there.
        QDir folder(dir.path());
        for (int i = 0; i < 2000; ++i) {
            if (folder.entryList({"*.tmp"}, QDir::Files | QDir::Hidden).size() > 0)
                break;
            usleep(500);
        }
        usleep(static_cast<useconds_t>(trial * 700));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        const QImage now(path);
        ASSERT_FALSE(now.isNull()) << "trial " << trial;
        EXPECT_TRUE(now.size() == old.size() || now.size() == next.size()) << "trial " << trial;
        EXPECT_EQ(now.pixelColor(now.width() - 1, now.height() - 1),
                  now.size() == old.size() ? QColor(Qt::red) : QColor(Qt::blue))
            << "trial " << trial;
    }
}

TEST_F(EditorFixture, SoundKlangOnlyForAWrittenFileAndNoSecondRecording) {
    const auto id = addEntry("Hund", 1, 0);
    FakeSoundDevice device;
    SoundRecorder recorder(db(), device, g().gDBPath);
    const QString name = shell::MediaFileName(g().gDBPath, id, ".wav");
    const auto klang = [&] { return field(id, "Klang").toString(); };

    EXPECT_EQ(recorder.stopAndSave(id, nullptr), SoundSave::NotRecording);
    ASSERT_EQ(recorder.record({16, 22050, 2}), RecordStart::Started);
    EXPECT_FALSE(recorder.buttons(false).record) << "Record is off during a recording";
    EXPECT_TRUE(recorder.buttons(false).stopAndSave);
    EXPECT_EQ(recorder.record({8, 11025, 1}), RecordStart::Busy);
    EXPECT_EQ(device.started.sampleRate, 22050);

    device.writes = false;
    EXPECT_EQ(recorder.stopAndSave(id, nullptr), SoundSave::NotWritten);
    EXPECT_TRUE(klang().isEmpty());

    device.writes = true;
    recorder.record({8, 11025, 1});
    QString stored;
    ASSERT_EQ(recorder.stopAndSave(id, &stored), SoundSave::Saved);
    EXPECT_EQ(stored, name);
    EXPECT_EQ(klang(), name);
    const SoundButtons idle = recorder.buttons(true);
    EXPECT_TRUE(idle.record && idle.remove && idle.play && !idle.stopAndSave);
    EXPECT_TRUE(recorder.play(stored));
    EXPECT_EQ(device.played, name);
    EXPECT_EQ(device.playedBytes.left(4), "RIFF");
    EXPECT_FALSE(recorder.play("../x.wav"));

    recorder.remove(id, stored);
    EXPECT_TRUE(klang().isEmpty());
    EXPECT_FALSE(QFile::exists(mediaFolderOf(g().gDBPath) + name));
    recorder.remove(id, ""); // an unsaved recording names no file
    EXPECT_TRUE(QDir(mediaFolderOf(g().gDBPath)).exists());
}

// A recording that does not start, or whose file is not written, says why; the record button
// stays on for another try.
TEST_F(EditorFixture, ARecordingThatFailsSaysWhy) {
    lexo::testsupport::ensureApplication("editor_tests");
    const auto id = addEntry("Hund", 1, 0);
    if (count("SELECT COUNT(*) FROM Sprache") == 0)
        db().execute("INSERT INTO Sprache (bit8) VALUES (0)");
    db().execute("UPDATE Sprache SET bit8 = 0, bit16 = -1, khz11 = 0, khz22 = -1, khz44 = 0, EinKanal = -1, "
                 "ZweiKanal = 0");
    const struct {
        RecordStart answer;
        int text;
        QString detail;
    } cases[] = {
        {RecordStart::NoInput, 404, {}},
        {RecordStart::FormatRefused, 405,
         " " + g().gLabelTxt[98] + ", " + g().gLabelTxt[95] + ", " + g().gLabelTxt[99]},
        {RecordStart::InputFailed, 406, {}},
    };
    for (const auto& c : cases) {
        auto owned = std::make_unique<FakeSoundDevice>();
        owned->answer = c.answer;
        SoundPanel panel(g(), std::move(owned));
        panel.reload(id, QString());
        auto* record = panel.findChild<QPushButton*>("SSCommand9_0");
        ASSERT_TRUE(record);
        lexo::testsupport::MessageAnswerer ok(QMessageBox::Ok);
        record->click();
        EXPECT_EQ(ok.texts(), QStringList{g().gDialogTxt[c.text] + c.detail}) << c.text;
        EXPECT_TRUE(record->isEnabled()) << c.text;
        EXPECT_FALSE(lexo::testsupport::found<QPushButton>(panel, "SSCommand9_2")->isEnabled()) << c.text;
    }
    auto owned = std::make_unique<FakeSoundDevice>();
    FakeSoundDevice& device = *owned;
    device.writes = false;
    SoundPanel panel(g(), std::move(owned));
    panel.reload(id, QString());
    lexo::testsupport::MessageAnswerer ok(QMessageBox::Ok);
    lexo::testsupport::found<QPushButton>(panel, "SSCommand9_0")->click();
    EXPECT_TRUE(ok.texts().isEmpty());
    lexo::testsupport::found<QPushButton>(panel, "SSCommand9_2")->click();
    ASSERT_EQ(ok.texts().size(), 1);
    EXPECT_TRUE(ok.texts().front().startsWith(g().gDialogTxt[407]));
    EXPECT_TRUE(field(id, "Klang").isNull());
}

TEST_F(EditorFixture, SoundFormatFromTheSettingsRow) {
    if (count("SELECT COUNT(*) FROM Sprache") == 0)
        db().execute("INSERT INTO Sprache (bit8) VALUES (0)");
    db().execute("UPDATE Sprache SET bit8 = 0, bit16 = -1, khz11 = 0, khz22 = 0, khz44 = -1, EinKanal = 0, "
                 "ZweiKanal = -1");
    const SoundFormat f = readSoundFormat(db());
    EXPECT_EQ(f.bitsPerSample, 16);
    EXPECT_EQ(f.sampleRate, 44100);
    EXPECT_EQ(f.channels, 2);
}

TEST(WavHeaderTest, EachConfiguredFormat) {
    for (int bits : {8, 16})
        for (int rate : {11025, 22050, 44100})
            for (int channels : {1, 2}) {
                const QByteArray h = wavHeader({bits, rate, channels}, 1000);
                ASSERT_EQ(h.size(), 44);
                const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(h.constData() + at); };
                const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(h.constData() + at); };
                EXPECT_EQ(h.left(4), "RIFF");
                EXPECT_EQ(u32(4), 1036u);
                EXPECT_EQ(h.mid(8, 8), "WAVEfmt ");
                EXPECT_EQ(u32(16), 16u);
                EXPECT_EQ(u16(20), 1u) << "PCM";
                EXPECT_EQ(u16(22), channels);
                EXPECT_EQ(u32(24), static_cast<quint32>(rate));
                EXPECT_EQ(u32(28), static_cast<quint32>(rate * channels * bits / 8));
                EXPECT_EQ(u16(32), channels * bits / 8);
                EXPECT_EQ(u16(34), bits);
                EXPECT_EQ(h.mid(36, 4), "data");
                EXPECT_EQ(u32(40), 1000u);
            }
}

TEST(FullPictureTest, FitTurnsAndKeys) {
    struct Case {
        QSizeF window, picture;
        QRectF expected;
    };
    for (const Case& c :
         {Case{{12000, 9000}, {800, 600}, {1200, 900, 9600, 7200}},
          Case{{12000, 9000}, {600, 800}, {2625, 0, 6750, 9000}},
          Case{{1000, 500}, {300, 300}, {100, -150, 800, 800}}, Case{{1000, 500}, {0, 300}, {}}})
        EXPECT_EQ(fitFullPicture(c.window, c.picture), c.expected)
            << c.picture.width() << "x" << c.picture.height();

    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::black);
    image.setPixel(0, 0, qRgb(255, 0, 0)); // top left
    const QImage left = turnQuarter(image, QuarterTurn::Left);
    ASSERT_EQ(left.size(), QSize(2, 3));
    EXPECT_EQ(left.pixel(0, 2), qRgb(255, 0, 0)) << "counterclockwise: top left goes to bottom left";
    EXPECT_EQ(turnQuarter(image, QuarterTurn::Right).pixel(1, 0), qRgb(255, 0, 0));
    EXPECT_EQ(turnQuarter(left, QuarterTurn::Right), image);

    EXPECT_EQ(fullPictureKey(Qt::Key_Escape), FullPictureKey::Close);
    EXPECT_EQ(fullPictureKey(Qt::Key_Return), FullPictureKey::Next);
    EXPECT_EQ(fullPictureKey(Qt::Key_PageDown), FullPictureKey::Next);
    EXPECT_EQ(fullPictureKey(Qt::Key_Home), FullPictureKey::First);
    EXPECT_EQ(fullPictureKey(Qt::Key_A), FullPictureKey::None);
}

TEST(SoundDeviceInfoTest, LinesOfTheDialog) {
    QStringList texts;
    for (int i = 0; i < 220; ++i)
        texts << QStringLiteral("L%1").arg(i);
    const shell::TextList labels(texts);
    EXPECT_EQ(soundDeviceLines({}, labels, "n/a"), QStringList{"L198"});

    SoundDeviceCaps caps;
    caps.found = true;
    caps.manufacturer = 1;
    caps.name = "Out";
    caps.formats = 0x0FFF;
    caps.channels = 2;
    caps.support = 0x0C;
    const QStringList lines = soundDeviceLines(caps, labels, "n/a");
    EXPECT_EQ(lines[0], "L199  1");
    EXPECT_EQ(lines[1], "L200  n/a") << "what the platform cannot report";
    EXPECT_EQ(lines[3], "L202  Out");
    EXPECT_EQ(lines[4], "L203");
    EXPECT_EQ(lines[5], "\t11.025 kHz, Mono, 8 bit");
    EXPECT_EQ(lines[16], "\t44.1   kHz, Stereo, 16 bit");
    EXPECT_EQ(lines[17], "L204  2");
    EXPECT_EQ(lines.mid(18), (QStringList{"L205", "\tL208", "\tL209"}));

    caps.formats = 0x1000;
    EXPECT_EQ(soundDeviceLines(caps, labels, "n/a")[5], "L204  2") << "unknown bits show no line";
    EXPECT_EQ(waveFormatFlag(22050, 2, 16), 0x80u);
    EXPECT_EQ(waveFormatFlag(11025, 1, 8), 0x1u);
    EXPECT_EQ(waveFormatFlag(48000, 1, 8), 0u);
}

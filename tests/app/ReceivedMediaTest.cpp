// A received media folder holding named pipes and links under the names of its entries'
// pictures, sounds and style sheet: opening, the start with it as the last collection, the sound
// button, publishing and the import from a collection end at once with the program's message or a
// missing picture, and nothing outside the collection's folders is read or copied.
#include "MainRoadFixture.h"
#include "PictureSamples.h"

#include "browser/WordBrowserWindow.h"
#include "shell/IniFile.h"
#include "shell/IniSettings.h"
#include "shell/ProgramFolders.h"
#include "shell/TextPositions.h"

#include "RawSqlite.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QPushButton>

#include <sys/stat.h>

using namespace lexo;
using namespace lexo::app::test;

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

QByteArray le32(quint32 v) {
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    return b;
}

QByteArray waveFile() {
    const QByteArray fmt = QByteArray("fmt ") + le32(16) + QByteArray("\x01\x00\x01\x00", 4) + le32(11025) +
                           le32(11025) + QByteArray("\x01\x00\x08\x00", 4);
    const QByteArray body = QByteArray("WAVE") + fmt + QByteArray("data") + le32(4) + QByteArray(4, '\x80');
    return QByteArray("RIFF") + le32(static_cast<quint32>(body.size())) + body;
}

class ReceivedMedia : public MainRoad {
protected:
    // Beside the collections: a private folder with a picture, a sound and a style sheet that no
    // collection names.
    void SetUp() override {
        startProgram();
        privateFolder_ = home_.path() + QStringLiteral("/privat");
        ASSERT_TRUE(QDir().mkpath(privateFolder_));
        secretPicture_ =
            testsupport::writePictureSample(privateFolder_, QStringLiteral("geheim"), QStringLiteral("png"));
        ASSERT_FALSE(secretPicture_.isEmpty());
        // Bytes of its own after the picture's end, so no copy of another sample looks like it.
        QFile secret(secretPicture_);
        ASSERT_TRUE(secret.open(QIODevice::Append));
        secret.write("privat");
        writeFile(privateFolder_ + QStringLiteral("/geheim.wav"), waveFile());
        writeFile(privateFolder_ + QStringLiteral("/geheim.css"), "body { color: red }");
    }

    // The program's start as at the beginning of each test, in the same home.
    void startProgram() { MainRoad::SetUp(); }

    // A media folder as it may arrive: its own picture, then pipes and links under media names.
    void receive(const QString& media) {
        ASSERT_TRUE(QDir().mkpath(media));
        ASSERT_FALSE(
            testsupport::writePictureSample(media, QStringLiteral("eigen"), QStringLiteral("png")).isEmpty());
        for (const char* pipe : {"pipe.png", "pipe.wav", "pipe.css"})
            ASSERT_EQ(
                ::mkfifo(QFile::encodeName(media + QLatin1Char('/') + QLatin1String(pipe)).constData(), 0600),
                0);
        ASSERT_TRUE(QFile::link(secretPicture_, media + QStringLiteral("/leak.png")));
        ASSERT_TRUE(
            QFile::link(privateFolder_ + QStringLiteral("/geheim.wav"), media + QStringLiteral("/leak.wav")));
        ASSERT_TRUE(
            QFile::link(privateFolder_ + QStringLiteral("/geheim.css"), media + QStringLiteral("/site.css")));
        ASSERT_TRUE(QFile::link(privateFolder_, media + QStringLiteral("/fremd")));
        // A text playlist under a sound's name, naming a file outside.
        writeFile(media + QStringLiteral("/liste.wav"),
                  QStringLiteral("#EXTM3U\nfile://%1/geheim.wav\n").arg(privateFolder_).toUtf8());
    }

    void openThroughFileDialog(const QString& path) {
        ModalScript script;
        script.expect(QStringLiteral("QFileDialog"), chooseFile(path));
        main().runItem(QStringLiteral("mnuOpen"));
        EXPECT_TRUE(testsupport::waitFor([&] { return script.finished(); }));
    }

    void selectFirstLine(browser::WordBrowserWindow& browser) {
        browser.formInit();
        auto* list = browser.findChild<QListView*>(QStringLiteral("List2"));
        ASSERT_TRUE(list);
        ASSERT_GE(list->model()->rowCount(), 1);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(0, 0)).center());
    }

    QString errorLog() const {
        return QString::fromUtf8(fileBytes(shell::errorLogPath(shell::shared().gAppConfigPath)));
    }

    // Every file below the folder holds none of the private files' bytes.
    void expectNoPrivateBytesBelow(const QString& folder) {
        const QByteArray picture = fileBytes(secretPicture_);
        const QByteArray sheet = fileBytes(privateFolder_ + QStringLiteral("/geheim.css"));
        QDirIterator it(folder, QDir::Files | QDir::System | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            EXPECT_FALSE(QFileInfo(file).isSymLink()) << file.toStdString();
            const QByteArray bytes = fileBytes(file);
            EXPECT_TRUE(bytes != picture && bytes != sheet) << file.toStdString();
        }
    }

    QString privateFolder_;
    QString secretPicture_;
};

TEST_F(ReceivedMedia, PipesAndLinksUnderItsNamesOpenAndStartAsMissingFiles) {
    createDictionary();
    closeCollection();
    const QString media = home_.path() + QStringLiteral("/Woerter");
    receive(media);
    testsupport::rawExec(collectionPath(), QStringLiteral("UPDATE Woerterbuch SET Bild = 'pipe.png'"));

    openThroughFileDialog(collectionPath());
    ASSERT_TRUE(shell::shared().gDB);
    browser::WordBrowserWindow* browser = activeBrowser(main());
    ASSERT_TRUE(browser);
    auto* picture = browser->findChild<QLabel*>(QStringLiteral("Picture2"));
    ASSERT_TRUE(picture);
    for (const char* name : {"pipe.png", "leak.png", "fremd/geheim.png", "eigen.png"}) {
        shell::shared().gDB->execute(QStringLiteral("UPDATE Woerterbuch SET Bild = pName"),
                                     {{QStringLiteral("pName"), QString::fromLatin1(name)}});
        selectFirstLine(*browser);
        EXPECT_EQ(picture->pixmap().isNull(), QLatin1String(name) != QLatin1String("eigen.png")) << name;
    }
    EXPECT_TRUE(errorLog().contains(media + QStringLiteral("/pipe.png")));

    // The sound button plays nothing that is no sound file of the folder, and says so.
    shell::shared().gSoundDevice = true;
    for (const char* name : {"pipe.wav", "leak.wav", "liste.wav", "fehlt.wav"}) {
        shell::shared().gDB->execute(QStringLiteral("UPDATE Woerterbuch SET Klang = pName"),
                                     {{QStringLiteral("pName"), QString::fromLatin1(name)}});
        selectFirstLine(*browser);
        auto* sound = browser->findChild<QPushButton*>(QStringLiteral("SSCommand9_3"));
        ASSERT_TRUE(sound);
        ASSERT_TRUE(sound->isVisible()) << name;
        ModalScript script;
        sound->click();
        EXPECT_TRUE(testsupport::waitFor([&] {
            return !script.unexpectedMessages().isEmpty() && !QApplication::activeModalWidget();
        })) << name;
        ASSERT_EQ(script.unexpectedMessages().size(), 1) << name;
        EXPECT_TRUE(script.unexpectedMessages().front().startsWith(
            shell::shared().gDialogTxt[shell::DialogTxt::SoundNotPlayable]))
            << name;
        EXPECT_TRUE(script.unexpectedMessages().front().endsWith(QLatin1String(name))) << name;
    }
    shell::shared().gSoundDevice = false;

    // Started again with it as the last collection used, on a pipe as its picture.
    shell::shared().gDB->execute(QStringLiteral("UPDATE Woerterbuch SET Bild = 'pipe.png', Klang = NULL"));
    closeCollection();
    TearDown();
    const shell::IniKey& last = shell::iniKey(shell::IniSetting::LastDB);
    const QString ini = shell::iniFilePath(shell::shared().gAppConfigPath);
    shell::IniFile file = shell::IniFile::load(ini);
    file.setValue(QString::fromLatin1(last.section), QString::fromLatin1(last.key), collectionPath());
    ASSERT_TRUE(file.save(ini));
    startProgram();
    QTRY_VERIFY(shell::shared().gDB != nullptr);
    QTRY_VERIFY(activeBrowser(main()) != nullptr);
    auto* restarted = activeBrowser(main())->findChild<QLabel*>(QStringLiteral("Picture2"));
    ASSERT_TRUE(restarted);
    EXPECT_TRUE(restarted->pixmap().isNull());
}

TEST_F(ReceivedMedia, PublishingCopiesTheEntriesMediaOnlyAndLinksAStyleSheetFromElsewhere) {
    createDictionary();
    closeCollection();
    const QString media = home_.path() + QStringLiteral("/Woerter");
    receive(media);
    testsupport::rawExec(collectionPath(),
                         QStringLiteral("UPDATE Woerterbuch SET Bild = 'eigen.png'; UPDATE Sprache SET "
                                        "StyleSheetPath = '%1/site.css'")
                             .arg(media));
    openThroughFileDialog(collectionPath());
    ASSERT_TRUE(shell::shared().gDB);
    ASSERT_EQ(shell::shared().gStyleSheetPath, media + QStringLiteral("/site.css"));
    // The browser has written its own page into the media folder by now.
    ASSERT_TRUE(QFileInfo::exists(media + QStringLiteral("/CurrentEntry.HTM")));

    const QString out = home_.path() + QStringLiteral("/Netz");
    ASSERT_TRUE(QDir().mkpath(out));
    ASSERT_TRUE(publishTo(QStringLiteral("mnuPrintToHTML"), out + QStringLiteral("/Seite.HTM")));
    EXPECT_TRUE(QFileInfo::exists(out + QStringLiteral("/Woerter/eigen.png")));
    for (const char* absent : {"Woerter/leak.png", "Woerter/pipe.png", "Woerter/fremd", "Woerter/site.css",
                               "Woerter/CurrentEntry.HTM", "Stylesheets/site.css"}) {
        const QFileInfo info(out + QLatin1Char('/') + QLatin1String(absent));
        EXPECT_FALSE(info.exists() || info.isSymLink()) << absent;
    }
    expectNoPrivateBytesBelow(out);
    const QString log = errorLog();
    for (const char* named : {"/leak.png", "/pipe.png", "/fremd", "/site.css"})
        EXPECT_TRUE(log.contains(media + QLatin1String(named))) << named;
    EXPECT_TRUE(log.contains(shell::shared().gDialogTxt[shell::DialogTxt::OutsideStyleSheet]));
}

TEST_F(ReceivedMedia, TheImportFromACollectionCopiesOnlyItsRegularMediaFiles) {
    createDictionary();
    closeCollection();
    const QString source = home_.path() + QStringLiteral("/Empfangen/Quelle.LXD");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(source).absolutePath()));
    ASSERT_TRUE(QFile::copy(collectionPath(), source));
    const QString sourceMedia = home_.path() + QStringLiteral("/Empfangen/Quelle");
    receive(sourceMedia);
    openThroughFileDialog(collectionPath());
    ASSERT_TRUE(shell::shared().gDB);
    const QString media = home_.path() + QStringLiteral("/Woerter");

    ModalScript script;
    script.expect(QStringLiteral("QFileDialog"), chooseFile(source));
    main().runItem(QStringLiteral("mnuImportEntry"));
    ASSERT_TRUE(testsupport::waitFor([&] { return script.finished(); }));
    QWidget* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmWImport") && w->isVisible())
            window = w;
    ASSERT_TRUE(window);
    auto* start = window->findChild<QPushButton*>(QStringLiteral("Command3"));
    ASSERT_TRUE(start);
    start->click();
    EXPECT_TRUE(
        testsupport::waitFor([&] { return QFileInfo::exists(media + QStringLiteral("/eigen.png")); }));

    EXPECT_TRUE(QFileInfo::exists(media + QStringLiteral("/eigen.png")));
    for (const char* absent : {"leak.png", "pipe.png", "pipe.wav", "leak.wav", "fremd"}) {
        const QFileInfo info(media + QLatin1Char('/') + QLatin1String(absent));
        EXPECT_FALSE(info.exists() || info.isSymLink()) << absent;
    }
    expectNoPrivateBytesBelow(media);
    const QString log = errorLog();
    for (const char* named : {"/leak.png", "/pipe.png", "/leak.wav", "/pipe.wav"})
        EXPECT_TRUE(log.contains(sourceMedia + QLatin1String(named))) << named;
}

} // namespace

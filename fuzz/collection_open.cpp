// A collection file from elsewhere: a real collection (made once, with a few entries) mutated by
// the input, which is a list of patches, each a little-endian 32-bit offset (taken modulo the
// file's size), a length byte and that many bytes written over the file there. The file goes
// through the program's opener as File/Open takes it, and an open that succeeds gets its first
// browse (the word list's first page and its first entry shown). Whatever the file holds, the
// open ends, with the collection open or refused; no crash, no hang, no exception past the opener.
#include "browser/WordBrowserSession.h"
#include "database/open/OpenCollection.h"
#include "database/schema/NewLocalDB.h"
#include "jet/Database.h"
#include "shell/Shared.h"

#include "FuzzFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

using namespace lexo;

// Every question answered No (no repair, no rewrite of a moved file's paths), nothing shown.
struct QuietPrompts final : database::CollectionPrompts {
    database::FileChoice choice;
    std::int32_t message(const QString&, shell::MsgButtons, shell::MsgIcon, const QString&) override {
        return shell::MsgAnswer::No;
    }
    void logError(int, const QString&, const QString&) override {}
    database::FileChoice chooseFileToOpen(const QString&) override { return choice; }
    QString chooseNewFile(const QString&) override { return {}; }
    std::optional<database::KindChoice> chooseKind() override { return std::nullopt; }
    void editNewCollectionSettings(const std::function<bool()>&) override {}
    void setStatusText(const QString&, database::StatusSuffix) override {}
    void setBusy(bool) override {}
};

void closeAll(shell::Shared& g) {
    g.gWordRS.close();
    g.gTempRS.close();
    g.gTempRS2.close();
    for (auto& db : g.gDBs)
        db.reset();
    g.gDB.reset();
    g.gDBOpen = false;
    g.gDBPath.clear();
    g.gOpenDBCount = 0;
}

// The word list's first page and its first line shown, as a new browser window does.
void firstBrowse(shell::Shared& g) {
    try {
        browser::WordBrowserSession session(g);
        browser::ListRequest request;
        request.filter.pageSize = QStringLiteral("50");
        session.formInit(request);
        if (session.lines().size() > 0)
            session.select(0);
    } catch (const std::exception&) {
        // A failed read is reported by the window; it must not go further than this.
    }
}

// The collection the inputs mutate: made once, closed, its bytes kept.
QByteArray templateCollection(const QString& folder) {
    const QString path = QDir(folder).filePath("Template.LXD");
    {
        std::unique_ptr<jet::Database> db = database::NewLocalDB(path);
        db->execute(QStringLiteral("INSERT INTO Sprache (ProjektTyp, SchriftVon) VALUES (1, 'Arial')"));
        for (const char* term : {"Haus", "Dach", "Baum"}) {
            db->execute(
                QStringLiteral("PARAMETERS pTerm Text; INSERT INTO Woerterbuch (Begriff, SortBegriff, "
                               "Ebene, Prioritaet, Unterbegriff, MetaSuche) VALUES (pTerm, pTerm, 1, 1, "
                               "0, pTerm)"),
                {{QStringLiteral("pTerm"), QString::fromLatin1(term)}});
            const qint64 id = db->lastInsertId();
            db->execute(QStringLiteral("PARAMETERS pId Long; UPDATE Woerterbuch SET ID_Woerterbuch1 = pId "
                                       "WHERE ID_Woerterbuch = pId"),
                        {{QStringLiteral("pId"), id}});
            db->execute(QStringLiteral("PARAMETERS pId Long; INSERT INTO Wortbedeutung (ID_Woerterbuch, "
                                       "Wortbedeutung) VALUES (pId, 'meaning')"),
                        {{QStringLiteral("pId"), id}});
        }
    }
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    const QByteArray bytes = f.readAll();
    f.close();
    QFile::remove(path);
    return bytes;
}

QByteArray patched(QByteArray file, const uint8_t* data, size_t size) {
    if (file.isEmpty())
        return file;
    for (size_t at = 0; at + 5 <= size;) {
        const quint32 offset =
            data[at] | data[at + 1] << 8 | data[at + 2] << 16 | quint32(data[at + 3]) << 24;
        const size_t length = std::min<size_t>(data[at + 4], size - at - 5);
        const qsizetype start = static_cast<qsizetype>(offset % static_cast<quint32>(file.size()));
        for (size_t i = 0; i < length && start + static_cast<qsizetype>(i) < file.size(); ++i)
            file[start + static_cast<qsizetype>(i)] = static_cast<char>(data[at + 5 + i]);
        at += 5 + length;
    }
    return file;
}

// The application, the folder and the template live for the whole run. The template is made
// here, before the first input, so that its cost never counts against an input's time limit.
struct Run {
    QTemporaryDir dir;
    QByteArray original;
};

Run* gRun = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The fuzzer's own flags are no business of Qt's.
    static int argc = 1;
    static char name[] = "fuzz_collection_open";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static Run run;
    run.original = templateCollection(run.dir.path());
    gRun = &run;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString folder = gRun->dir.path();
    const QString path = QDir(folder).filePath("Fuzz.LXD");
    QDir(QDir(folder).filePath("Fuzz")).removeRecursively();
    writeFuzzFile(path, patched(gRun->original, data, size));

    shell::Shared& g = shell::shared();
    closeAll(g);
    g.gAppPath = folder;
    g.gAppDataPath = folder;
    QuietPrompts prompts;
    prompts.choice = {path, false};
    database::CollectionFrameHooks hooks;
    hooks.closeDB = [&g] { closeAll(g); };
    hooks.showWordInstance = [&g] { firstBrowse(g); };
    database::CollectionOpener opener(g, prompts, hooks);
    opener.openLocalDB();
    closeAll(g);
    return 0;
}

#include "exchange/collections/CollectionImport.h"

#include "ExchangeFixture.h"

#include "jet/JetError.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace lexo;
using namespace lexo::exchange;
using namespace lexo::exchange::testing;

namespace {

qint64 entry(jet::Database& db, const QString& term, qint64 parent = 0, const QVariant& picture = {}) {
    db.execute(
        "PARAMETERS pTerm Text, pLevel Short, pPic Text; INSERT INTO Woerterbuch (Begriff, SortBegriff, "
        "Ebene, "
        "Prioritaet, Unterbegriff, MetaSuche, Bild, Klang) VALUES (pTerm, pTerm, pLevel, 1, 0, pTerm, pPic, "
        "'s.wav')",
        {{"pTerm", term}, {"pLevel", parent ? 2 : 1}, {"pPic", picture}});
    const qint64 id = db.lastInsertId();
    db.execute("PARAMETERS pId Long, pMain Long; UPDATE Woerterbuch SET ID_Woerterbuch1 = pMain WHERE "
               "ID_Woerterbuch = pId",
               {{"pId", id}, {"pMain", parent ? parent : id}});
    return id;
}

qint64 meaning(jet::Database& db, qint64 entryId, const QString& text) {
    db.execute("PARAMETERS pId Long, pText Text; INSERT INTO Wortbedeutung (ID_Woerterbuch, Wortbedeutung) "
               "VALUES (pId, pText)",
               {{"pId", entryId}, {"pText", text}});
    return db.lastInsertId();
}

void assign(jet::Database& db, qint64 entryId, qint64 attribute) {
    db.execute("PARAMETERS pE Long, pK Long; INSERT INTO relWoertWKat (ID_Woerterbuch, ID_WKategorie) VALUES "
               "(pE, pK)",
               {{"pE", entryId}, {"pK", attribute}});
}

class Silent : public database::FlatProgressSink {
public:
    void begin(database::FlatTable, qint64) override {}
    void step(qint64, qint64) override {}
    void end() override {}
};

// A source with a main entry, its sub-entry, a meaning with an example, an attribute and a
// picture in its companion folder.
struct Source : Collection {
    Source() {
        const qint64 haus = entry(*db, "Haus", 0, "a1y.jpg");
        entry(*db, "Haustür", haus);
        const qint64 m = meaning(*db, haus, "house");
        db->execute(
            "PARAMETERS pM Long; INSERT INTO WortBedBsp (ID_Wortbedeutung, Beispiel) VALUES (pM, 'my house')",
            {{"pM", m}});
        assign(*db, haus, addAttribute("noun"));
        QDir().mkpath(path.left(path.size() - 4));
        writeFile(path.left(path.size() - 4) + "/a1y.jpg", "source picture");
        db.reset();
    }
};

struct Target : Collection {
    QString media() const { return path.left(path.size() - 4) + "/"; }
    void run(const Source& s, CollectionImportMode mode, bool sounds = true) {
        CollectionImportSettings settings;
        settings.choice.mode = mode;
        settings.choice.sounds = sounds;
        settings.targetPath = path;
        settings.now = QDateTime(QDate(2026, 12, 27), QTime(12, 0));
        const MediaPlan plan = planMediaCopy(s.path, media(), settings.choice);
        Silent progress;
        importCollection(*db, s.path, settings, plan, progress,
                         [](const jet::JetError& e) { ADD_FAILURE() << e.what(); });
        EXPECT_TRUE(copyMedia(plan).isEmpty());
    }
    QString value(const QString& sql) { return db->scalar(sql).toString(); }
};

} // namespace

TEST(CollectionImport, AppendShiftedRaisesIdsAndKeepsEveryReference) {
    Source s;
    Target t;
    const qint64 before = entry(*t.db, "Baum", 0, "a1y.jpg");
    for (int i = 0; i < 4; ++i)
        entry(*t.db, QString("x%1").arg(i));
    t.addAttribute("noun");
    QDir().mkpath(t.media());
    writeFile(t.media() + "a1y.jpg", "target picture");

    t.run(s, CollectionImportMode::AppendShifted, false);

    EXPECT_EQ(t.count("SELECT Count(*) FROM Woerterbuch"), 7);
    EXPECT_EQ(t.value("SELECT ID_Woerterbuch1 FROM Woerterbuch WHERE Begriff = 'Haustür'"), "6")
        << "source sub-entry of entry 1 points at 1 + 5";
    EXPECT_EQ(t.value("SELECT ID_Woerterbuch FROM Woerterbuch WHERE Begriff = 'Haustür'"), "7");
    EXPECT_EQ(t.value("SELECT Wortbedeutung.ID_Woerterbuch FROM Wortbedeutung"), "6");
    EXPECT_EQ(t.count("SELECT Count(*) FROM WortBedBsp"), 1);
    EXPECT_EQ(t.count("SELECT Count(*) FROM WKategorie"), 1) << "a name the target has is not added";
    EXPECT_EQ(t.value("SELECT ID_Woerterbuch FROM relWoertWKat"), "6");
    EXPECT_EQ(t.value("SELECT DatabaseName FROM Woerterbuch WHERE Begriff = 'Haus'"), t.path);
    EXPECT_TRUE(t.db->scalar("SELECT Klang FROM Woerterbuch WHERE Begriff = 'Haus'").isNull())
        << "sounds not chosen";

    // The target's own picture is never replaced: the copy gets a free name and the entry follows.
    EXPECT_EQ(readFile(t.media() + "a1y.jpg"), "target picture");
    EXPECT_EQ(t.value("SELECT Bild FROM Woerterbuch WHERE Begriff = 'Haus'"), "a1y_2.jpg");
    EXPECT_EQ(readFile(t.media() + "a1y_2.jpg"), "source picture");
    EXPECT_EQ(t.db->scalar("PARAMETERS p Long; SELECT Bild FROM Woerterbuch WHERE ID_Woerterbuch = p",
                           {{"p", before}})
                  .toString(),
              "a1y.jpg");
    EXPECT_EQ(t.count("SELECT Count(*) FROM WoerterbuchFlat"), 7);
}

TEST(CollectionImport, AFreeNameThatIsAnotherSourceFileKeepsEachEntryOnItsOwnPicture) {
    Collection s;
    entry(*s.db, "eins", 0, "p.jpg");
    entry(*s.db, "zwei", 0, "p_2.jpg");
    const QString sourceMedia = s.path.left(s.path.size() - 4) + "/";
    QDir().mkpath(sourceMedia);
    writeFile(sourceMedia + "p.jpg", "first");
    writeFile(sourceMedia + "p_2.jpg", "second");
    s.db.reset();
    Target t;
    QDir().mkpath(t.media());
    writeFile(t.media() + "p.jpg", "target picture");

    CollectionImportSettings settings;
    settings.choice.mode = CollectionImportMode::AppendShifted;
    settings.choice.pictures = true;
    settings.targetPath = t.path;
    settings.now = QDateTime(QDate(2026, 12, 27), QTime(12, 0));
    const MediaPlan plan = planMediaCopy(s.path, t.media(), settings.choice);
    Silent progress;
    importCollection(*t.db, s.path, settings, plan, progress, {});
    EXPECT_TRUE(copyMedia(plan).isEmpty());

    for (const QString term : {"eins", "zwei"}) {
        const QString picture =
            t.db->scalar("PARAMETERS p Text; SELECT Bild FROM Woerterbuch WHERE Begriff = p", {{"p", term}})
                .toString();
        EXPECT_EQ(readFile(t.media() + picture), term == "eins" ? "first" : "second") << term.toStdString();
    }
}

TEST(CollectionImport, MergeByTermAttachesToTheEntriesOfTheSameTerm) {
    Source s;
    Target t;
    const qint64 haus = entry(*t.db, "HAUS");
    meaning(*t.db, haus, "building");
    assign(*t.db, haus, t.addAttribute("noun"));

    t.run(s, CollectionImportMode::MergeByTerm);
    t.run(s, CollectionImportMode::MergeByTerm); // a second run brings nothing new

    EXPECT_EQ(t.count("SELECT Count(*) FROM Woerterbuch"), 2) << "Haus is merged into HAUS";
    EXPECT_EQ(t.db->scalar("SELECT ID_Woerterbuch1 FROM Woerterbuch WHERE Begriff = 'Haustür'").toLongLong(),
              haus)
        << "the sub-entry of a merged main entry hangs under the existing one";
    EXPECT_EQ(t.count("SELECT Count(*) FROM Wortbedeutung WHERE Wortbedeutung = 'house'"), 1);
    EXPECT_EQ(
        t.db->scalar("SELECT ID_Woerterbuch FROM Wortbedeutung WHERE Wortbedeutung = 'house'").toLongLong(),
        haus);
    EXPECT_EQ(t.count("SELECT Count(*) FROM relWoertWKat"), 1) << "an equal assignment is not written twice";
    EXPECT_EQ(t.count("SELECT Count(*) FROM WortBedBsp"), 2) << "examples are added again, as the merge does";
}

TEST(CollectionImport, AFailedStepLeavesTheTargetAsItWas) {
    Source s;
    {
        auto db = jet::Database::open(s.path);
        db->execute("DROP TABLE WSachgebiet");
    }
    Target t;
    entry(*t.db, "Baum");
    Silent progress;
    CollectionImportSettings settings;
    settings.targetPath = t.path;
    EXPECT_ANY_THROW(importCollection(*t.db, s.path, settings, MediaPlan{}, progress, {}));
    EXPECT_EQ(t.count("SELECT Count(*) FROM Woerterbuch"), 1);
    EXPECT_EQ(t.count("SELECT Count(*) FROM WKategorie"), 0);
    EXPECT_TRUE(t.db->attachedAliases().isEmpty());
}

TEST(CollectionImport, MediaPlanChoosesFilesByKind) {
    QTemporaryDir dir;
    const QString source = dir.filePath("src.lxd");
    QDir().mkpath(dir.filePath("src"));
    for (const char* f : {"a.WAV", "b.jpg", "c.PNG", "d.txt"})
        writeFile(dir.filePath("src/") + f, "x");
    const struct {
        bool sounds, pictures, attachments;
        QStringList files;
    } cases[] = {
        {true, false, false, {"a.WAV"}},
        {false, true, false, {"b.jpg", "c.PNG"}},
        {false, false, true, {"a.WAV", "b.jpg", "c.PNG", "d.txt"}},
        {false, false, false, {}},
    };
    for (const auto& c : cases) {
        CollectionImportChoice choice;
        choice.sounds = c.sounds;
        choice.pictures = c.pictures;
        choice.attachments = c.attachments;
        QStringList got;
        for (const auto& [from, to] : planMediaCopy(source, dir.filePath("target/"), choice).files)
            got << from;
        EXPECT_EQ(got, c.files);
    }
    EXPECT_TRUE(planMediaCopy(dir.filePath("none.lxd"), dir.filePath("target/"), {}).files.empty());
}

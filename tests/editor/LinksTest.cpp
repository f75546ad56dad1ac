// Cross-references, links and attachments of an entry.
#include "EditorFixture.h"

#include "editor/AttachmentStore.h"
#include "editor/CrossReferenceStore.h"
#include "editor/MediaFolder.h"
#include "editor/UrlStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace lexo;
using namespace lexo::editor;

class LinksTest : public EditorFixture {
protected:
    qint64 refs(std::int32_t from, std::int32_t to) {
        return db()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM Querverweis WHERE ID_Woerterbuch = pA AND "
                                   "ID_WoerterbuchQV = pB"),
                    {{"pA", from}, {"pB", to}})
            .toLongLong();
    }
    void writeFile(const QString& path, const QByteArray& data) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    QByteArray readFile(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(LinksTest, CrossReferencesWithAndWithoutTheReverseRowAndTheirRemoval) {
    const auto haus = addEntry("Haus", 1, 0);
    const auto tuer = addEntry("Tür", 2, haus, 1, "Haus 1Tür");
    const auto dach = addEntry("Dach", 1, 0);
    CrossReferenceStore store(db(), *derived_);
    ASSERT_EQ(store.candidates().size(), 3u) << "every entry of both levels";
    const CandidateRow tuerRow{tuer, haus, "Tür"};
    const CandidateRow dachRow{dach, dach, "Dach"};

    EXPECT_EQ(store.add(haus, "", tuerRow, ReverseReference::Write), CrossReferenceAdd::NoTerm);
    EXPECT_EQ(store.add(haus, "Haus (neu)", tuerRow, ReverseReference::Write), CrossReferenceAdd::Added);
    EXPECT_EQ(refs(haus, tuer), 1) << "the sub-entry is referred to by its own id";
    EXPECT_EQ(refs(tuer, haus), 1);
    EXPECT_EQ(store.referencesOf(tuer)[0].term, "Haus (neu)") << "the term as the tab shows it";
    EXPECT_EQ(store.add(haus, "Haus", tuerRow, ReverseReference::Write), CrossReferenceAdd::Duplicate);
    EXPECT_EQ(store.add(tuer, "Tür", {haus, haus, "Haus"}, ReverseReference::Skip),
              CrossReferenceAdd::Duplicate)
        << "the reverse row is already in the target's list";

    EXPECT_EQ(store.add(dach, "Dach", {haus, haus, "Haus"}, ReverseReference::Skip),
              CrossReferenceAdd::Added);
    EXPECT_EQ(store.add(haus, "Haus", dachRow, ReverseReference::Write), CrossReferenceAdd::Added);
    EXPECT_EQ(refs(dach, haus), 1) << "an existing back reference is not written twice";
    EXPECT_EQ(store.add(dach, "Dach", dachRow, ReverseReference::Write), CrossReferenceAdd::Added);
    EXPECT_EQ(refs(dach, dach), 1) << "a reference to itself is one row";

    const auto list = store.referencesOf(haus);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].term, "Dach") << "by the target's term";

    store.remove(haus, tuer);
    EXPECT_EQ(refs(haus, tuer) + refs(tuer, haus), 0) << "both directions go";
    store.remove(haus, dach);
    EXPECT_EQ(refs(haus, dach) + refs(dach, haus), 0) << "the reverse row goes even when written elsewhere";
    store.remove(dach, dach);
    EXPECT_EQ(refs(dach, dach), 0);
    store.remove(haus, dach); // nothing left: no error
}

TEST_F(LinksTest, TheTargetsFlatRowFollowsItsReverseReference) {
    const auto haus = addEntry("Haus", 1, 0);
    const auto dach = addEntry("Dach", 1, 0);
    const auto flatRefs = [&](std::int32_t entry) {
        return db()
            .scalar(QStringLiteral("SELECT Querverweise FROM WoerterbuchFlat WHERE ID_Woerterbuch = pE"),
                    {{"pE", entry}})
            .toString();
    };
    CrossReferenceStore store(db(), *derived_);
    ASSERT_EQ(store.add(dach, "Dach", {haus, haus, "Haus"}, ReverseReference::Write),
              CrossReferenceAdd::Added);
    EXPECT_TRUE(flatRefs(dach).contains("Haus"));
    EXPECT_TRUE(flatRefs(haus).contains("Dach")) << "the entry's page reads the flat row";

    store.remove(dach, haus);
    EXPECT_FALSE(flatRefs(dach).contains("Haus"));
    EXPECT_FALSE(flatRefs(haus).contains("Dach")) << "the removed reverse row leaves the flat row too";
}

TEST_F(LinksTest, UrlRulesRatingsAndWhichSchemesOpen) {
    struct Case {
        const char* text;
        bool opens;
    };
    for (const Case& c : {Case{"https://x.org", true}, Case{"Http://x", true}, Case{"WWW.x.de", true},
                          Case{"gopher://x", true}, Case{"FTP://x", true}, Case{"mailto:a@b", false},
                          Case{"file:///tmp/x", false}, Case{"", false}, Case{" http://x", false}})
        EXPECT_EQ(urlOpensOnClick(c.text), c.opens) << c.text;
    EXPECT_STREQ(kUrlBoxDefault, "HTTP://");

    const auto hund = addEntry("Hund", 1, 0);
    UrlStore store(db(), *derived_);
    EXPECT_EQ(store.add(hund, {"a", "", "", "0"}), UrlAdd::NoAddress);
    for (const char* bad : {"6", "-1", "x"})
        EXPECT_EQ(store.add(hund, {"a", "HTTP://", "", bad}), UrlAdd::BadRating) << bad;
    EXPECT_EQ(store.add(hund, {"zoo", "HTTP://", "n'1", "5"}), UrlAdd::Added)
        << "the default alone is a link";
    EXPECT_EQ(store.add(hund, {"atlas", "mailto:a@b", "", ""}), UrlAdd::Added);
    auto rows = store.urlsOf(hund);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "atlas") << "by name, whatever the rating";
    EXPECT_EQ(rows[0].rating, 0);
    EXPECT_EQ(rows[1].rating, 5);
    EXPECT_EQ(rows[1].note, "n'1");
    store.remove(rows[0].id);
    EXPECT_EQ(store.urlsOf(hund).size(), 1u);
}

TEST_F(LinksTest, AttachmentsCopyOrKeepThePathAndDeleteOnlyCopiedFiles) {
    const auto hund = addEntry("Hund", 1, 0);
    const QString media = mediaFolderOf(g().gDBPath);
    AttachmentStore store(db(), media);
    const QString outside = dir_.filePath("docs/note.txt");
    writeFile(outside, "new");
    writeFile(media + "note.txt", "old");

    EXPECT_EQ(store.add(hund, {"n", dir_.filePath("docs/missing.txt"), ""}, AttachMode::Copy).status,
              AttachmentAdd::NoFile)
        << "a copy that cannot be made adds no row";
    const auto copied = store.add(hund, {"Notiz", outside, "x"}, AttachMode::Copy);
    ASSERT_EQ(copied.status, AttachmentAdd::Added);
    EXPECT_EQ(copied.storedValue, "note (2).txt") << "a taken name is not overwritten";
    EXPECT_EQ(readFile(media + "note.txt"), "old");
    EXPECT_EQ(readFile(media + "note (2).txt"), "new");
    const auto kept = store.add(hund, {"Pfad", outside, ""}, AttachMode::Path);
    EXPECT_EQ(kept.storedValue, outside) << "path mode stores the path as typed";
    const auto inFolder = store.add(hund, {"alt", media + "note.txt", ""}, AttachMode::Copy);
    EXPECT_EQ(inFolder.storedValue, "note.txt") << "a file of the folder is not copied onto itself";

    auto rows = store.attachmentsOf(hund);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(attachmentFilePath(media, rows[0].value), media + "note (2).txt");
    EXPECT_EQ(attachmentFilePath(media, rows[1].value), outside);

    store.remove(rows[1].id);
    EXPECT_TRUE(QFile::exists(outside)) << "a kept path's file is left alone";
    store.remove(rows[0].id);
    EXPECT_FALSE(QFile::exists(media + "note (2).txt")) << "a copied file goes with its row";
    const auto back = store.takeBack(rows[2].id);
    EXPECT_EQ(back.path, media + "note.txt");
    EXPECT_TRUE(QFile::exists(media + "note.txt")) << "taking back keeps the file";
    EXPECT_TRUE(store.attachmentsOf(hund).empty());

    db().execute("INSERT INTO Attachment (ID_Woerterbuch, Attachment) VALUES (pE, '..')", {{"pE", hund}});
    store.remove(static_cast<std::int32_t>(db().lastInsertId()));
    EXPECT_TRUE(QDir(media).exists()) << "a name from the file never reaches outside the folder";
}

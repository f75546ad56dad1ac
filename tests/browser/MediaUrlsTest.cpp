#include "browser/MediaUrls.h"
#include "browser/EnclosureType.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace lexo::browser;

namespace {

struct PathToUrlCase {
    QString path;
    LinkStyle style;
    QString expected;
};

TEST(PathToURL, WritesEachStyle) {
    const std::vector<PathToUrlCase> cases{
        {"My Dict", LinkStyle::WebSite, "My%20Dict"},
        {"My Dict", LinkStyle::Relative, "My%20Dict"},
        {"My Dict", LinkStyle::AbsoluteFile, "file:///My%20Dict"},
        {"My Dict", LinkStyle::None, ""},
        {"a b  c ", LinkStyle::WebSite, "a%20b%20%20c%20"},
        // Characters that would end or break a link are encoded too, so the link reaches the file.
        {"100%#ä&b", LinkStyle::Relative, "100%25%23%C3%A4%26b"},
        {"Bilder/a b.jpg", LinkStyle::WebSite, "Bilder/a%20b.jpg"},
        {"C:\\Data\\x y", LinkStyle::AbsoluteFile, "file:///C:/Data/x%20y"},
        // An absolute path gets a proper file URL: three slashes, not four.
        {"/home/me/My Dict", LinkStyle::AbsoluteFile, "file:///home/me/My%20Dict"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PathToURL(c.path, c.style), c.expected) << c.path.toStdString();
}

TEST(PathToURL, AbsoluteWinsOverWebSiteOverRelative) {
    EXPECT_EQ((PathSettings{true, true, true}).style(), LinkStyle::AbsoluteFile);
    EXPECT_EQ((PathSettings{true, true, false}).style(), LinkStyle::WebSite);
    EXPECT_EQ((PathSettings{true, false, false}).style(), LinkStyle::Relative);
    EXPECT_EQ((PathSettings{}).style(), LinkStyle::None);
}

TEST(BlanksToUnderscores, ChangesOnlyTheFileName) {
    const std::vector<std::pair<QString, QString>> cases{
        {"/my data/New File.LXD", "/my data/New_File.LXD"},
        {"my new file.txt", "my_new_file.txt"},
        {"/my data/", "/my data/"},
        {"", ""},
        // Old collections stored their paths with backslashes.
        {"C:\\My Data\\New File.LXD", "C:\\My Data\\New_File.LXD"},
        {"C:\\My Data\\", "C:\\My Data\\"},
        {"/my data\\a b/c d", "/my data\\a b/c_d"},
    };
    for (const auto& [path, expected] : cases) {
        QString variable = path;
        EXPECT_EQ(BlanksToUnderscores(variable), expected);
        EXPECT_EQ(variable, expected);
    }
}

TEST(MediaUrls, CompanionFolderKeepsTheCaseOfThePath) {
    const std::vector<std::tuple<QString, QString, QString>> cases{
        {"/data/Dict.LXD", "/data/Dict", "Dict"},         {"/data/My Dict.lxd", "/data/My Dict", "My Dict"},
        {"C:\\Data\\Dict.LXD", "C:\\Data\\Dict", "Dict"}, {"C:\\Da.ta\\Dict", "C:\\Da.ta\\Dict", "Dict"},
        {"/da.ta/Dict", "/da.ta/Dict", "Dict"},
    };
    for (const auto& [path, folder, base] : cases) {
        EXPECT_EQ(companionFolder(path), folder) << path.toStdString();
        EXPECT_EQ(collectionBaseName(path), base) << path.toStdString();
    }
    // The picture of an old collection's entry is published under its base name.
    EXPECT_EQ(mediaFileUrl("D12.JPG", {"C:\\Data\\Dict.LXD", "http://w.example", LinkStyle::WebSite}),
              "http://w.example/Dict/D12.JPG");
}

struct AttachmentCase {
    QString attachment;
    LinkStyle style;
    QString expected;
};

TEST(MediaUrls, AttachmentUrlFollowsTheStyleForFileNamesOnly) {
    const QString web = "http://w.example";
    const std::vector<AttachmentCase> cases{
        {"manual.pdf", LinkStyle::WebSite, "http://w.example/Dict/manual.pdf"},
        {"manual.pdf", LinkStyle::Relative, "Dict/manual.pdf"},
        {"manual.pdf", LinkStyle::AbsoluteFile, "file:///data/Dict/manual.pdf"},
        {"my new big file.txt", LinkStyle::Relative, "Dict/my%20new%20big%20file.txt"},
        {"/docs/plan a.dwg", LinkStyle::Relative, "file:///docs/plan%20a.dwg"},
        {"C:\\Docs\\plan a.dwg", LinkStyle::WebSite, "file:///C:/Docs/plan%20a.dwg"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(attachmentUrl(c.attachment, {"/data/Dict.LXD", web, c.style}), c.expected)
            << c.attachment.toStdString();
    EXPECT_EQ(attachmentUrl("a.pdf", {"/data/My Dict.LXD", web, LinkStyle::WebSite}),
              "http://w.example/My%20Dict/a.pdf");
}

TEST(MediaUrls, PictureUrlTakesTheBaseNameFromThePath) {
    const QString web = "http://w.example";
    EXPECT_EQ(mediaFileUrl("D12.JPG", {"/data/Dict.LXD", web, LinkStyle::WebSite}),
              "http://w.example/Dict/D12.JPG");
    EXPECT_EQ(mediaFileUrl("D12.JPG", {"/data/Dict.LXD", web, LinkStyle::None}),
              "http://w.example/Dict/D12.JPG");
    EXPECT_EQ(mediaFileUrl("D12.JPG", {"/data/Dict.LXD", web, LinkStyle::AbsoluteFile}),
              "file:///data/Dict/D12.JPG");
    // The blanks of the web address are written as %20 in every link under it.
    const QString blanks = "http://w.example/my site";
    EXPECT_EQ(mediaFileUrl("D 12.JPG", {"/data/Dict.LXD", blanks, LinkStyle::WebSite}),
              "http://w.example/my%20site/Dict/D%2012.JPG");
    EXPECT_EQ(attachmentUrl("a b.pdf", {"/data/Dict.LXD", blanks, LinkStyle::WebSite}),
              "http://w.example/my%20site/Dict/a%20b.pdf");
}

// One table of endings for the entry feed and the publishing writers; the feed's attachment
// takes the last matching row, the writers every matching row, and only the writers know the
// four-letter office endings.
TEST(EnclosureType, OneTableOfEndingsForTheFeedAndThePublishingWriters) {
    struct Case {
        const char* name;
        const char* feedType; // "" when the feed gives no type
        int feedText;
        std::vector<const char*> publishingTypes;
        const char* pictureType;
    };
    const std::vector<Case> cases{
        {"PIC.JPEG", "image/jpeg", 612, {"image/jpeg"}, "image/jpeg"},
        {"pic.tif", "image/tiff", 612, {"image/tiff"}, "image/tiff"},
        {"PIC.PNG", "", 0, {}, ""},
        {"D12.MP3", "audio/mpeg", 613, {"audio/mpeg"}, ""},
        {"a.mpg", "video/mpeg", 624, {"audio/mpeg", "video/mpeg"}, ""},
        {"REPORT.PDF", "application/pdf", 614, {"application/pdf"}, ""},
        {"REPORT.DOCX", "", 0, {"application/msword"}, ""},
        {"plan%20a.dwg", "application/acad", 614, {"application/acad"}, ""},
        {"a.au", "audio/basic", 613, {"audio/basic"}, ""},
        {"a.txt", "text/plain", 625, {"text/plain"}, ""},
        {"a.unknownsuffix", "", 0, {}, ""},
    };
    for (const Case& c : cases) {
        const EnclosureRow* feed = attachmentEnclosure(c.name);
        EXPECT_EQ(feed ? QString::fromLatin1(feed->type) : QString(), QString::fromLatin1(c.feedType))
            << c.name;
        EXPECT_EQ(feed ? feed->descriptionText : 0, c.feedText) << c.name;
        QStringList publishing;
        for (const EnclosureRow* row : enclosureRowsOf(c.name, EnclosureEndings::Publishing))
            publishing << QString::fromLatin1(row->type);
        QStringList expected;
        for (const char* t : c.publishingTypes)
            expected << QString::fromLatin1(t);
        EXPECT_EQ(publishing, expected) << c.name;
        EXPECT_EQ(pictureEnclosureType(c.name), QString::fromLatin1(c.pictureType)) << c.name;
    }
}

} // namespace

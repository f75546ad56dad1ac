#include "browser/MediaUrls.h"
#include "browser/EnclosureType.h"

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
        {"100%#ä", LinkStyle::Relative, "100%#ä"},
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
    };
    for (const auto& [path, expected] : cases) {
        QString variable = path;
        EXPECT_EQ(BlanksToUnderscores(variable), expected);
        EXPECT_EQ(variable, expected);
    }
}

TEST(MediaUrls, CompanionFolderKeepsTheCaseOfThePath) {
    EXPECT_EQ(companionFolder("/data/Dict.LXD"), "/data/Dict");
    EXPECT_EQ(collectionBaseName("/data/My Dict.lxd"), "My Dict");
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
}

TEST(EnclosureType, ComesFromTheSuffix) {
    const std::vector<std::tuple<QString, QString, EnclosureKind>> cases{
        {"PIC.JPEG", "image/jpeg", EnclosureKind::Picture},
        {"pic.tif", "image/tiff", EnclosureKind::Picture},
        {"D12.MP3", "audio/mpeg", EnclosureKind::Sound},
        {"a.wav", "audio/x-wav", EnclosureKind::Sound},
        {"REPORT.PDF", "application/pdf", EnclosureKind::Document},
        {"a.mpg", "video/mpeg", EnclosureKind::Video},
        {"a.txt", "text/plain", EnclosureKind::Text},
        {"a.unknownsuffix", "application/octet-stream", EnclosureKind::Unknown},
    };
    for (const auto& [name, mime, kind] : cases) {
        const EnclosureType type = enclosureTypeOf(name);
        EXPECT_EQ(type.mimeType, mime) << name.toStdString();
        EXPECT_EQ(type.kind, kind) << name.toStdString();
    }
}

} // namespace

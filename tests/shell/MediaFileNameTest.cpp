#include "shell/MediaFileName.h"

#include <gtest/gtest.h>

using namespace lexo::shell;

TEST(MediaFileNameTest, NameFromTheCollectionPathAndTheId) {
    struct Case {
        const char* path;
        qint64 id;
        const char* suffix;
        const char* expected;
    };
    for (const Case& c :
         {Case{"/daten/GLOSSAR.LXD", 1234, ".jpg", "S1234R.jpg"},
          Case{"/x/ABCDEFG.LXD", 7, ".png", "E7G.png"}, Case{"/x/ABCDEFG.lxd", 7, ".wav", "E7G.wav"},
          Case{"/x/AB.LXD", 5, ".bmp", "_5B.bmp"}, Case{"/x/a:b.lxd", 9, ".jpg", "a9b.jpg"},
          Case{"/x/a.b.lxd", 9, ".jpg", "a9b.jpg"}, Case{"/data/Vocabulary.lxd", 17, ".jpg", "a17y.jpg"},
          Case{"/data/dict.lxd", 3, "jpeg", "i3tjpeg"}, Case{"/d/ab.lxd", 120, ".PNG", "_120b.PNG"},
          Case{"C:\\x\\AB.LXD", 5, ".bmp", "_5B.bmp"}}) {
        const QString name = MediaFileName(c.path, c.id, c.suffix);
        EXPECT_EQ(name, c.expected) << c.path;
        EXPECT_FALSE(name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
            << "never a separator: " << c.path;
    }
}

// A short base name takes its characters from the path before it, a separator among them as "_".
TEST(MediaFileNameTest, ShortBaseNamesTakeTheirCharactersFromThePath) {
    EXPECT_EQ(MediaFileName("/home/k/a.lxd", 5, ".jpg"), "k5a.jpg");
    EXPECT_EQ(MediaFileName("/home/k/ab.lxd", 5, ".jpg"), "_5b.jpg");
    EXPECT_EQ(MediaFileName("/home/k/abc.lxd", 5, ".jpg"), "a5c.jpg");
    EXPECT_EQ(MediaFileName("a.lxd", 5, ".jpg"), "5a.jpg") << "a path shorter than seven characters";
}

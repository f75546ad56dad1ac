#include "shell/Utf8Text.h"

#include <QString>

#include <gtest/gtest.h>

#include <algorithm>

namespace lexo::shell {
namespace {

struct Utf8Case {
    const char* name;
    QByteArray bytes;
    bool plain;
};

class Utf8Form : public ::testing::TestWithParam<Utf8Case> {};

// Plain must mean exactly that Qt's conversion gives the bytes back: the walks that compare
// bytes rely on it.
TEST_P(Utf8Form, PlainExactlyWhenQtGivesTheBytesBackAndComparesAsQt) {
    const QByteArray& bytes = GetParam().bytes;
    const QString read = QString::fromUtf8(bytes);
    EXPECT_EQ(isPlainUtf8(bytes), GetParam().plain);
    EXPECT_EQ(read.toUtf8() == bytes, GetParam().plain);

    QByteArray scratch;
    const QByteArrayView readable = readableUtf8(bytes, scratch);
    EXPECT_EQ(readable, read.toUtf8());
    EXPECT_FALSE(readsAs(bytes, readable.toByteArray() + "x"));
    if (isPlainUtf8(readable)) {
        EXPECT_TRUE(readsAs(bytes, readable));
    }

    const QString others[] = {read + QLatin1Char('x'),
                              QLatin1Char('x') + read,
                              read.chopped(std::min<qsizetype>(1, read.size())),
                              QString(),
                              read + QChar(0xFFFD),
                              QString(read).replace(QChar(0xFFFD), QChar(0xFFFE))};
    EXPECT_TRUE(readsAs(bytes, QStringView(read)));
    for (const QString& text : others)
        EXPECT_EQ(readsAs(bytes, QStringView(text)), read == text) << qPrintable(text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8Form,
    ::testing::Values(
        Utf8Case{"Empty", "", true}, Utf8Case{"Ascii", "Haus // house", true},
        Utf8Case{"Umlauts",
                 "Gr\xC3\xBC\xC3\x9F"
                 "e",
                 true},
        Utf8Case{"ThreeBytes", "\xE2\x82\xAC and \xEF\xBF\xBD", true},
        Utf8Case{"RightToLeft", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", true},
        Utf8Case{"Emoji", "\xF0\x9F\x98\x80 \xF0\x90\x80\x80", true},
        Utf8Case{"HighestCodePoint", "\xF4\x8F\xBF\xBF", true},
        Utf8Case{"ByteOrderMark", "\xEF\xBB\xBFx", false},
        Utf8Case{"TwoByteOrderMarks", "\xEF\xBB\xBF\xEF\xBB\xBFx", false},
        Utf8Case{"ByteOrderMarkInside", "x\xEF\xBB\xBF", true}, Utf8Case{"Nonchar", "\xEF\xBF\xBE", true},
        Utf8Case{"EmbeddedZero", QByteArray("a\0b", 3), true}, Utf8Case{"LoneContinuation", "a\x80", false},
        Utf8Case{"Latin1Byte",
                 "Gr\xFC\xDF"
                 "e",
                 false},
        Utf8Case{"OverlongSlash", "\xC0\xAF", false}, Utf8Case{"OverlongC1", "\xC1\xBF", false},
        Utf8Case{"OverlongThree", "\xE0\x80\xAF", false}, Utf8Case{"OverlongFour", "\xF0\x8F\xBF\xBF", false},
        Utf8Case{"Surrogate", "\xED\xA0\x80", false}, Utf8Case{"PastHighest", "\xF4\x90\x80\x80", false},
        Utf8Case{"F5Lead", "\xF5\x80\x80\x80", false}, Utf8Case{"CutAtEnd", "ab\xE2\x82", false},
        Utf8Case{"CutBeforeAscii", "\xE2\x82z", false}, Utf8Case{"FFByte", "\xFF", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Utf8Text, IllFormedBytesReadAsTheirReplacement) {
    // Two different ill-formed sequences read as the same text: one replacement character each.
    EXPECT_TRUE(readsAs("a\xFF", "a\xEF\xBF\xBD"));
    EXPECT_TRUE(readsAs("a\xFE", "a\xEF\xBF\xBD"));
    EXPECT_FALSE(readsAs("a\xEF\xBF\xBD", "a\xEF\xBF\xBE"));
}

} // namespace
} // namespace lexo::shell

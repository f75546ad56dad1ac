// Text written into XML: markup escaped, characters XML forbids dropped, the rest unchanged.
#include "browser/XmlText.h"

#include <gtest/gtest.h>

namespace lexo::browser {
namespace {

TEST(XmlTextTest, EscapesMarkupAndDropsWhatXmlForbids) {
    const struct {
        QString text;
        QString escaped;
    } cases[] = {
        {QString(), QString()},
        {QStringLiteral("Äpfel, Birnen"), QStringLiteral("Äpfel, Birnen")},
        {QStringLiteral("a\tb\r\nc"), QStringLiteral("a\tb\r\nc")},
        {QStringLiteral("<b>\"R&D\"</b>"), QStringLiteral("&lt;b&gt;&quot;R&amp;D&quot;&lt;/b&gt;")},
        {QStringLiteral("x") + QChar(0x01) + QChar(0xFFFE) + QChar(0xFFFF) + QStringLiteral("y"),
         QStringLiteral("xy")},
        {QString::fromUtf8("\xF0\x9F\x8D\x8E <"), QString::fromUtf8("\xF0\x9F\x8D\x8E &lt;")},
        {QStringLiteral("a") + QChar(0xD83C) + QStringLiteral("b") + QChar(0xDF4E), QStringLiteral("ab")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(xmlEscaped(c.text), c.escaped) << c.text.toStdString();
}

} // namespace
} // namespace lexo::browser

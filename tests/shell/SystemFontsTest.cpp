#include "TestApp.h"

#include "shell/SystemFonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QList>
#include <QStringList>

#include <gtest/gtest.h>

using namespace lexo::shell;

// The fonts of the install script: DejaVu and Liberation present, nothing of the old desktop's.
TEST(SystemFonts, DecidesAsTheDesktopDoes) {
    struct Case {
        const char* family;
        FontPresence presence;
        const char* face; // nullptr: any
    };
    const Case cases[] = {
        {"DejaVu Sans", FontPresence::Installed, "DejaVu Sans"},
        {"dejavu sans", FontPresence::Installed, "DejaVu Sans"},
        {"Liberation Serif", FontPresence::Installed, "Liberation Serif"},
        {"Arial", FontPresence::Substituted, "Liberation Sans"},
        {"Times New Roman", FontPresence::Substituted, "Liberation Serif"},
        {"Courier New", FontPresence::Substituted, "Liberation Mono"},
        {"Arial Unicode MS", FontPresence::Missing, nullptr},
        {"Lexomant Keine Solche Schrift", FontPresence::Missing, nullptr},
    };
    for (const Case& c : cases) {
        const FontDecision d = decideFont(QString::fromUtf8(c.family));
        EXPECT_EQ(d.presence, c.presence) << c.family << " drawn as " << d.face.toStdString();
        if (c.face) {
            EXPECT_EQ(d.face, QString::fromUtf8(c.face)) << c.family;
        }
        EXPECT_EQ(fontAvailable(QString::fromUtf8(c.family)), c.presence != FontPresence::Missing)
            << c.family;
    }
}

TEST(SystemFonts, AMissingDefaultGivesWayToAFamilyWithLatinAndIpa) {
    lexo::shell::test::ensureApplication();
    const QString covering = familyCovering(latinAndIpaSample());
    ASSERT_FALSE(covering.isEmpty());
    EXPECT_TRUE(QFontDatabase::families().contains(covering)) << covering.toStdString();
    const QFontMetrics metrics{QFont(covering)};
    for (const char32_t c : latinAndIpaSample().toUcs4())
        EXPECT_TRUE(metrics.inFontUcs4(c))
            << covering.toStdString() << " lacks U+" << std::hex << unsigned(c);
    EXPECT_EQ(availableOrCovering("Arial Unicode MS"), covering);
    EXPECT_EQ(availableOrCovering("Arial"), "Arial");
    // Characters no installed face has leave nothing to choose.
    EXPECT_TRUE(familyCovering(QString::fromUcs4(U"\U0010FFFD")).isEmpty());
}

#include "RulesFixture.h"

#include "rules/Derivation.h"

using lexo::rules::DerivationError;
using lexo::rules::deriveForm;
using lexo::rules::RuleVariant;

namespace {

RuleVariant inner(const QString& s, qint64 n, const QString& d) {
    RuleVariant v;
    v.front = QString();
    v.search = s;
    v.searchWithin = n;
    v.searchReplace = d;
    return v;
}

enum class At { Start, Middle, End };

RuleVariant position(At at, const QString& r, std::optional<qint64> n) {
    RuleVariant v;
    v.front = QString();
    v.positionText = r;
    v.positionCount = n;
    v.atStart = at == At::Start;
    v.inMiddle = at == At::Middle;
    v.atEnd = at == At::End;
    return v;
}

struct Case {
    const char* name;
    QString term;
    RuleVariant variant;
    std::optional<QString> form; // empty: the derivation fails
};

class DeriveTest : public ::testing::TestWithParam<Case> {};

TEST_P(DeriveTest, GivesFormOrFails) {
    const Case& c = GetParam();
    if (c.form)
        EXPECT_EQ(deriveForm(c.term, c.variant), *c.form);
    else
        EXPECT_THROW(deriveForm(c.term, c.variant), DerivationError);
}

RuleVariant withFrontBack(RuleVariant v, std::optional<QString> front, std::optional<QString> back) {
    v.front = front;
    v.back = back;
    return v;
}

RuleVariant innerThenEnd() {
    RuleVariant v = inner("a", 3, QStringLiteral("ä"));
    v.positionText = QStringLiteral("n");
    v.positionCount = 0;
    v.atEnd = true;
    return v;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, DeriveTest,
    ::testing::Values(
        Case{"InnerWithinN", "Hase", inner("a", 3, QStringLiteral("ä")), QStringLiteral("Häse")},
        Case{"InnerNotWithinN", "Hase", inner("a", 1, QStringLiteral("ä")), std::nullopt},
        Case{"InnerWholeTerm", "Hase", inner("e", 9, "en"), QStringLiteral("Hasen")},
        Case{"InnerStraddlingN", "abcd", inner("bc", 2, "X"), std::nullopt},
        Case{"InnerFirstOnly", "aXaX", inner("X", 4, ""), QStringLiteral("aaX")},
        Case{"InnerCaseSensitive", "Hase", inner("h", 4, "x"), std::nullopt},
        Case{"StartZeroPrefixes", "klar", position(At::Start, "un", 0), QStringLiteral("unklar")},
        Case{"StartReplacesN", "klar", position(At::Start, "Sch", 1), QStringLiteral("Schlar")},
        Case{"StartShortTermWhole", "Lage", position(At::Start, "Vorlage", 9), QStringLiteral("Vorlage")},
        Case{"StartBeyondTerm", "klar", position(At::Start, "X", 6), std::nullopt},
        Case{"MiddleCut", "abcd", position(At::Middle, "xyz", 3), QStringLiteral("abxy")},
        Case{"MiddleLast", "abcd", position(At::Middle, "xyz", 4), QStringLiteral("abcx")},
        Case{"MiddleBeyond", "abcd", position(At::Middle, "xyz", 5), QStringLiteral("abcd")},
        Case{"MiddleNullSkips", "abcd", position(At::Middle, "xyz", std::nullopt), QStringLiteral("abcd")},
        Case{"MiddleZero", "abcd", position(At::Middle, "xyz", 0), std::nullopt},
        Case{"EndOne", "Hase", position(At::End, "en", 1), QStringLiteral("Hasen")},
        Case{"EndAll", "Hase", position(At::End, "en", 4), QStringLiteral("en")},
        Case{"EndBeyond", "Hase", position(At::End, "en", 5), std::nullopt},
        Case{"EmptyPositionTextSkips", "Hase", position(At::End, "", 9), QStringLiteral("Hase")},
        Case{"FrontAndBack", "Haus", withFrontBack(RuleVariant{}, "das ", "es"),
             QStringLiteral("das Hauses")},
        Case{"NullBackIsNone", "Haus", withFrontBack(RuleVariant{}, "", std::nullopt),
             QStringLiteral("Haus")},
        Case{"NullFrontFails", "Haus", withFrontBack(RuleVariant{}, std::nullopt, "e"), std::nullopt},
        Case{"InnerThenEnd", "Hase", innerThenEnd(), QStringLiteral("Häsen")}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace

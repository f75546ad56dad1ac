#include "reports/StandardReportDefinitions.h"
#include "reports/StandardReportLayouts.h"

#include "report/ReportError.h"

#include <gtest/gtest.h>

using namespace lexo;
using namespace lexo::reports;

namespace {

// Element e has Left e mm, Top 2e mm, Height 3 mm (element 1: "0"), Width 40 mm.
QStringList geometry() {
    QStringList g;
    for (int e = 1; e <= 13; ++e)
        g << QString::number(e);
    for (int e = 1; e <= 13; ++e)
        g << QString::number(2 * e);
    for (int e = 1; e <= 13; ++e)
        g << (e == 1 ? QStringLiteral("0") : QStringLiteral("3"));
    for (int e = 1; e <= 13; ++e)
        g << QStringLiteral("40");
    return g;
}

LayoutInputs inputs(const QString& name, std::int16_t kind, int reportKind, bool t, bool abk,
                    ReportLayoutVariant layout) {
    LayoutInputs in;
    in.reportKind = reportKind;
    in.dictionaryKind = kind;
    BereicheSetzen(in.slotNames, kind, layout);
    in.parts.fill(true);
    in.subreports = t;
    in.abbreviations = abk;
    in.enumMeaning = true;
    in.geometry = geometry();
    for (int i = 0; i < database::kPrintFontElementCount; ++i) {
        in.fonts.fonts[i] =
            report::ReportFont{QStringLiteral("Font%1").arg(i), 10.0 + i, i % 2 == 0, false, false};
        in.fonts.colours[i] = QString::number(i); // red i
    }
    Q_UNUSED(name);
    return in;
}

} // namespace

// Every standard report holds the sections and objects its layout formats and suppresses.
TEST(StandardLayouts, EveryReportTakesItsLayoutWithEveryPartOff) {
    for (std::int16_t kind : {1, 2})
        for (int reportKind = 0; reportKind < 4; ++reportKind)
            for (bool t : {false, true})
                for (bool abk : {false, true})
                    for (ReportLayoutVariant layout : {ReportLayoutVariant::N, ReportLayoutVariant::B}) {
                        const QString name = *standardReportFileName({kind, reportKind, t, abk, layout});
                        report::ReportDefinition d = standardReportDefinition(name);
                        LayoutInputs in = inputs(name, kind, reportKind, t, abk, layout);
                        in.parts.fill(false);
                        EXPECT_NO_THROW(applyStandardLayout(d, in)) << name.toStdString();
                        EXPECT_TRUE(d.section(in.slotNames[0]).suppressed) << name.toStdString();
                    }
}

TEST(StandardLayouts, FormatSetsFontColourAndGeometryKeepingAZeroSize) {
    report::ReportObject o;
    o.width = 1111;
    o.height = 222;
    QStringList g = geometry();
    FormatReportObject(o, {"Liberation Sans", 11.5, true, true, false}, "16711680", 1, g);
    EXPECT_EQ(o.font.family, "Liberation Sans");
    EXPECT_TRUE(o.font.italic);
    EXPECT_EQ(o.colour, QColor(0, 0, 255));
    EXPECT_EQ(o.left, 57);    // 1 mm
    EXPECT_EQ(o.top, 113);    // 2 mm
    EXPECT_EQ(o.height, 222); // "0" keeps the design height
    EXPECT_EQ(o.width, 2268); // 40 mm
    g[26] = QStringLiteral("00");
    g[39] = QString();
    FormatReportObject(o, {}, "0", 1, g);
    EXPECT_EQ(o.height, 0);
    EXPECT_EQ(o.width, 0);

    report::ReportObject line;
    line.kind = report::ObjectKind::Line;
    EXPECT_THROW(FormatReportObject(line, {}, "0", 1, g), report::ReportError);
    EXPECT_THROW(FormatReportObject(o, {}, "blue", 1, g), report::ReportError);
    EXPECT_THROW(FormatReportObject(o, {}, "0", 13, g.mid(0, 51)), report::ReportError);
}

TEST(StandardLayouts, DictionaryPartsHideTheirSections) {
    report::ReportDefinition d = standardReportDefinition("lexomantreport1N.rpt");
    LayoutInputs in = inputs({}, 1, 0, false, false, ReportLayoutVariant::N);
    in.parts[9] = false; // examples: both the examples and their translations
    in.parts[2] = false; // the entry's attributes: slot 3, "GH3" in layout N
    in.enumMeaning = false;
    applyStandardLayout(d, in);
    EXPECT_TRUE(d.section("GH6d").suppressed);
    EXPECT_TRUE(d.section("GH6e").suppressed);
    EXPECT_TRUE(d.section("GH3").suppressed);
    EXPECT_FALSE(d.section("GH4").suppressed);
    EXPECT_TRUE(report::objectAt(d.section("GH6a"), 3).suppressed);
    // Both objects of the term's section get element 1, the meaning element 3.
    EXPECT_EQ(report::objectAt(d.section("GH1a"), 1).left, report::objectAt(d.section("GH1a"), 2).left);
    EXPECT_EQ(report::objectAt(d.section("GH6a"), 1).left, 170); // 3 mm
    EXPECT_EQ(report::objectAt(d.section("GH6a"), 1).font.family, "Font1");
}

TEST(StandardLayouts, LinkCollectionsIgnoreThePartTheReportIsBuiltBy) {
    struct Case {
        int reportKind;
        int part;
        bool hides;
    };
    for (const Case c :
         {Case{2, 2, false}, Case{3, 5, false}, Case{1, 3, false}, Case{3, 2, true}, Case{0, 3, true}}) {
        const QString name = *standardReportFileName({2, c.reportKind, false, false, ReportLayoutVariant::N});
        report::ReportDefinition d = standardReportDefinition(name);
        LayoutInputs in = inputs(name, 2, c.reportKind, false, false, ReportLayoutVariant::N);
        in.parts[c.part] = false;
        applyStandardLayout(d, in);
        const int slot = c.part == 2 ? 3 : (c.part == 3 ? 4 : 5);
        EXPECT_EQ(d.section(in.slotNames[slot - 1]).suppressed, c.hides)
            << name.toStdString() << " part " << c.part;
    }
    // The URLs part hides the URL footer; kind 0 always hides "GH2" when the pronunciation is off.
    report::ReportDefinition d = standardReportDefinition("lexomantreport6N.rpt");
    LayoutInputs in = inputs({}, 2, 0, false, false, ReportLayoutVariant::N);
    in.parts[1] = false;
    in.parts[10] = false;
    applyStandardLayout(d, in);
    EXPECT_TRUE(d.section("GH2").suppressed);
    EXPECT_TRUE(d.section("GF6").suppressed);
    EXPECT_EQ(report::objectAt(report::subreportSection(d.subreport("URLBericht"), "D"), 1).left,
              454); // 8 mm
}

TEST(StandardLayouts, WithSubreportsTheAttributeElementGoesToTheSubreport) {
    report::ReportDefinition d = standardReportDefinition("lexomantreportT1abkN.rpt");
    const report::ReportObject before = report::objectAt(d.section("GH3"), 1);
    LayoutInputs in = inputs({}, 1, 0, true, true, ReportLayoutVariant::N);
    applyStandardLayout(d, in);
    EXPECT_EQ(report::objectAt(d.section("GH3"), 1).left, before.left);
    const report::ReportObject& sub =
        report::objectAt(report::subreportSection(d.subreport("AbkEigenschaftBericht.rpt"), "D"), 1);
    EXPECT_EQ(sub.left, 227); // element 4: 4 mm
    EXPECT_EQ(sub.font.family, "Font2");
    // Kind 2 and 3 differ only in the first group's element.
    report::ReportDefinition k2 = standardReportDefinition("lexomantreport4N.rpt");
    report::ReportDefinition k3 = standardReportDefinition("lexomantreport5N.rpt");
    applyStandardLayout(k2, inputs({}, 1, 2, false, false, ReportLayoutVariant::N));
    applyStandardLayout(k3, inputs({}, 1, 3, false, false, ReportLayoutVariant::N));
    EXPECT_EQ(report::objectAt(k2.section("GH1a"), 1).left, 227);
    EXPECT_EQ(report::objectAt(k3.section("GH1a"), 1).left, 397); // element 7: 7 mm
}

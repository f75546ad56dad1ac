#include "report/ReportDefinitionFile.h"
#include "report/ReportError.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lexo::report;

TEST(DefinitionFile, WritesAndReadsBackEverythingItHolds) {
    ReportDefinition d;
    d.name = "sample";
    d.page = {12000, 16000, 100, 200, 300, 400};
    d.formulaFields = {"{Bound_Control.year_num}"};
    ReportSection gh;
    gh.name = "GH1a";
    gh.kind = SectionKind::GroupHeader;
    gh.groupField = "Begriff";
    gh.height = 700;
    gh.newPageAfter = true;
    gh.suppressBlank = true;
    ReportObject o;
    o.name = "term";
    o.field = "Begriff";
    o.left = 10;
    o.top = 20;
    o.width = 3000;
    o.height = 400;
    o.font = {"Liberation Serif", 12.5, true, false, true};
    o.colour = QColor(0, 0, 255);
    o.canGrow = true;
    gh.objects.push_back(o);
    ReportObject pic;
    pic.kind = ObjectKind::Picture;
    pic.field = "Bild";
    pic.scaleX = pic.scaleY = 0.3;
    pic.suppressed = true;
    gh.objects.push_back(pic);
    d.sections.push_back(gh);
    d.subreports.push_back({"URLBericht", "ID_Woerterbuch", "ID_Woerterbuch", {gh}});

    QTemporaryDir dir;
    const QString path = dir.filePath("sample.rpt");
    saveDefinitionFile(d, path);
    ReportDefinition back = loadDefinitionFile(path);
    EXPECT_EQ(back.name, "sample");
    EXPECT_EQ(back.page.marginBottom, 400);
    EXPECT_EQ(back.formulaFields, d.formulaFields);
    const ReportSection& s = back.section("GH1a");
    EXPECT_EQ(s.kind, SectionKind::GroupHeader);
    EXPECT_EQ(s.groupField, "Begriff");
    EXPECT_TRUE(s.newPageAfter);
    EXPECT_TRUE(s.suppressBlank);
    ASSERT_EQ(s.objects.size(), 2u);
    EXPECT_EQ(s.objects[0].font.family, "Liberation Serif");
    EXPECT_DOUBLE_EQ(s.objects[0].font.pointSize, 12.5);
    EXPECT_TRUE(s.objects[0].font.underline);
    EXPECT_EQ(s.objects[0].colour, QColor(0, 0, 255));
    EXPECT_TRUE(s.objects[0].canGrow);
    EXPECT_EQ(s.objects[1].kind, ObjectKind::Picture);
    EXPECT_DOUBLE_EQ(s.objects[1].scaleY, 0.3);
    EXPECT_TRUE(s.objects[1].suppressed);
    EXPECT_EQ(back.subreport("URLBericht").childField, "ID_Woerterbuch");
}

TEST(DefinitionFile, RefusesWhatIsNoDefinition) {
    EXPECT_THROW(readDefinition("not json"), ReportError);
    EXPECT_THROW(readDefinition(R"({"sections":[{"kind":"sideways"}]})"), ReportError);
    EXPECT_THROW(loadDefinitionFile("/nonexistent/x.rpt"), ReportError);
}

TEST(DefinitionFile, LookupsByNameAndPositionFailForWhatIsMissing) {
    ReportDefinition d;
    d.sections.push_back({});
    d.sections.back().name = "D";
    EXPECT_NO_THROW(d.sectionAt(1));
    EXPECT_THROW(d.section("GF6"), ReportError);
    EXPECT_THROW(d.sectionAt(2), ReportError);
    EXPECT_THROW(objectAt(d.section("D"), 1), ReportError);
    EXPECT_THROW(d.subreport("URLBericht"), ReportError);
    EXPECT_THROW(d.formulaField(1), ReportError);
}
